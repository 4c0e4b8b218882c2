// The colour each stage is known by: its title card, name card and backgrounds lean on it.
#pragma once

#include "canvas.h"

inline Color StageHue(int stage) {
    static const int Hues[7][3] = {
        {60, 200, 200},   // lantern shallows: teal
        {90, 200, 90},    // kelpwood: green
        {230, 170, 70},   // sunken colonnade: amber
        {240, 210, 130},  // causeway: sand
        {255, 110, 60},   // ember lattice: ember
        {160, 100, 255},  // canopy of the deep: violet
        {170, 235, 255},  // beyond the foam: white-cyan
    };
    int s = stage < 0 || stage > 6 ? 0 : stage;
    return Rgb(Hues[s][0], Hues[s][1], Hues[s][2]);
}
