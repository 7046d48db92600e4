# Regenerates every world template from its layout and compares it with the one checked in, then
# runs the checker on it with the owner colours of the map scene.
#   cmake -DMAPGEN=<mapgen> -DCONTENT=<content folder> -DOUT=<scratch folder> -P RegenerateWorlds.cmake
file(MAKE_DIRECTORY ${OUT})
# The country materials of scene 74 (content-check reads them from the scene itself).
set(OWNERS 16)
foreach(world 0 1 2)
  set(layout ${CONTENT}/maps/world${world}.layout.json)
  set(shipped ${CONTENT}/resources/worldMap${world}.json)
  set(made ${OUT}/worldMap${world}.json)
  execute_process(COMMAND ${MAPGEN} generate ${layout} -o ${made} RESULT_VARIABLE generated)
  if(NOT generated EQUAL 0)
    message(FATAL_ERROR "world ${world}: mapgen generate failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made} ${shipped} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "world ${world}: ${shipped} is not what its layout makes; run mapgen generate ${layout} -o ${shipped}")
  endif()
  execute_process(COMMAND ${MAPGEN} check ${shipped} --owners ${OWNERS} RESULT_VARIABLE checked)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "world ${world}: mapgen check refuses ${shipped}")
  endif()
endforeach()
message("worlds 0-2 regenerate byte for byte and pass the checker")
