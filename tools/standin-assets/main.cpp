// standin-assets: writes the game's stand-in asset set (pictures, sound effects, music and
// movies, all our own and synthesized) into a folder, or a contact sheet of its pictures.
//
//   standin-assets <target-folder>
//   standin-assets --contact-sheet <out.png> [<folder>]
//
// Without a folder the contact sheet is made from a fresh set in a temporary folder.
// The same run always writes the same bytes. With STANDIN_ASSETS_TIMES set in the
// environment each file's time is listed on stderr.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "asset_table.h"
#include "contact_sheet.h"
#include "lettering.h"
#include "movies.h"
#include "pictures.h"
#include "sound.h"

namespace {

bool WriteRow(const AssetRow& row, const std::string& folder) {
    std::string path = folder + "/" + row.Path;
    switch (row.Kind) {
    case FileKind::Png:
    case FileKind::Jpg:
    case FileKind::Bmp: return SavePicture(PaintPicture(row), row, path);
    case FileKind::Wav: return WriteWav(path, SynthEffect(row.A));
    case FileKind::Mp3: return WriteMp3(path, ComposeMusic(row));
    case FileKind::Wmv: return MakeMovie(row, path);
    }
    return false;
}

bool WriteSet(const std::string& folder) {
    auto start = std::chrono::steady_clock::now();
    int failed = 0;
    for (const AssetRow& row : AssetTable) {
        auto t0 = std::chrono::steady_clock::now();
        if (!WriteRow(row, folder)) ++failed;
        if (std::getenv("STANDIN_ASSETS_TIMES"))
            std::fprintf(stderr, "%7.3f %s\n",
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), row.Path);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "standin-assets: wrote %d of %d files into %s in %.1f s\n", AssetCount - failed,
                 AssetCount, folder.c_str(), seconds);
    return failed == 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: standin-assets <target-folder>\n"
                 "       standin-assets --contact-sheet <out.png> [<folder>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) return Usage();
    bool sheet = std::strcmp(argv[1], "--contact-sheet") == 0;
    if ((sheet && (argc < 3 || argc > 4)) || (!sheet && argc != 2)) return Usage();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!StartLettering()) return 1;
    bool ok;
    if (!sheet) {
        ok = WriteSet(argv[1]);
    } else if (argc == 4) {
        ok = WriteContactSheet(argv[3], argv[2]);
    } else {
        std::string tmpl = (std::filesystem::temp_directory_path() / "standin-assets-XXXXXX").string();
        char* dir = mkdtemp(tmpl.data());
        if (!dir) {
            std::fprintf(stderr, "standin-assets: cannot make a temporary folder\n");
            EndLettering();
            return 1;
        }
        ok = WriteSet(dir) && WriteContactSheet(dir, argv[2]);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    EndLettering();
    IMG_Quit();
    return ok ? 0 : 1;
}
