// The debug interface: Dear ImGui on the window and its OpenGL context. Only the
// "--debug" mode sets it up; no game code draws with it. Until set-up every call
// does nothing, so the frame runs in tests without a window.
#pragma once

#include "backend/events.h"

// The settings file path must outlive the interface.
void setupImgui(const char* iniFilename);
// The frame sees the pointer as the events before it left it, but each change of the
// buttons shows in a frame of its own, so that every press and release, however
// short, reaches the widget where it happened.
void beginImguiFrame(int width, int height, double delta, float dpiScale);
// What the interface takes of the event: with no button held, pointer events over one
// of its windows; while one is held, every pointer event, the release included, if the
// interface took the press that began the hold; key presses and text while it wants
// the keyboard, and a key's repeats and release where its press went. The game still
// handles a release taken from it when it saw the press, so that nothing stays held
// there, and only then. The release that ends the interface's hold off its windows
// leaves the game the pointer, where it is let go, though not the button.
EventTake imguiHandleEvent(const AppEvent& event);
// The graphics inspector: every live resource of the graphics device by kind, id and label.
void drawImguiInspector();
void renderImgui();
void shutdownImgui();
