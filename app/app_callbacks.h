// The four callbacks that the window layer's run loop drives on the main thread.
#pragma once

#include "backend/events.h"

void appInit();
void appFrame();
void appEvent(const AppEvent& event);
void appCleanup();
