// The stage-background movies: frames painted at half size, scaled up and encoded as WMV.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "asset_table.h"

// Fills an RGB24 frame (w x h, tightly packed) of a movie at a frame index.
using FramePainter = std::function<void(int frame, uint8_t* rgb, int w, int h)>;

// How a movie is encoded. The stand-in set's movies take the defaults; the kit's tests also
// write movies the game's never are, in another codec or container, or with key frames far
// apart.
struct MovieEncoding {
    const char* codec = nullptr;      // FFmpeg's encoder name; nullptr: wmv2 (msmpeg4 without)
    const char* container = "asf";    // FFmpeg's muxer name
    int keyFrameEvery = 0;            // frames from one key frame to the next; 0: two seconds
    // When above 0, only frames 0 to `cycle` are painted and encoded; every later frame f is
    // the coded frame 1 + (f - 1) % cycle again (for a painter whose frame `cycle` looks like
    // frame 0, so that each such frame is coded from one that looks like the one before it),
    // so that a long movie takes no longer to write than its first cycle.
    int cycle = 0;
};

// Encodes `frames` frames painted at renderW x renderH into a width x height movie at fps
// frames a second: by default FFmpeg's wmv2 encoder (msmpeg4 when wmv2 is missing) in an ASF
// file, bit-exact and without dates. False on failure (reported on stderr).
bool WriteMovie(const std::string& path, int width, int height, int fps, int frames, int renderW,
                int renderH, const FramePainter& paint, const MovieEncoding& encoding = {});

// The painter of a table row's movie.
FramePainter MoviePainter(const AssetRow& row);

// Writes the whole movie of a row.
bool MakeMovie(const AssetRow& row, const std::string& path);

// Decodes one frame (the first at or after `second`) of a movie file as RGBA bytes;
// false when it cannot.
bool ReadMovieFrame(const std::string& path, double second, int* width, int* height,
                    std::string* rgba);
