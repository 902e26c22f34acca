// The debug interface: Dear ImGui on the window and its OpenGL context. Only the
// "--debug" mode sets it up; no game code draws with it. Until set-up every call
// does nothing, so the frame runs in tests without a window.
#pragma once

#include "backend/events.h"

// The settings file path must outlive the interface.
void setupImgui(const char* iniFilename);
void beginImguiFrame(int width, int height, double delta, float dpiScale);
// True when the interface takes the event: pointer events over one of its windows,
// and moves and releases while a press begun on one is held; key and text events
// while it wants the keyboard.
bool imguiHandleEvent(const AppEvent& event);
// The graphics inspector: every live resource of the graphics device by kind, id and label.
void drawImguiInspector();
void renderImgui();
void shutdownImgui();
