# Script mode: turns each GLSL source named in SOURCES into a C++ string literal
# in OUTPUT, in namespace shader_source, named after the file (sprite.vert -> sprite_vert).
set(text "// Generated from engine/shaders; edit the GLSL sources instead.\n#pragma once\n\nnamespace shader_source {\n")
foreach(source ${SOURCES})
    get_filename_component(name ${source} NAME)
    string(REPLACE "." "_" name ${name})
    file(READ ${source} body)
    string(APPEND text "inline constexpr const char ${name}[] = R\"glsl(${body})glsl\";\n")
endforeach()
string(APPEND text "}  // namespace shader_source\n")
file(WRITE ${OUTPUT} "${text}")
