// The mixer decodes MP3 music with libmpg123, through a decoder handle it makes itself and
// never quiets: libmpg123 then writes a line to stderr for every frame it cannot decode
// ("big_values too large!", "Illegal Audio-MPEG-Header ..."), from the mixer's thread, as
// long as a damaged track plays. The kit checks what a music file is before the mixer sees it
// (kit_music_files.cpp), but a frame's contents are known only once decoded, and the game
// plays on through a damaged frame as through silence. So the kit stands in for
// libmpg123's mpg123_new, which the mixer calls for each track (the kit's definition comes
// first when the mixer's calls are bound): it makes the handle with libmpg123's own and sets
// it quiet before the mixer uses it.
#include <dlfcn.h>
#include <mpg123.h>

namespace {

using NewHandle = mpg123_handle* (*)(const char*, int*);
using SetParameter = int (*)(mpg123_handle*, enum mpg123_parms, long, double);

}  // namespace

extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
    // libmpg123 is loaded with the mixer; the kit is not linked with it.
    static const NewHandle make = reinterpret_cast<NewHandle>(dlsym(RTLD_NEXT, "mpg123_new"));
    static const SetParameter set =
        reinterpret_cast<SetParameter>(dlsym(RTLD_DEFAULT, "mpg123_param"));
    if (!make) {
        if (error) *error = MPG123_ERR;
        return nullptr;
    }
    mpg123_handle* handle = make(decoder, error);
    if (handle && set) set(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    return handle;
}
