# A headless run whose start-up scene or first level cannot be loaded stops with that error and a
# non-zero exit, instead of stepping empty frames to a clean exit.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P BrokenSceneStopsTheRun.cmake
function(expect_stopped scene broken why)
  set(content ${OUT}/content-${scene})
  file(REMOVE_RECURSE ${content} ${OUT}/data-${scene})
  file(COPY ${CONTENT}/ DESTINATION ${content})
  file(WRITE ${content}/${scene} "${broken}")
  foreach(run "" "--scenario;first_level_to_base")
    execute_process(COMMAND ${GAME} --headless --frames 1200 ${run} --content ${content} --data-dir ${OUT}/data-${scene}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
    if(code EQUAL 0 OR NOT err MATCHES "tankwar: the run stopped: SceneManager: ${why}")
      message(SEND_ERROR "${scene} (${run}): expected a stop naming \"${why}\"; got ${code}:\n${err}")
    endif()
  endforeach()
endfunction()

expect_stopped(scenes/Startup.json "{\"objects\": [" "scene 'Startup' could not be built")
expect_stopped(scenes/levels/Level_1.json "{\"objects\": [{\"name\": \"Level\", \"components\": [{\"type\": \"Mehc\"}]}]}"
               "scene 'Level_1' could not be built")
