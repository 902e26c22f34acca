// The scripts of the game's scripted scenes: headquarters briefings, the tutorial's
// instructions, squad remarks and announcements during levels, and the finale. A
// script is a duration, four flags and a time-ordered list of shots.
#pragma once

#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The values 4, 5, 7 and 8 occur in the data too; playing them does nothing.
enum class CutsceneShotKind : std::uint32_t { Dialogue = 0, Caption = 1, CameraHold = 2, Recording = 3 };

// Binds a speaker slot of a dialogue to the actor with a cut-scene cast id.
struct CastEntry {
    std::uint32_t slot = 0;
    std::uint32_t castId = 0;  // unused when the squad is cast
};

// One record for every kind: the members of the shot's kind are set, the others
// stay zero or empty.
struct CutsceneShot {
    CutsceneShotKind kind = CutsceneShotKind::Dialogue;
    float start = 0.0f;  // seconds after the scene began
    // Dialogue
    std::string_view dialogue;
    std::uint8_t explicitCast = 0;  // 1: each entry names its actor by cast id; 0: the squad is cast
    std::vector<CastEntry> cast;
    // Caption
    std::string_view caption;  // '|' between lines
    float captionSeconds = 0.0f;  // counted from start
    // CameraHold
    Vec2 cameraPoint;
    std::uint8_t holdCamera = 0;
    // Recording
    std::string_view recording;
    std::uint32_t recordingCastId = 0;
    // Kinds 4 and 5
    std::array<std::uint32_t, 2> kind4Values{};
    float kind5Value = 0.0f;
};

struct CutsceneScript {
    std::string_view name;
    float duration = 0.0f;  // the scene ends once every shot started and this has passed
    std::uint8_t endsLevel = 0;
    std::uint8_t winsLevel = 0;     // with endsLevel: the level is won, else completed as a scene
    std::uint8_t takesControl = 0;  // the scene releases the player's unit and sets the level state
    std::uint8_t skippable = 0;     // Escape ends it when it plays as a campaign scene step
    std::vector<CutsceneShot> shots;  // start times never decrease
};

// The 85 scripts, in catalogue order.
extern const std::vector<CutsceneScript> CutsceneCatalogue;

// The script whose name has exactly these bytes; null when none has.
const CutsceneScript* findCutscene(std::string_view name);
