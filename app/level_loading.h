// Loading the application's own copy of a level into the play world.
#pragma once

// Replaces the play world's level with currentLevel: the previous level's actors
// are gone before the new ones exist.
void loadCurrentLevel();
// Copies registry level (index + count) modulo count into currentLevel, out of
// test mode, and loads it: -1 is the last level.
void loadRegistryLevel(int index);
// The camera modes of play, TargetTrack current, with their indices kept.
void createPlayCameraModes();
// Connects the play world to the front end: its message lines, the "game" bus
// that its sounds play on and that a new level silences, and the soldiers'
// speech bubbles.
void connectPlayWorld();
