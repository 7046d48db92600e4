# Runs the game with command lines it must refuse before it starts: each run has to exit 2 with
# one line on stderr that names the fault, and leave nothing behind.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P RefusedCommandLines.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/a-file "not a folder")
set(deep ${OUT})
foreach(i RANGE 24)
  string(REPEAT "d" 200 part)
  set(deep ${deep}/${part})
endforeach()

function(check_refused why code out err)
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends lines)
  if(NOT code EQUAL 2 OR NOT lines EQUAL 1 OR NOT err MATCHES "^tankwar: " OR NOT err MATCHES "${why}")
    message(SEND_ERROR "expected exit 2 and one line naming '${why}'; got ${code}:\n${out}${err}")
  endif()
endfunction()

function(expect_refused why)
  execute_process(COMMAND ${GAME} --headless --frames 5 --content ${CONTENT} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 60)
  check_refused("${why}" "${code}" "${out}" "${err}")
endfunction()

foreach(seconds nan inf -inf 1e9 35791395 -1 1e400 5s)
  expect_refused("--seconds needs a number of seconds from 0 to 35791394" --seconds ${seconds} --data-dir ${OUT}/unused)
endforeach()
expect_refused("--data-dir ${OUT}/a-file cannot hold the saves: Not a directory" --data-dir ${OUT}/a-file)
expect_refused("cannot hold the saves: Not a directory" --data-dir ${OUT}/a-file/data)
expect_refused("--data-dir /proc/self cannot hold the saves" --data-dir /proc/self)
expect_refused("cannot hold the saves: the path is longer than the system allows" --data-dir ${deep})
string(REPEAT "n" 300 longName)
expect_refused("cannot hold the saves: File name too long" --data-dir ${OUT}/${longName})
expect_refused("--data-dir .*a-file cannot hold the saves" --scenario boot --data-dir ${OUT}/a-file)
# --level names a campaign level, and only the scenario that plays one takes it.
foreach(level 0 -3 x 2.5)
  expect_refused("--level needs a campaign level, a whole number from 1 on" --level ${level} --data-dir ${OUT}/unused)
endforeach()
expect_refused("--level needs a --scenario that plays it" --level 3 --data-dir ${OUT}/unused)
expect_refused("the scenario boot plays no level of your choice" --scenario boot --level 3 --data-dir ${OUT}/unused)
# An empty argument is lost when passed through a function, so this one is spelt out.
execute_process(COMMAND ${GAME} --headless --frames 5 --content ${CONTENT} --data-dir "" RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
check_refused("--data-dir needs the folder to keep the saves in" "${code}" "${out}" "${err}")

execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0") # root may write anywhere
  file(MAKE_DIRECTORY ${OUT}/locked)
  file(CHMOD ${OUT}/locked PERMISSIONS OWNER_READ OWNER_EXECUTE)
  expect_refused("cannot hold the saves: Permission denied" --data-dir ${OUT}/locked)
  file(CHMOD ${OUT}/locked PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()

file(GLOB left ${OUT}/unused ${OUT}/a-file/*)
if(left)
  message(SEND_ERROR "a refused run left files behind: ${left}")
endif()
