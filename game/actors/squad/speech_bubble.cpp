/*
 * Holds the one installed bubble painter in a file-scope pointer, splits spoken text into lines at
 * '|', and fades bubbles in and out. For example, "a||b" gives "a", "", "b".
 */
#include "game/actors/squad/speech_bubble.h"

#include <algorithm>

namespace {

SpeechBubblePainter* installed = nullptr;

}  // namespace

void setSpeechBubblePainter(SpeechBubblePainter* painter) { installed = painter; }

SpeechBubblePainter* speechBubblePainter() { return installed; }

std::vector<std::string> speechLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '|') {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

float speechBubbleAlpha(float age, float duration) {
    if (age < 0.0f || age >= duration) return 0.0f;
    // With duration 2 and age 0.06, the opacity is 0.5 × 1 = 0.5.
    return std::min(age / 0.12f, 1.0f) * std::min((duration - age) / 0.22f, 1.0f);
}
