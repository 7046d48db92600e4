# Read by ctest when it starts (TEST_INCLUDE_FILES): one test per scenario the game lists.
# Needs TANKWAR (the built game) and CONTENT (the content folder).
execute_process(COMMAND ${TANKWAR} --list-scenarios RESULT_VARIABLE listed OUTPUT_VARIABLE names ERROR_VARIABLE why)
if(NOT listed EQUAL 0)
  # No list, no scenario tests: one failing test says so instead of none passing silently.
  add_test(Scenario.list ${CMAKE_COMMAND} -E echo "tankwar --list-scenarios failed: ${why}")
  set_tests_properties(Scenario.list PROPERTIES WILL_FAIL TRUE)
  return()
endif()
string(REPLACE "\n" ";" names "${names}")
foreach(name ${names})
  if(name STREQUAL "")
    continue()
  endif()
  # One seed for every run, so a scenario plays the same fire order on every machine.
  add_test(Scenario.${name} ${TANKWAR} --headless --scenario ${name} --content ${CONTENT} --seed 1)
endforeach()
