#include "game/world/levels/dialogue_runner.h"

#include "content/dialogues.h"
#include "game/world/core/actor.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_actor.h"

#include <algorithm>

namespace {
CutsceneActor* boundSpeaker(const SpeakerBindings& bindings, std::uint32_t slot) {
    const auto found = bindings.find(static_cast<std::int32_t>(slot));
    return found != bindings.end() && found->second ? found->second->cutsceneActor() : nullptr;
}
}  // namespace

void DialogueRunner::start(const Dialogue* newDialogue, SpeakerBindings newBindings) {
    dialogue = newDialogue;
    lineIndex = 0;
    lineStart = world->time;
    said = 0;
    bindings = std::move(newBindings);
}

bool DialogueRunner::speakerDied() const {
    return std::any_of(bindings.begin(), bindings.end(), [](const auto& binding) {
        const Health* health = binding.second->health();
        return health && health->value() < 0.0f;
    });
}

// A line is current while its time lasts; its speech is said in the first step of
// that time, and the next line becomes current in the step after it ran out.
void DialogueRunner::step() {
    if (!dialogue) return;
    if (speakerDied()) {
        stop();
        return;
    }
    const DialogueLine& line = dialogue->lines[static_cast<std::size_t>(lineIndex)];
    const float t = world->time;
    if (line.seconds > t - lineStart) {
        if (line.kind == DialogueLineKind::Speech && !said) {
            sayLine(line);
            said = 1;
        }
    } else if (static_cast<std::size_t>(lineIndex) + 1 >= dialogue->lines.size()) {
        stop();
    } else {
        ++lineIndex;
        lineStart = t;
        said = 0;
    }
}

// A hidden speaker (inside a vehicle, say) lets its line pass in silence.
void DialogueRunner::sayLine(const DialogueLine& line) {
    CutsceneActor* speaker = boundSpeaker(bindings, line.speakerSlot);
    if (speaker && !speaker->isHidden()) speaker->speak(line.text, line.seconds);
}

void DialogueRunner::stop() {
    if (dialogue) {
        const DialogueLine& line = dialogue->lines[static_cast<std::size_t>(lineIndex)];
        if (line.kind == DialogueLineKind::Speech && said)
            if (CutsceneActor* speaker = boundSpeaker(bindings, line.speakerSlot)) speaker->stopSpeaking();
    }
    dialogue = nullptr;
    bindings.clear();
}

void DialogueRunner::onActorRemoved(Actor* actor) {
    if (std::erase_if(bindings, [actor](const auto& binding) { return binding.second == actor; }) != 0) stop();
}
