// The stand-in asset set for screen tests, generated once per build: the first test program
// that needs it runs the generator into the build folder; later ones (also those running
// at the same time) wait for it and reuse it until the generator is rebuilt.
#pragma once

#include <string>

#include "../../tools/standin-assets/asset_table.h"

// The folder holding the generated set; "" when the generator failed (the reason is on
// stderr).
const std::string& StandinSetFolder();

// Goes into the stand-in set's folder, starts the real kit offscreen on its back screen
// and runs LoadAssets(loadArgument); false when the set or the kit is missing.
bool EnterStandinKit(int loadArgument);
// EnterStandinKit(0) as play begins: filtered pictures and the random table filled.
bool EnterStandinPlayKit();
// Ends the kit and goes back to the folder EnterStandinKit left.
void LeaveStandinKit();

// The whole content of a file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
