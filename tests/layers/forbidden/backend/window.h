#include "backend/events.h"
#include "engine/maths.h"
