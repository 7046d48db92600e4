# A run starts by removing the temp files that saves cut short left in the data folder, and only
# the stale ones of its own saves at the top of the folder: a young one may belong to another run
# that is saving, and a --data-dir shared with other programs keeps their files.
#   cmake -DGAME=<tankwar> -DCONTENT=<dir> -DOUT=<dir> -P StartClearsCutShortSaves.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(name .SavedData.sav.tmp-Ab12Cd .settings.prefs.json.tmp-Zz9Zz9 .SavedData.sav.tmp-Young1 .thesis.odt.tmp-Qw3rty
        other/.SavedData.sav.tmp-Ab12Cd)
  file(WRITE ${OUT}/${name} "half a save")
endforeach()
execute_process(COMMAND touch -d "1 hour ago" ${OUT}/.SavedData.sav.tmp-Ab12Cd ${OUT}/.settings.prefs.json.tmp-Zz9Zz9
                ${OUT}/.thesis.odt.tmp-Qw3rty ${OUT}/other/.SavedData.sav.tmp-Ab12Cd)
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
if(NOT EXISTS ${OUT}/.thesis.odt.tmp-Qw3rty OR NOT EXISTS ${OUT}/other/.SavedData.sav.tmp-Ab12Cd)
  message(FATAL_ERROR "the clean-up removed files that are not the temp files of the game's own saves")
endif()
