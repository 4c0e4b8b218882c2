/*
 * Packs numbers into strings byte by byte, reads or overwrites them in place, and writes or reads
 * whole files. ReadLe and SetLe index through std::string::at, so a range past the end throws
 * std::out_of_range rather than growing the string. File failures go through Say, which prints the
 * path and errno's message and returns false for the caller to pass on.
 */
#include "bad_file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace badfiles {
namespace {

bool Say(const std::string& path, const char* what, int error) {
    std::fprintf(stderr, "bad files: cannot %s %s: %s\n", what, path.c_str(), std::strerror(error));
    return false;
}

}  // namespace

// PutLe(out, 0x1234, 2) appends 0x34 then 0x12, while PutBe appends 0x12 then 0x34.
void PutLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; i++) out += char((value >> (8 * i)) & 0xFF);
}

void PutBe(std::string& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; i--) out += char((value >> (8 * i)) & 0xFF);
}

std::string LeBytes(uint64_t value, int bytes) {
    std::string s;
    PutLe(s, value, bytes);
    return s;
}

std::string BeBytes(uint64_t value, int bytes) {
    std::string s;
    PutBe(s, value, bytes);
    return s;
}

uint64_t ReadLe(const std::string& s, size_t at, int bytes) {
    uint64_t value = 0;
    // Starts at the highest byte and shifts each lower one in, so the byte at `at` ends up least
    // significant.
    for (int i = bytes - 1; i >= 0; i--) value = value << 8 | (unsigned char)s.at(at + size_t(i));
    return value;
}

void SetLe(std::string& s, size_t at, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; i++) s.at(at + size_t(i)) = char((value >> (8 * i)) & 0xFF);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Say(path, "write", errno);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // errno is saved before fclose can change it. A close failure replaces it only when the write
    // had succeeded, so the first error is the one reported.
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    return written || Say(path, "write", error);
}

bool ReadFileBytes(const std::string& path, std::string* bytes) {
    bytes->clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return Say(path, "read", errno);
    char buffer[1 << 16];
    // Reads 64 KB at a time until fread returns 0; ferror then tells a read error apart from the
    // end of the file.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes->append(buffer, n);
    bool read = !std::ferror(file);
    int error = errno;
    std::fclose(file);
    return read || Say(path, "read", error);
}

}  // namespace badfiles
