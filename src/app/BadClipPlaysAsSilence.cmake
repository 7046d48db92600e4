# The game's clips with the level music damaged: the run starts, plays and saves as it would, and
# its log names the clip that plays as silence.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DCLIPS=<built clips> -DOUT=<dir> -P BadClipPlaysAsSilence.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${CLIPS}/ DESTINATION ${OUT}/clips)
file(WRITE ${OUT}/clips/Audio/Music.wav "RIFF\x10\x00\x00\x00WAVEnot a sound at all")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TANK_CLIP_DIR=${OUT}/clips ${GAME} --headless --frames 300 --content ${CONTENT}
                        --data-dir ${OUT}/data RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a damaged clip stopped the run (${code}):\n${err}")
endif()
string(FIND "${err}" "AudioClip: ${OUT}/clips/Audio/Music.wav plays as silence" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the run did not name the clip that plays as silence:\n${err}")
endif()
if(NOT EXISTS ${OUT}/data/SavedData.sav)
  message(FATAL_ERROR "the run with a damaged clip did not save")
endif()
