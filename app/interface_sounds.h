// The menus' pointer sounds, played once on the mixer's "ui" bus.
#pragma once

// The pointer came onto an item.
void playUiHoverSound();
// An item was chosen.
void playUiClickSound();
