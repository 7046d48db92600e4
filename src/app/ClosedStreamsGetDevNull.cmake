# Starts the game with descriptors 0, 1 and 2 closed and looks at them once it has saved: each must
# be open on /dev/null, so no file the game opens later (a save's temp file, the analytics file)
# takes one of those numbers and catches what a library prints.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P ClosedStreamsGetDevNull.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND bash -c [=[
  "$0" --headless --frames 100000 --content "$1" --data-dir "$2" 0<&- 1>&- 2>&- &
  pid=$!
  for i in $(seq 600); do [[ -e "$2/SavedData.sav" ]] && break; sleep 0.1; done
  for fd in 0 1 2; do echo "$fd $(readlink /proc/$pid/fd/$fd || echo closed)"; done
  kill -KILL $pid
  wait $pid 2>/dev/null
  exit 0]=] ${GAME} ${CONTENT} ${OUT} OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT out STREQUAL "0 /dev/null\n1 /dev/null\n2 /dev/null\n")
  message(FATAL_ERROR "a run started with its standard streams closed holds them as:\n${out}${err}")
endif()
