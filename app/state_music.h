// The music each game state asks for, every frame; asking again for the playing
// track changes nothing but its volume.
#pragma once

void playStateMusic();
