/*
 * Defines the single front-end record that the other files reach through its extern declaration.
 */
#include "app/front_end.h"

FrontEnd frontEnd;
