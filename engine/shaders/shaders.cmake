# Embeds the GLSL sources of engine/shaders into the engine library.
file(GLOB shader_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/shaders/*.vert ${CMAKE_CURRENT_SOURCE_DIR}/shaders/*.frag)
set(shader_header ${CMAKE_CURRENT_BINARY_DIR}/generated/engine/shaders/shader_sources.h)
add_custom_command(
    OUTPUT ${shader_header}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${shader_files}" -DOUTPUT=${shader_header}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/shaders/embed_shaders.cmake
    DEPENDS ${shader_files} ${CMAKE_CURRENT_SOURCE_DIR}/shaders/embed_shaders.cmake
    COMMENT "Embedding shaders"
    VERBATIM)
target_sources(engine PRIVATE ${shader_header})
target_include_directories(engine PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
