// The interface of actors that cut-scenes and dialogues address by cast id: they
// speak in bubbles and turn to face points.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/maths.h"

class CutsceneActor {
public:
    virtual ~CutsceneActor() = default;
    virtual std::int32_t castId() = 0;
    // Speech is skipped while the actor is hidden.
    virtual bool isHidden() = 0;
    // Shows a speech bubble with the text ('|' between lines) for that long.
    virtual void speak(std::string_view text, float seconds) = 0;
    virtual void stopSpeaking() = 0;
    virtual void facePoint(Vec2 point) = 0;
};
