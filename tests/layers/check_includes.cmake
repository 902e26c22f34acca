# The layer rule for includes, which no link catches when only a header's types,
# constants or inline code are used: each layer's sources may include the project's
# headers listed for it, and only the platform layer includes SDL, OpenGL and Dear
# ImGui (the engine's debug overlay draws into ImGui too). Prints every include that
# breaks the rule and fails when there is one.
#   cmake -DROOT=<source folder> -P check_includes.cmake

# folder: the project headers it may include, by path prefix
set(rules
    "backend: backend/"
    "engine: engine/ backend/events.h backend/gfx.h backend/audio_device.h"
    "content: content/ engine/ game/world/levels/level.h"
    "game/world: game/world/ content/ engine/"
    "game/actors: game/actors/ game/world/ content/ engine/"
    "app: app/ game/ content/ engine/ backend/")
set(platform_header_pattern "^(SDL|epoxy/|GL/|imgui)")
set(platform_header_users "backend/" "engine/debug_draw.cpp")

function(starts_with_any text prefixes result)
    set(${result} FALSE PARENT_SCOPE)
    foreach(prefix ${prefixes})
        string(FIND "${text}" "${prefix}" at)
        if(at EQUAL 0)
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

set(violations "")
foreach(rule ${rules})
    string(REPLACE ":" "" rule "${rule}")
    separate_arguments(rule)
    list(POP_FRONT rule folder)
    file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*).*" "\\1\\2" include "${line}")
            string(SUBSTRING "${include}" 1 -1 header)
            if(include MATCHES "^\"")
                starts_with_any("${header}" "${rule}" allowed)
            elseif(header MATCHES "${platform_header_pattern}")
                starts_with_any("${source}" "${platform_header_users}" allowed)
            else()
                set(allowed TRUE)
            endif()
            if(NOT allowed)
                list(APPEND violations "${source} includes ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes across the layer rule (docs/architecture.md, Layers):\n  ${text}")
endif()
