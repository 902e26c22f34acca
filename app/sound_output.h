// The audio stream of the game: the master bus on its way to the speakers.
#pragma once

// Makes the master bus the audio output's root and starts the stream. An exit that
// skips appCleanup (the display connection lost, say) still stops the stream before
// the buses it mixes are destroyed.
void startSoundOutput();
