// The bytes of files made by hand: numbers packed into and read out of them least or most
// significant byte first, and whole files written and read. Written once for the makers of
// bad files (bad_*_files) and the kit's tests; plain C++, no test framework, no kit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace badfiles {

// The low `bytes` bytes of the value appended, least significant first (little-endian) or
// most significant first (big-endian).
void PutLe(std::string& out, uint64_t value, int bytes);
void PutBe(std::string& out, uint64_t value, int bytes);
// The same bytes on their own.
std::string LeBytes(uint64_t value, int bytes);
std::string BeBytes(uint64_t value, int bytes);
// The little-endian number of `bytes` bytes at `at`, read, or written over what is there.
uint64_t ReadLe(const std::string& s, size_t at, int bytes);
void SetLe(std::string& s, size_t at, uint64_t value, int bytes);

// Writes the bytes as the whole file, or reads the whole file; false, said on stderr with the
// file's name, when it cannot.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool ReadFileBytes(const std::string& path, std::string* bytes);

}  // namespace badfiles
