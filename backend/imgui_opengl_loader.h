// The OpenGL declarations that Dear ImGui's OpenGL back end compiles against: our
// own loader, libepoxy. The loader table that ships with the back end lists more
// function names than it has room for and writes past its end at set-up.
#pragma once

#include <epoxy/gl.h>
