#include "backend/app.h"
