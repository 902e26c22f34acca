// The developer tools that launch options start.
// They run inside start-up, draw nothing and end the program.
#pragma once

#include <string>

// 3600 world steps of the named level under a scripted player.
void runSoak(const std::string& name);
// Spawns every registry level and writes, for each that leaves trigger links
// unresolved, its file name and " {} UNRESOLVED" with their count to standard output,
// and a line for each command of its generator programs and board scripts that does
// not parse; then the cut-scenes, dialogues and recordings that levels, the campaign
// or the scripts name and the catalogue lacks.
void runLevelCheck();
