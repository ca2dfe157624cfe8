# vorel-shots: every state renders, offscreen, at a fractional pixel ratio.
if(TARGET vorel-shots)
  add_test(NAME vorel_shots.every_state
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:vorel-shots> -DOUTDIR=${CMAKE_CURRENT_BINARY_DIR}/shots
            -P ${PROJECT_SOURCE_DIR}/tools/shots/check_shots.cmake)
  set_tests_properties(vorel_shots.every_state PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
# The cabinet's lettering in its main states: none under 12 px at 1x, none
# under 4.5:1 against what surrounds it (vorel-shots --lettering fails so).
if(TARGET vorel-shots)
  add_test(NAME vorel_shots.cabinet_lettering
    COMMAND vorel-shots ${CMAKE_CURRENT_BINARY_DIR}/lettering --lettering --only start --only win --only gamble
            --only feature --only nomoney --only review --only autoplay --only autooff)
  set_tests_properties(vorel_shots.cabinet_lettering PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
