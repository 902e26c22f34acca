// For now the game is its window: it opens, shows the cleared picture and closes
// on Super+Q or the window's close button.
#include "backend/app.h"
#include "engine/input.h"

namespace {
void onEvent(const AppEvent& event) {
    if (isQuitShortcut(event, modifiersOf(event))) requestQuit();
}
}  // namespace

int main() {
    AppDesc desc;
    desc.width = 1024;
    desc.height = 768;
    desc.title = "Brimfall";
    desc.highDpi = true;
    desc.event = onEvent;
    return runApp(desc);
}
