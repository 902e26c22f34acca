// The steps of the campaign's screen states: the campaign map, the briefing, the
// mission summary and the campaign-complete screen. Each reads the frame's input,
// acts on it and draws its screen; a step that changes the state returns without
// drawing, so the window shows the last picture once more.
#pragma once

void mapStep();
void briefingStep();
void missionEndStep();
void campaignCompleteStep();
