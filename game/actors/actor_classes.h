// The game's actor classes as the world knows them: the factory of every class that
// level objects name and the answers to what world code asks of them.
#pragma once

// Puts the game's classes into the world's class and query tables. A program that
// plays the game's actors calls it once at its start, before its first level.
void installActorClasses();
