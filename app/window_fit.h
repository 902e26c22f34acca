// The virtual screen and the post pass's offscreen image follow the window's size.
#pragma once

void fitScreenToWindow();
