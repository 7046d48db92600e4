# Runs the game headless from a given wall-clock time and checks that the time stamped at quit
# moved on with the run's own time, not the machine's.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P HeadlessClock.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GAME} --headless --frames 300 --clock "2024-01-01 23:59:58" --content ${CONTENT} --data-dir ${OUT}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run failed (${code})")
endif()
file(READ ${OUT}/settings.prefs.json prefs)
if(NOT prefs MATCHES "\"lastOnlineTime\": \"01/02/2024 00:00:03\"")
  message(FATAL_ERROR "300 frames after 2024-01-01 23:59:58 the quit should stamp 01/02/2024 00:00:03:\n${prefs}")
endif()
execute_process(COMMAND ${GAME} --headless --clock "2024-02-30 10:00:00" RESULT_VARIABLE refused OUTPUT_QUIET ERROR_VARIABLE why)
if(NOT refused EQUAL 2 OR NOT why MATCHES "--clock needs a real local date and time")
  message(FATAL_ERROR "a date that does not exist should be refused on the command line (${refused}: ${why})")
endif()
