# A scenario that plays another in a process of its own passes its seed on: second_start_in_base's
# first run plays first_level_to_base with the parent's seed and ends as that scenario does alone.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DSEED=<n> -DOUT=<dir> -P ChildRunKeepsTheSeed.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/alone ${OUT}/child)
execute_process(COMMAND ${GAME} --headless --scenario first_level_to_base --seed ${SEED} --data-dir ${OUT}/alone --content ${CONTENT}
                RESULT_VARIABLE code OUTPUT_VARIABLE alone ERROR_VARIABLE err TIMEOUT 300)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "first_level_to_base with seed ${SEED} failed:\n${alone}${err}")
endif()
string(REGEX MATCH "first_level_to_base: end state ([0-9a-f]+)" found "${alone}")
set(expected ${CMAKE_MATCH_1})
execute_process(COMMAND ${GAME} --headless --scenario second_start_in_base --seed ${SEED} --data-dir ${OUT}/child --content ${CONTENT}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "second_start_in_base with seed ${SEED} failed:\n${out}${err}")
endif()
string(FIND "${out}" "scenario first_level_to_base: seed ${SEED}\n" given)
if(given EQUAL -1)
  message(FATAL_ERROR "the first run of second_start_in_base was not given seed ${SEED}:\n${out}")
endif()
string(REGEX MATCH "first_level_to_base: end state ([0-9a-f]+)" found "${out}")
if(NOT CMAKE_MATCH_1 STREQUAL expected)
  message(FATAL_ERROR "first_level_to_base ended in ${expected} alone and in '${CMAKE_MATCH_1}' as second_start_in_base's first run:\n${out}")
endif()
message("first_level_to_base with seed ${SEED} ends in ${expected}, alone and started by second_start_in_base")
