// The memory the asset set may keep. Players bring their own pictures, sounds and movies, and
// each file keeping within the caps of its kind is not enough: a set of large pictures, each
// allowed alone, would still fill the machine. So everything the kit keeps of the set (the
// file bytes a picture holds until its textures are made, its textures and kept pixels, the
// atlas pages, an effect's samples, a movie's frames) is counted against one budget, taken
// from the sizes a file's header declares before it is decoded. A file that would take the
// set past it is refused by name, once, and the game runs on without it, as without a
// missing one.
#include <cstdio>
#include <string>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

Sint64 held = 0;
Sint64 budget = AssetBudgetBytes;

}  // namespace

BudgetShare::~BudgetShare() { GiveBackAll(); }

BudgetShare::BudgetShare(BudgetShare&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = 0; }

BudgetShare& BudgetShare::operator=(BudgetShare&& other) noexcept {
    if (this != &other) {
        GiveBackAll();
        bytes_ = other.bytes_;
        other.bytes_ = 0;
    }
    return *this;
}

bool BudgetShare::Take(Sint64 bytes, const char* kind, const char* path, const char* what) {
    if (bytes <= 0) return true;
    if (bytes <= budget - held) {
        held += bytes;
        bytes_ += bytes;
        return true;
    }
    char line[768];
    std::snprintf(line, sizeof line,
                  "kit: %s \"%s\" (%s, %lld MB) would take the pictures, sounds and movies "
                  "held past their memory budget of %lld MB; not loaded",
                  kind, path, what, (long long)((bytes + (1 << 20) - 1) >> 20),
                  (long long)(budget >> 20));
    SayOnce(line);
    return false;
}

void BudgetShare::GiveBack(Sint64 bytes) {
    if (bytes > bytes_) bytes = bytes_;
    if (bytes <= 0) return;
    bytes_ -= bytes;
    held -= bytes;
}

void BudgetShare::GiveBackAll() { GiveBack(bytes_); }

}  // namespace kit

long long AssetBytesHeld() { return kit::held; }

void SetAssetBudget(long long bytes) {
    kit::budget = bytes < 0 ? kit::AssetBudgetBytes : bytes;
}
