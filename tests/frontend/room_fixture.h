// What the tests of the title rooms share on top of the menu fixture: passes with pad
// buttons down, the texts drawn in the default font, and the progress file as saved.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/loop/main_loop.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace menutest {

class RoomTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        std::remove(ProgressFileName);
        PlayBgm(0, 1);  // the title music, as on the title screen
        fakekit::ClearSoundCalls();
    }

    // One pass with these pad buttons and keyboard keys down.
    int PadPass(int padBits, std::initializer_list<int> keys = {}) {
        fakekit::ClearDraws();
        fakekit::QueueInput(fakekit::InputFrame{std::set<int>(keys), padBits});
        return RunPass();
    }

    // The texts drawn in the kit's default font in this pass, in order.
    static std::vector<fakekit::Draw> PlainTexts() { return fakekit::DrawsOf("DrawFormattedString"); }
    static const fakekit::Draw* FindPlain(const std::string& text) {
        for (const auto& d : fakekit::Draws())
            if (d.op == "DrawFormattedString" && d.text == text) return &d;
        return nullptr;
    }
    // Whether this text was drawn in the default font at (x, y).
    static bool PlainDrawnAt(const std::string& text, double x, double y) {
        for (const auto& d : fakekit::Draws())
            if (d.op == "DrawFormattedString" && d.text == text && d.args == std::vector<double>{x, y})
                return true;
        return false;
    }
    // Where a default-font text was drawn; (-1, -1) when it was not.
    static std::vector<double> PlainAt(const std::string& text) {
        const fakekit::Draw* d = FindPlain(text);
        return d ? d->args : std::vector<double>{-1, -1};
    }
};

// The progress file's values as little-endian 32-bit integers; empty when there is none.
inline std::vector<int> SavedProgress() {
    std::ifstream in(ProgressFileName, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> values;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        values.push_back(int32_t(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 |
                                 uint32_t(bytes[i + 2]) << 16 | uint32_t(bytes[i + 3]) << 24));
    return values;
}

}  // namespace menutest
