// The hostile sets script's files and its listener (tests/play/hostile_sets_run.sh). Each file
// is written by the makers the kit's tests use (tests/platform/bad_*_files.h), so that the
// game meets the same bytes as the kit's tests do.
//
// Usage: hostile-files <kind> <path> [<argument>]   writes one file of that kind (below), or
//                                                   edits it (claim-size, long-comment-png)
//        hostile-files listen <port file> <requests file>
//
// The listener takes connections on a free port of 127.0.0.1, which it writes to the port file
// once it listens; for each connection it appends a line to the requests file: the first line
// the other end sent at once (an HTTP request's "GET /seg.ts HTTP/1.1"), or "(nothing said)". A file
// that names the port makes the game reach for it only if the game opens what a file names.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bad_file_bytes.h"
#include "bad_movie_files.h"
#include "bad_picture_files.h"
#include "bad_sound_files.h"

namespace {

// ---- Music ----

// The title music with an ID3v2.4 tag of a few bytes whose title frame declares 65,536 bytes
// of UTF-16 text.
bool OversizedTitleMp3(const std::string& path, const char*) {
    return badfiles::WriteFileBytes(path, badsound::Mp3WithOversizedTitle(65536, 4.0));
}

// ---- Sound effects: the hostile WAV files (badsound::HostileWaves), each by its name there ----

// ---- Pictures ----

// A true 64 x 64 PNG whose compressed data goes on after its last row with a GiB of zeros
// (about 1 MB of file).
bool ZerosAfterRowsPng(const std::string& path, const char*) {
    return badpictures::WritePngWithTrailingZeros(path, badpictures::GradientPicture(64), 1LL << 30,
                                                  size_t(1) << 16) > 0;
}

// A PNG (the stand-in set's, copied to the path first) given a comment chunk of 90 MiB after
// its header, or after its image data when the argument is "after-image-data": still a true
// picture, of about 90 MiB.
bool LongCommentPng(const std::string& path, const char* where) {
    bool after = where && std::strcmp(where, "after-image-data") == 0;
    if (where && !after) return false;
    return badpictures::AddPngComment(path, size_t(90) << 20, after);
}

// ---- Movies ----

// An HLS playlist whose one segment is at http://127.0.0.1:<port>/seg.ts.
bool HlsPlaylist(const std::string& path, const char* port) {
    return port && badmovies::WriteHlsPlaylist(path, std::atoi(port));
}
// An ffconcat list naming the file given (a bare name: beside the list).
bool ConcatList(const std::string& path, const char* named) {
    return named && badmovies::WriteConcatList(path, named);
}
// A QuickTime file of a few hundred bytes: one JPEG track declaring 40 million samples.
bool QuickTimeSampleFlood(const std::string& path, const char*) {
    return badmovies::WriteQuickTimeSampleFlood(path, 40000000);
}
// A Windows Media movie too dense to play: 100,000 frames of 640 x 480 at 1000 frames a
// second, one key frame, at the start, each frame showing its number (134 MB, written in
// seconds): a frame costs its decoder about a third of a millisecond, so the 17 frames due in
// each of the game's frames would cost it about 6 ms, every frame, were they all decoded.
bool DenseMovie(const std::string& path, const char*) {
    return badmovies::WriteDenseMovie(path, 640, 480, 1000, 100000, 100000);
}
// A Windows Media movie (the stand-in set's, copied to the path first) whose header is made to
// claim the size given as WxH.
bool ClaimSize(const std::string& path, const char* size) {
    unsigned w = 0, h = 0;
    return size && std::sscanf(size, "%ux%u", &w, &h) == 2 &&
           badmovies::ClaimAsfPictureSize(path, w, h);
}
// A motion JPEG stream of one 640 x 480 picture, then zeros up to a GiB (sparse).
bool SparseMjpeg(const std::string& path, const char*) {
    return badmovies::WriteSparseMjpeg(path, 640, 480, 1LL << 30);
}

const struct Kind {
    const char* name;
    bool (*write)(const std::string& path, const char* argument);
} Kinds[] = {
    {"oversized-title-mp3", OversizedTitleMp3},
    {"zeros-after-rows-png", ZerosAfterRowsPng},
    {"long-comment-png", LongCommentPng},
    {"hls-playlist", HlsPlaylist},
    {"concat-list", ConcatList},
    {"quicktime-sample-flood", QuickTimeSampleFlood},
    {"dense-movie", DenseMovie},
    {"sparse-mjpeg", SparseMjpeg},
    {"claim-size", ClaimSize},
};

// ---- The listener ----

int Listen(const char* portFile, const char* requestsFile) {
    int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (server < 0 || bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 16) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("hostile-files: cannot listen on 127.0.0.1");
        return 1;
    }
    // Written whole under another name first, so that the script never reads half a port.
    std::string written = std::string(portFile) + ".new";
    if (!badfiles::WriteFileBytes(written, std::to_string(ntohs(address.sin_port)) + "\n") ||
        std::rename(written.c_str(), portFile) != 0) {
        std::perror("hostile-files: cannot write the port");
        return 1;
    }
    for (;;) {
        int connection = accept(server, nullptr, nullptr);
        if (connection < 0) continue;
        // What the other end says at once (within a quarter of a second), up to its first line.
        std::string said;
        char buffer[256];
        pollfd wait{connection, POLLIN, 0};
        while (said.find('\n') == std::string::npos && said.size() < 512 && poll(&wait, 1, 250) > 0) {
            ssize_t got = read(connection, buffer, sizeof buffer);
            if (got <= 0) break;
            said.append(buffer, size_t(got));
        }
        close(connection);
        said = said.substr(0, said.find_first_of("\r\n"));
        if (said.empty()) said = "(nothing said)";
        if (std::FILE* requests = std::fopen(requestsFile, "a")) {
            std::fprintf(requests, "%s\n", said.c_str());
            std::fclose(requests);
        }
    }
}

int CannotWrite(const char* path, const char* kind) {
    std::fprintf(stderr, "hostile-files: cannot write %s as %s\n", path, kind);
    return 1;
}

int Usage() {
    std::fprintf(stderr, "usage: hostile-files <kind> <path> [<argument>]\n"
                         "       hostile-files listen <port file> <requests file>\nkinds:");
    for (const Kind& kind : Kinds) std::fprintf(stderr, " %s", kind.name);
    for (const badsound::HostileWave& wave : badsound::HostileWaves)
        std::fprintf(stderr, " %s", wave.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    if (std::strcmp(argv[1], "listen") == 0) return argc == 4 ? Listen(argv[2], argv[3]) : Usage();
    for (const Kind& kind : Kinds) {
        if (std::strcmp(argv[1], kind.name) != 0) continue;
        if (kind.write(argv[2], argc == 4 ? argv[3] : nullptr)) return 0;
        return CannotWrite(argv[2], kind.name);
    }
    for (const badsound::HostileWave& wave : badsound::HostileWaves) {
        if (std::strcmp(argv[1], wave.name) != 0) continue;
        return badsound::WriteWave(argv[2], wave.shape) ? 0 : CannotWrite(argv[2], wave.name);
    }
    return Usage();
}
