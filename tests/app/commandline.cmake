# Runs the built game with its options and with wrong ones, with no display
# at all: each must answer on its own and end with the right status, never
# reaching for a window.
#   cmake -DGAME=path/to/vorel -DVERSION=x.y.z -P commandline.cmake

# expect(STATUS STDOUT_REGEX STDERR_REGEX ARGS...)
function(expect status out err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      ${GAME} ${ARGN}
    RESULT_VARIABLE got OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr TIMEOUT 30)
  if(NOT got STREQUAL status OR NOT stdout MATCHES "${out}" OR NOT stderr MATCHES "${err}")
    message(SEND_ERROR "vorel ${ARGN}: status ${got} (wanted ${status})\n"
      "stdout (wanted ${out}):\n${stdout}\nstderr (wanted ${err}):\n${stderr}")
  endif()
endfunction()

set(help "^Usage: vorel \\[--help \\| --version\\]\n.*--version .*space bar.*zovev\\.ini.*vorel\\(6\\)")
expect(0 "${help}" "^$" --help)
expect(0 "${help}" "^$" -h)
expect(0 "^vorel ${VERSION}\n$" "^$" --version)
set(try "\nTry 'vorel --help' for the options\\.\n$")
expect(2 "^$" "^vorel: unknown option '--bogus'${try}" --bogus)
expect(2 "^$" "^vorel: unknown option '-platform'${try}" --version -platform offscreen)
expect(2 "^$" "^vorel: unexpected argument 'extra'${try}" extra)
expect(2 "^$" "^vorel: one option at a time${try}" --help --version)
