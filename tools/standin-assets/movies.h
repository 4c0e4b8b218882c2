// The stage-background movies: frames painted at half size, scaled up and encoded as WMV.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "asset_table.h"

// Fills an RGB24 frame (w x h, tightly packed) of a movie at a frame index.
using FramePainter = std::function<void(int frame, uint8_t* rgb, int w, int h)>;

// Encodes `frames` frames painted at renderW x renderH into a width x height movie at fps
// frames a second: FFmpeg's wmv2 encoder (msmpeg4 when wmv2 is missing) in an ASF file,
// bit-exact and without dates. False on failure (reported on stderr).
bool WriteMovie(const std::string& path, int width, int height, int fps, int frames, int renderW,
                int renderH, const FramePainter& paint);

// The painter of a table row's movie.
FramePainter MoviePainter(const AssetRow& row);

// Writes the whole movie of a row.
bool MakeMovie(const AssetRow& row, const std::string& path);

// Decodes one frame (the first at or after `second`) of a movie file as RGBA bytes;
// false when it cannot.
bool ReadMovieFrame(const std::string& path, double second, int* width, int* height,
                    std::string* rgba);
