# One static library per source folder (its subfolders included). A folder with no sources yet
# becomes an interface library, so the whole module map can be declared before it is built.
# Every module is noted with its folder and its direct dependencies, so the include-direction
# check and the test folders read the one graph declared here.
function(tank_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  tank_note_module(${name} ${dir} DEPS ${M_DEPS})
endfunction()

# Notes a module of the graph that is built some other way (the app).
function(tank_note_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${dir})
  set(graph_deps "")
  foreach(dep ${M_DEPS})
    # Only the graph's own modules; outside libraries (Bullet, SDL, json) are not folders of ours.
    if(NOT dep MATCHES "::")
      list(APPEND graph_deps ${dep})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TANK_MODULES ${name})
  set_property(GLOBAL PROPERTY TANK_MODULE_DIR_${name} ${rel})
  set_property(GLOBAL PROPERTY TANK_MODULE_DEPS_${name} ${graph_deps})
endfunction()

# Writes the graph for the include-direction check: a CMake script that sets TANK_MODULES and,
# per module, TANK_DIR_<name> (folder below src/) and TANK_DEPS_<name> (direct dependencies).
function(tank_write_module_graph file)
  get_property(modules GLOBAL PROPERTY TANK_MODULES)
  set(text "set(TANK_MODULES ${modules})\n")
  foreach(m ${modules})
    get_property(dir GLOBAL PROPERTY TANK_MODULE_DIR_${m})
    get_property(deps GLOBAL PROPERTY TANK_MODULE_DEPS_${m})
    string(APPEND text "set(TANK_DIR_${m} \"${dir}\")\nset(TANK_DEPS_${m} ${deps})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# The module whose folder holds `rel` (a path below src/): the one with the longest folder that
# is `rel` itself or one of its parents; empty when none.
function(tank_module_of rel out)
  get_property(modules GLOBAL PROPERTY TANK_MODULES)
  set(best "")
  set(best_length -1)
  foreach(m ${modules})
    get_property(dir GLOBAL PROPERTY TANK_MODULE_DIR_${m})
    string(LENGTH "${dir}" length)
    if((rel STREQUAL dir OR rel MATCHES "^${dir}/") AND length GREATER best_length)
      set(best ${m})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# One GoogleTest binary per test folder. tests/engine/physics links engine_physics,
# tests/game/core/profile links game_core (the module whose folder holds src/game/core/profile)
# and so on; a folder outside every module links the whole game.
function(tank_test_folder dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" id ${rel})
  set(target test_${id})
  add_executable(${target} ${sources})
  tank_module_of(${rel} lib)
  if(NOT lib)
    set(lib game_boot)
  elseif(NOT TARGET ${lib} AND TARGET ${lib}_lib)
    # The program's module is a library beside its executable (app -> app_lib).
    set(lib ${lib}_lib)
  endif()
  target_link_libraries(${target} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE TANK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(props "")
  if(EXISTS ${dir}/NO_LEAK_CHECK)
    # GL drivers keep allocations ASan can't attribute; see platform notes.
    set(props PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${props})
endfunction()
