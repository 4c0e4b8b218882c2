// The caption lines: each screen's hint and title, the fan-work caption in the corner and
// the maker's web address.
#include "core/assets.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

namespace {

// Half-transparent white text in the kit's default font.
void DrawFaintText(int x, int y, const char* text) {
    SetBlendMode(1, 128);
    DrawFormattedString(x, y, ColorFromRgb(255, 255, 255), "%s", text);
    SetBlendMode(0, 255);
}

}  // namespace

void DrawMenuCaption(const char* hint, const char* title) {
    // Added on top of the screen: the big dark-red title glows dimly under the green hint.
    SetBlendMode(2, 255);
    DrawStringWithFont(20, 30, hint, ColorFromRgb(0, 255, 0), FontHandles[2], 0, 0);
    DrawStringWithFont(10, 10, title, ColorFromRgb(96, 0, 0), FontHandles[1], 0, 0);
    SetBlendMode(0, 255);
}

void DrawTitleCaption(int x, int y) { DrawFaintText(x, y, "朧谷二次創作"); }

void DrawWebAddressCaption(int x, int y) {
    DrawFaintText(x, y, "http://example.com/ob_sorimbado/top.html");
}
