# A plain headless run whose saves did not reach the disk says so: exit 1 and the count of failed
# saves on stderr. Here the profile's file is a folder, which the game leaves as it is and never
# writes over, so every save of the profile is refused.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P FailedSavesFailTheRun.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/SavedData.sav)
execute_process(COMMAND ${GAME} --headless --frames 300 --content ${CONTENT} --data-dir ${OUT} RESULT_VARIABLE code
                OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
string(REGEX MATCH "tankwar: ([0-9]+) of ([0-9]+) saves failed and the newest progress is not on disk" verdict "${err}")
if(NOT code EQUAL 1 OR NOT verdict OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "a run whose profile was never saved ended with ${code} and no count of its failed saves:\n${err}")
endif()
message("${verdict}")
