// Which screen is up; the frame runs exactly one state's step.
#pragma once

enum class GameState : int {
    MainMenu = 0,
    Map = 1,
    Play = 2,
    Paused = 3,
    Credits = 4,
    CampaignComplete = 5,
    Briefing = 6,
    MissionEnd = 7,
};
