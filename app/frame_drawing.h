// The frame's drawing pieces that every state's step shares: the offscreen pass
// the steps draw into, and the play world with its developer overlays.
#pragma once

class TextBlock;

void beginOffscreenPass();
// Sprites first, then the din font's text, then the comic font's, so all text
// lies above all sprites.
void flushAndEndOffscreenPass();
void drawWorld();
// A panel centred across, 24 units above the bottom edge.
void drawBottomPanel(const TextBlock& text);
