#include "frontend/frontend.h"

// Character 2's portraits are drawn a little larger, on the select screen and in talks.
double PortraitScale(int character, double scale) { return character == 2 ? scale * 1.15 : scale; }
