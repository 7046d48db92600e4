# Runs the game with its stderr piped into a reader that closes after one line: the game must
# play on to its end and save, not die of the broken pipe.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P ClosedStderrKeepsPlaying.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND bash -c "set -o pipefail; \"$0\" --headless --frames 300 --content \"$1\" --data-dir \"$2\" 2>&1 | head -1"
                        ${GAME} ${CONTENT} ${OUT} RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run ended with ${code} once its stderr closed (141 is SIGPIPE): ${err}")
endif()
if(NOT EXISTS ${OUT}/SavedData.sav OR NOT EXISTS ${OUT}/settings.prefs.json)
  message(FATAL_ERROR "the run did not save after its stderr closed")
endif()
