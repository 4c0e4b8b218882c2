// The titles of the music tracks, as the banner, the boss display and the music room show them.
#include "core/sound.h"

const char* MusicTitle(int track) {
    static const char* const Titles[17] = {
        "Track 00", "Track 01", "Track 02", "Track 03", "Track 04", "Track 05",
        "Track 06", "Track 07", "Track 08", "Track 09", "Track 10", "Track 11",
        "Track 12", "Track 13", "Track 14", "Track 15", "Track 16",
    };
    if (track < 0 || track >= 17) return "error";
    return Titles[track];
}
