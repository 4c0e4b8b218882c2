// Screenshots of the back screen for a person to look at: a plain PNG writer (stored,
// uncompressed deflate blocks, no library needed) and where the screenshots go.
#pragma once

#include <string>
#include <vector>

// Writes w x h pixels given as 0xAARRGGBB words, row by row, as an RGB PNG. False when the
// file cannot be written.
bool WritePngFile(const std::string& path, int w, int h, const std::vector<unsigned>& argb);

// The folder screenshots are written to (build/screens, made when missing).
std::string ScreenshotFolder();
