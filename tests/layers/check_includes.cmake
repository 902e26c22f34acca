# The layer rule for includes, which no link catches when only a header's types,
# constants or inline code are used: each layer's sources may include, in quotes or
# in angle brackets, the project's headers listed for it, and only the platform layer
# includes SDL, OpenGL and Dear ImGui (the engine's debug overlay draws into ImGui
# too). Prints every include that breaks the rule and fails when there is one.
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

# An include in angle brackets is ours when its first folder is one of the project's
# top folders (those of the tree that holds this check, also when ROOT is another);
# any other is a system or library header.
get_filename_component(project_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE ${project_root} ${project_root}/*)
set(our_folders "")
foreach(entry ${top_entries})
    if(IS_DIRECTORY ${project_root}/${entry})
        list(APPEND our_folders ${entry})
    endif()
endforeach()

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
            string(REGEX REPLACE "/.*" "" first_folder "${header}")
            list(FIND our_folders "${first_folder}" our_folder)
            if(include MATCHES "^\"" OR (header MATCHES "/" AND our_folder GREATER -1))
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
