// Movie files a player could put in the place of the game's movies (dat/img/back/backNNN.wmv)
// that the game must refuse, or play without being held by: each maker writes one file to a
// path, and returns false (said on stderr) when it cannot. The kit's tests load them; a play
// script's small program can write the same files for the game itself.
#pragma once

#include <cstdint>
#include <string>

namespace badmovies {

// An HLS playlist: one segment, at http://127.0.0.1:port/seg.ts.
bool WriteHlsPlaylist(const std::string& path, int port);

// An ffconcat list of one file, named as given (a bare name is looked for beside the list when
// the list is opened by its name, from the working folder when it is read with no name: a pipe
// there, or the list itself).
bool WriteConcatList(const std::string& path, const std::string& named);

// A QuickTime file of a few hundred bytes: one JPEG track declaring `samples` samples of one
// byte each (FFmpeg's QuickTime reader builds an index entry for every one).
bool WriteQuickTimeSampleFlood(const std::string& path, uint32_t samples);

// A motion JPEG stream: one w x h JPEG picture, then zeros up to `bytes` (a sparse file, which
// takes no disk).
bool WriteSparseMjpeg(const std::string& path, int w, int h, long long bytes);

// A Windows Media movie (wmv2 in ASF) too dense to play: `frames` frames of w x h at `fps`
// frames a second, with key frames `keyFrameEvery` frames apart (frames: one, at the start).
// Frame f shows its number in twelve blocks, a 4 x 3 grid over the picture, row by row from
// the top left, bit 0 first: white for 1, black for 0, so that frame f shows f modulo 4096.
// After frame 4096 the coded frames of the first 4096 come round again, so that a long movie
// is written in seconds (the same file as encoding every frame gives: checked for 100,000
// frames of 640 x 480: 134 MB).
constexpr int DenseMovieBits = 12;
bool WriteDenseMovie(const std::string& path, int w, int h, int fps, int frames,
                     int keyFrameEvery);

// An ASF file like the game's movies whose pictures are motion JPEG instead of WMV.
bool WriteAsfMjpegMovie(const std::string& path, int w, int h, int fps, int frames);

// Edits of a Windows Media movie (as WriteMovie writes it) in place.
// Its header claims w x h pictures.
bool ClaimAsfPictureSize(const std::string& path, uint32_t w, uint32_t h);
// Its header grows by `bytes` of padding (a padding object, as encoders write them).
bool PadAsfHeader(const std::string& path, uint32_t bytes);
// Its header's last object becomes the head of a data object, so that a reader walking the
// header by its objects finds data before the header ends.
bool HideAsfDataInHeader(const std::string& path);
// Its header declares itself to end inside its last object, where that object's bytes look
// like the head of a data object; the objects in it go on past that, to the true data.
bool OverrunAsfHeader(const std::string& path);
// Its index is replaced by one of `entries` entries, each at another packet.
bool LengthenAsfIndex(const std::string& path, uint32_t entries);
// The packets of the second half of its data are overwritten with bytes no packet holds;
// where the first of them starts and the packets' size, when asked for.
bool DamageAsfData(const std::string& path, long long* damagedFrom = nullptr,
                   long long* packetBytes = nullptr);
// Its data object declares itself `bytes` long, whatever it holds.
bool DeclareAsfDataBytes(const std::string& path, uint64_t bytes);
// After its index come `objects` padding objects of `objectBytes` bytes each, then
// `junkBytes` bytes that are no object (0xA5 each).
bool TrailAsfIndex(const std::string& path, int objects, uint32_t objectBytes, size_t junkBytes);
// It is marked as a live broadcast (the file properties' flag 0x01): in its file properties,
// or (nested) in a copy of them put inside its header extension, the first left unmarked.
bool MarkAsfBroadcast(const std::string& path, bool nested);

}  // namespace badmovies
