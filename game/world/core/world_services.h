// What the world needs of the front end, reached through narrow interfaces so that
// headless runs and tests can stand in for the real clock, text and sound.
#pragma once

#include <string_view>

// The frame clock: seconds, ticked once at the start of each frame.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double now() const = 0;
};

// Lines of text the front end draws, such as the world's message lines.
class TextLines {
public:
    virtual ~TextLines() = default;
    virtual void clear() = 0;
    // Replaces every line by the pieces of the text split at each '|'.
    virtual void setText(std::string_view text) = 0;
};

// The audio bus the world's sounds play on.
class VoiceBus {
public:
    virtual ~VoiceBus() = default;
    virtual void stopAllVoices() = 0;
};

struct AudioBus;

// One of the mixer's buses as the world's VoiceBus.
class MixerVoices final : public VoiceBus {
public:
    explicit MixerVoices(AudioBus& bus) : bus_(bus) {}
    void stopAllVoices() override;

private:
    AudioBus& bus_;
};

// The engine's frame clock (Clock::now).
const FrameClock& engineFrameClock();
