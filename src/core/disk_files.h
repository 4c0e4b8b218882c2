// Reading and replacing the game's own files (config.txt and the save files) so that a
// player's settings and saves are never lost: a file that is there but cannot be read is
// told apart from one that is not there at all, nothing ever waits on a pipe or a device in
// a file's place, and a file is replaced whole or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum GameFileRead {
    GameFileReadOk,      // the bytes were read
    GameFileMissing,     // nothing by that name: the first start
    GameFileUnreadable,  // something is there but could not be read; see the reason
};

// Reads at most `limit` bytes from the start of `path` into `bytes`. Only a regular file
// (or a link to one) is read; a folder, pipe or device in its place, a link that leads
// nowhere (its drive may be unplugged), a file without read permission or a read error is
// GameFileUnreadable, with the reason in `why`.
GameFileRead ReadGameFile(const char* path, size_t limit, std::vector<unsigned char>* bytes,
                          std::string* why);

// Writes `size` bytes as the new contents of `path`: into a temporary file beside it (the
// name with ".tmp" added), flushed to the disk, renamed over the old file, and then the
// folder flushed, so that a crash or power cut at any moment leaves either the old file or
// the new one. The temporary file is always made afresh, so that nothing found at its name
// (a link, a second name of another file) is ever written through. The new file keeps the
// old one's permissions, and its owner and group where the system allows it (`note` says
// so when it does not; it is empty otherwise). A file the game may not write (one the player
// made read-only) is not replaced. When `path` is a link, the file it leads to is replaced
// and the link kept; a link that leads nowhere is left as it is. False, with the reason in
// `why`, when the file was not replaced; the old file is then untouched and the temporary
// file removed. A program asked to quit by a signal meanwhile is not ended before the write
// is over (BeginFileSave).
bool ReplaceGameFile(const char* path, const unsigned char* data, size_t size,
                     std::string* why, std::string* note);

// Called after each step of ReplaceGameFile: the temporary file opened, each piece of it
// written, flushed, closed, renamed, the folder flushed. Null in the game; tests set it to
// stop the program at each of those moments.
extern void (*GameFileWriteStep)();
