// The display settings kept in "config.txt" in the working directory.
#pragma once

// Reads "config.txt" (creating it with "00100" when it is missing) and hands the screen mode,
// window mode, window scale and renderer to the kit. Runs before the kit is started.
void LoadConfig();
