# vorel-startbench --check: at every scale, the first frame the game paints
# is, pixel for pixel, the settled window and the window drawn afresh from
# the SVG pictures, with the picture cache empty and then filled.
# A tool's test, labelled as one: the sanitizer preset that runs the
# window's tests does not build the tools.
if(TARGET vorel-startbench)
  add_test(NAME startbench.first_frame_is_settled_window
           COMMAND vorel-startbench --check --scale 1,1.25,1.5,2)
  set_tests_properties(startbench.first_frame_is_settled_window PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS tools TIMEOUT 180)
endif()
