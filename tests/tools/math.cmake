# vorel-math: its engine's unit tests and the command line end to end.
if(TARGET vorel_math_core)
  file(GLOB VOREL_MATH_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/math/tests/*_test.cpp)
  # The machine on the scripted platform, for the game-by-game comparison.
  add_executable(vorel_math_tests ${VOREL_MATH_TESTS})
  target_link_libraries(vorel_math_tests PRIVATE vorel_math_core vorel_testsupport GTest::gtest GTest::gtest_main)
  gtest_discover_tests(vorel_math_tests DISCOVERY_TIMEOUT 60)

  set(VOREL_MATH_CLI ${PROJECT_SOURCE_DIR}/tools/math/tests/cli_check.cmake)
  function(vorel_math_cli_test name)
    add_test(NAME vorel_math_cli.${name}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vorel-math> -DCASE=${name}
              -DWORKDIR=${CMAKE_CURRENT_BINARY_DIR} -P ${VOREL_MATH_CLI})
  endfunction()
  foreach(case par_json simulate_json simulate_plot usage_errors)
    vorel_math_cli_test(${case})
  endforeach()
endif()
