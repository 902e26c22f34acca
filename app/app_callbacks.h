// The callbacks that the window layer's run loop drives on the main thread: start
// before the window opens, then the four of a running window.
#pragma once

#include "backend/events.h"

void appStart();
void appInit();
void appFrame();
void appEvent(const AppEvent& event);
void appCleanup();
