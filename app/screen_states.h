// The steps of the screen states: the main menu and the campaign map over the menu
// backdrop, the pause menu, the credits, the briefing, the mission summary and the
// campaign-complete screen. Each reads the frame's input, acts on it and draws its
// screen; a step that changes the state while reading its input returns without
// drawing, so the window shows the last picture once more.
#pragma once

void mainMenuStep();
void mapStep();
void pausedStep();
void creditsStep();
void briefingStep();
void missionEndStep();
void campaignCompleteStep();

// What Escape does in the current state: pause play or skip its scene, resume, or
// leave the screen; nothing on the main menu.
void escapeAction();
