# GLSL sources: one template per stage file under <templates>/<group>/, written for each GL
# level into <out>/GL20, GL21 and GL32 with the level's version line and a prelude.
#
#   disp_generate_shaders(<target> <templates> <out>)
#
# makes <target>, which writes the tree whenever a template changes. Stages a level lacks
# (geometry and tessellation below 32) are not written; files of other kinds (the textures
# folder) are copied once, outside the level folders.
set(DISP_SHADER_GEN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/shader_gen.cmake)

function(disp_generate_shaders target templates out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${templates} ${templates}/*)
  set(abs)
  foreach(s ${sources})
    list(APPEND abs ${templates}/${s})
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATES=${templates} -DOUT=${out} -P ${DISP_SHADER_GEN_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${abs} ${DISP_SHADER_GEN_SCRIPT}
    COMMENT "Writing the GLSL sources of ${templates} for each GL level"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
