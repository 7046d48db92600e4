# Checks that every quoted include runs down the module graph: a file of module M (found by the
# longest module folder that holds it, under src/ or the same path under tests/) includes only
# headers of M and of the modules M links, directly or through others. So the engine includes no
# game code and no game module includes one above it.
#
#   cmake -DGRAPH=<module graph .cmake> -DROOT=<tree holding src/ and tests/> -P CheckIncludes.cmake
#
# Prints one line per wrong include and fails when there is any.

cmake_minimum_required(VERSION 3.25)

if(NOT GRAPH OR NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DGRAPH=<graph.cmake> -DROOT=<tree> -P CheckIncludes.cmake")
endif()
get_filename_component(ROOT ${ROOT} ABSOLUTE)
include(${GRAPH})

# The modules `m` may include: itself and everything below it.
function(closure_of m out)
  set(result ${m})
  set(queue ${TANK_DEPS_${m}})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST result)
      list(APPEND result ${next})
      list(APPEND queue ${TANK_DEPS_${next}})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

foreach(m ${TANK_MODULES})
  closure_of(${m} allowed)
  set(ALLOWED_${m} ${allowed})
endforeach()

# The module whose folder holds `path` (relative to src/); empty when none does.
function(module_of path out)
  set(best "")
  set(best_length -1)
  foreach(m ${TANK_MODULES})
    set(dir ${TANK_DIR_${m}})
    string(LENGTH "${dir}" length)
    if(length GREATER best_length)
      string(FIND "${path}/" "${dir}/" at)
      if(at EQUAL 0)
        set(best ${m})
        set(best_length ${length})
      endif()
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

set(faults 0)
set(checked 0)
foreach(tree src tests)
  if(NOT IS_DIRECTORY ${ROOT}/${tree})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${ROOT}/${tree} ${ROOT}/${tree}/*.h ${ROOT}/${tree}/*.cpp)
  list(SORT files)
  foreach(file ${files})
    get_filename_component(folder ${file} DIRECTORY)
    module_of("${folder}" owner)
    if(NOT owner)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${tree}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      get_filename_component(included_folder ${included} DIRECTORY)
      module_of("${included_folder}" target)
      if(target AND NOT target IN_LIST ALLOWED_${owner})
        message("${tree}/${file}: ${owner} includes \"${included}\" of ${target}, which is not below it")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "include directions: ${faults} wrong includes in ${checked} files")
endif()
message("include directions: ${checked} files, every include runs down the module graph")
