// Plays one dialogue at a time in the world: each speech line is said once by the
// actor bound to its speaker slot, line after line on world time. A bound actor
// that dies or leaves the world ends the dialogue early.
#pragma once

#include <cstdint>
#include <unordered_map>

class Actor;
class World;
struct Dialogue;
struct DialogueLine;

using SpeakerBindings = std::unordered_map<std::int32_t, Actor*>;

class DialogueRunner {
public:
    explicit DialogueRunner(World* world) : world(world) {}

    // Replaces the dialogue being played, without stopping its speaker.
    void start(const Dialogue* newDialogue, SpeakerBindings newBindings);
    // Once per world step, after the win and lose test.
    void step();
    // Stops the current speaker when its line has been said, then forgets the dialogue.
    void stop();
    // A removed bound actor ends the dialogue; it is not told to stop speaking.
    void onActorRemoved(Actor* actor);
    bool running() const { return dialogue != nullptr; }

    World* world;
    const Dialogue* dialogue = nullptr;
    std::int32_t lineIndex = 0;
    float lineStart = 0.0f;  // world time when the current line began
    std::uint8_t said = 0;
    SpeakerBindings bindings;  // not owned

private:
    void sayLine(const DialogueLine& line);
    bool speakerDied() const;
};
