# vorel-shots: every state renders, offscreen, at a fractional pixel ratio.
if(TARGET vorel-shots)
  add_test(NAME vorel_shots.every_state
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vorel-shots> -DOUTDIR=${CMAKE_CURRENT_BINARY_DIR}/shots
            -P ${PROJECT_SOURCE_DIR}/tools/shots/check_shots.cmake)
  set_tests_properties(vorel_shots.every_state PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
