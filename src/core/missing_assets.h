// The asset files that are not where the game looks for them, summed up in one line at
// start-up instead of a line per file, with a hint when the whole dat/ folder is absent.
#pragma once

// Starts a new count and asks the kit to stay quiet about files that are not there.
void BeginAssetCount();
// One file the loader asks for (a picture, grid or sound effect), relative to the working
// directory.
void CountAssetFile(const char* path);
// Says on stderr how many of the counted files are missing, naming the first few; then the
// kit reports missing files again.
void ReportMissingAssets();
