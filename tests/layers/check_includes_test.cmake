# The include check over a small tree (forbidden/) that breaks the rule once in each
# way beside includes the rule allows: it must fail and name exactly the breaks.
#   cmake -P check_includes_test.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_CURRENT_LIST_DIR}/forbidden -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
    RESULT_VARIABLE result ERROR_VARIABLE output)
set(expected
    "backend/window.h includes engine/maths.h"
    "engine/font.h includes content/font_descriptor.h"
    "engine/run_loop.h includes backend/app.h"
    "content/level_list.h includes game/world/levels/spawner.h"
    "game/world/control.h includes game/actors/squad/soldier.h"
    "game/world/control.h includes imgui.h"
    "game/world/control.h includes game/actors/vehicles/tank.h"
    "game/actors/hud.h includes app/app_statics.h"
    "app/window.h includes SDL.h"
    "app/window.h includes tests/fresh_process.h")

string(REGEX MATCHALL "[^ \n]+ includes [^ \n]+" found "${output}")
if(result EQUAL 0 OR NOT found STREQUAL expected)
    list(JOIN found "\n  " found_text)
    list(JOIN expected "\n  " expected_text)
    message(FATAL_ERROR "The include check exited with ${result} and named:\n  ${found_text}\n"
                        "It should fail and name:\n  ${expected_text}")
endif()
