#include "backend/app.h"
#include <SDL.h>
#include "tests/fresh_process.h"
