# Embeds the GLSL sources of engine/shaders into the engine library. The header is
# made by a target of its own: a command of the engine target would wait for every
# library the engine links to be built first, and the engine's sources for it.
file(GLOB shader_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/shaders/*.vert ${CMAKE_CURRENT_SOURCE_DIR}/shaders/*.frag)
set(shader_header ${CMAKE_CURRENT_BINARY_DIR}/generated/engine/shaders/shader_sources.h)
add_custom_command(
    OUTPUT ${shader_header}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${shader_files}" -DOUTPUT=${shader_header}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/shaders/embed_shaders.cmake
    DEPENDS ${shader_files} ${CMAKE_CURRENT_SOURCE_DIR}/shaders/embed_shaders.cmake
    COMMENT "Embedding shaders"
    VERBATIM)
add_custom_target(engine_shaders DEPENDS ${shader_header})
add_dependencies(engine engine_shaders)
target_include_directories(engine PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
