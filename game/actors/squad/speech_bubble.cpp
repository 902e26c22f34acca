#include "game/actors/squad/speech_bubble.h"

namespace {

SpeechBubblePainter* installed = nullptr;

}  // namespace

void setSpeechBubblePainter(SpeechBubblePainter* painter) { installed = painter; }

SpeechBubblePainter* speechBubblePainter() { return installed; }
