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
# The campaign's levels, each played to its win by the scripted player (autoplay --level N).
set(CAMPAIGN_LEVELS 77)
foreach(name ${names})
  if(name STREQUAL "")
    continue()
  endif()
  if(name STREQUAL "autoplay")
    # One test a level, so ctest -j plays them side by side.
    foreach(level RANGE 1 ${CAMPAIGN_LEVELS})
      add_test(Autoplay.level_${level} ${TANKWAR} --headless --scenario autoplay --level ${level} --content ${CONTENT} --seed 1)
    endforeach()
    continue()
  endif()
  # One seed for every run, so a scenario plays the same fire order on every machine.
  add_test(Scenario.${name} ${TANKWAR} --headless --scenario ${name} --content ${CONTENT} --seed 1)
endforeach()
