# Runs the game for a few frames in a window under Xvfb and headless off-screen, and checks that
# both draw the same picture.  cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P WindowMatchesOffscreen.cmake
file(MAKE_DIRECTORY ${OUT})
set(common --frames 30 --content ${CONTENT} --seed 7)
execute_process(COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${GAME} ${common} --data-dir ${OUT}/window-data
                        --screenshot ${OUT}/window.png RESULT_VARIABLE window_code)
execute_process(COMMAND ${GAME} --headless ${common} --data-dir ${OUT}/offscreen-data --screenshot ${OUT}/offscreen.png
                RESULT_VARIABLE offscreen_code)
if(NOT window_code EQUAL 0 OR NOT offscreen_code EQUAL 0)
  message(FATAL_ERROR "a run failed (window ${window_code}, off-screen ${offscreen_code})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/window.png ${OUT}/offscreen.png RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "the window's picture differs from the off-screen one (${OUT})")
endif()
