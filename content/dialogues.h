// The dialogues that cut-scenes make actors speak: headquarters briefings between
// the officer and a soldier, and the short remarks of squad members during levels.
// Each is a list of timed lines, a speech line for one speaker slot or a pause.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Any value other than Speech is silent, like a pause.
enum class DialogueLineKind : std::uint32_t { Speech = 0, Pause = 1 };

struct DialogueLine {
    DialogueLineKind kind = DialogueLineKind::Speech;
    float seconds = 0.0f;            // how long the line lasts, and its bubble
    std::uint32_t speakerSlot = 0;   // 0 on pauses
    std::string_view text;           // '|' between the bubble's lines; empty on pauses
};

struct Dialogue {
    std::string_view name;
    std::uint32_t castSize = 0;  // distinct speaker slots of its speech lines; read by nothing
    std::vector<DialogueLine> lines;  // never empty
};

// The 71 dialogues, in catalogue order.
extern const std::vector<Dialogue> DialogueCatalogue;

// The dialogue whose name has exactly these bytes; null when none has.
const Dialogue* findDialogue(std::string_view name);
