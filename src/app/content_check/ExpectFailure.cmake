# Runs content-check on content that has to fail. Passes when the check exits non-zero and its
# output contains EXPECTED.  cmake -DCHECK=<content-check> -DCONTENT=<dir> -DEXPECTED=<text> -P ExpectFailure.cmake
execute_process(COMMAND ${CHECK} --content ${CONTENT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(code EQUAL 0)
  message(FATAL_ERROR "content-check accepted the broken content in ${CONTENT}")
endif()
string(FIND "${out}${err}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "content-check did not report: ${EXPECTED}")
endif()
