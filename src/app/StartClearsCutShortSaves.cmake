# A run starts by removing the temp files that saves cut short left in the data folder, and only
# the stale ones: a young one may belong to another run that is saving.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P StartClearsCutShortSaves.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(name .SavedData.sav.tmp-Ab12Cd .settings.prefs.json.tmp-Zz9Zz9 .SavedData.sav.tmp-Young1)
  file(WRITE ${OUT}/${name} "half a save")
endforeach()
execute_process(COMMAND touch -d "1 hour ago" ${OUT}/.SavedData.sav.tmp-Ab12Cd ${OUT}/.settings.prefs.json.tmp-Zz9Zz9)
execute_process(COMMAND ${GAME} --headless --frames 30 --content ${CONTENT} --data-dir ${OUT} RESULT_VARIABLE code
                OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 120)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run failed (${code}): ${err}")
endif()
if(EXISTS ${OUT}/.SavedData.sav.tmp-Ab12Cd OR EXISTS ${OUT}/.settings.prefs.json.tmp-Zz9Zz9)
  message(FATAL_ERROR "stale temp files are still there")
endif()
if(NOT EXISTS ${OUT}/.SavedData.sav.tmp-Young1)
  message(FATAL_ERROR "a temp file of a save that may still be running was removed")
endif()
