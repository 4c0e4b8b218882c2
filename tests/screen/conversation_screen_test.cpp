// Conversations over the real kit with the stand-in asset set: every text measured in the
// conversation font, and a conversation in play photographed into build/screens/.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/run.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "presentation/play_screen.h"
#include "standin_set.h"

namespace {

namespace fs = std::filesystem;

// The kit started once for this file's tests, in the stand-in set's folder (the game reads
// its files by relative paths), with every picture and font loaded.
class ConversationScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        const std::string& folder = StandinSetFolder();
        if (folder.empty()) return;
        previous = fs::current_path();
        fs::current_path(folder);
        if (InitKit() != 0 || SetDrawTarget(-2) != 0) return;
        LoadAssets(0);
        FillRandomTable();
        InitDefaults();
        ready = true;
    }
    static void TearDownTestSuite() {
        EndKit();
        if (!previous.empty()) fs::current_path(previous);
    }
    void SetUp() override {
        if (!ready) FAIL() << "no stand-in set or no kit";
    }

    static inline bool ready = false;
    static inline fs::path previous;
};

std::vector<const char*> EveryText() {
    std::vector<const char*> texts;
    for (int id = 0; id < StoryConversationCount; ++id) {
        for (int character = 0; character < 3; ++character) {
            const ConversationScript* script = FindConversationScript(id, character);
            if (!script) continue;
            for (int k = 0; k < script->Texts->Count; ++k) {
                texts.push_back(script->Texts->Texts[k].Upper);
                texts.push_back(script->Texts->Texts[k].Lower);
            }
        }
    }
    for (const auto& warning : AirWarningTexts) {
        for (const ConversationText& text : warning) {
            texts.push_back(text.Upper);
            texts.push_back(text.Lower);
        }
    }
    return texts;
}

TEST_F(ConversationScreen, EveryTextFitsItsRowInTheConversationFont) {
    // The rows start at x 57 inside the text box centred on screen x 224; the outline reaches
    // one pixel further, and the row may go as far right as it starts from the centre.
    const int font = FontHandles[13];
    ASSERT_GT(font, 0);
    int widest = 0;
    for (const char* text : EveryText()) {
        int width = MeasureFormattedStringWithFont(font, "%s", text);
        widest = std::max(widest, width);
        EXPECT_LE(57 + width + 1, 224 + (224 - 57)) << text;
    }
    EXPECT_GT(widest, 16 * 15);  // the measure is real: some rows are long
}

void SaveScreen(const std::string& name) {
    std::vector<unsigned> pixels(640 * 480);
    ASSERT_EQ(0, ReadBackScreenPixels(pixels.data()));
    const char* build = std::getenv("GAME_BUILD_DIR");
    fs::path dir = fs::path(build ? build : ".") / "screens";
    fs::create_directories(dir);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 640, 480, 32, 640 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(0, IMG_SavePNG(surface, (dir / name).c_str()));
    SDL_FreeSurface(surface);
}

int LitPixels(int x1, int y1, int x2, int y2) {
    std::vector<unsigned> pixels(640 * 480);
    EXPECT_EQ(0, ReadBackScreenPixels(pixels.data()));
    int lit = 0;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) lit += (pixels[y * 640 + x] & 0xFFFFFF) != 0;
    }
    return lit;
}

// One drawn play frame, with the boss flying toward its target as its entrance would.
void PlayFrame() {
    if (Enemy* boss = BossEnemy(); boss && boss->State == 1) {
        boss->X += (boss->RealArg[0] - boss->X) / 20;
        boss->Y += (boss->RealArg[1] - boss->Y) / 20;
    }
    ClearDrawTarget();
    DrawPlayScreen();
}

// What Shot does to a waiting line.
void Advance() {
    ConversationLine += 1;
    Conversation.LineFrames = 0;
}

TEST_F(ConversationScreen, TheStageZeroOpeningInPlay) {
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(character);
        PlayerCharacter = character;
        Weapon = 0;
        Rank = 1;
        GameState = 100;
        StartGame(0);
        StagePart = 3;
        const ConversationScript* script = FindConversationScript(0, character);
        ASSERT_NE(script, nullptr);
        // The line after the one that starts the name card: both portraits are on, the boss
        // speaks, and the card fades in.
        int cardLine = 0;
        while (!(script->Lines[cardLine].Flags & TalkNameCard)) ++cardLine;
        StartConversation(0);
        for (int frames = 0; ConversationLine <= cardLine + 1 && frames < 400; ++frames) {
            PlayFrame();
            if (Conversation.Wait == 0) Advance();
        }
        ASSERT_EQ(ConversationLine, cardLine + 2);
        for (int k = 0; k < 40; ++k) PlayFrame();
        ASSERT_NE(ConversationLine, 0);
        ASSERT_GT(BossTitleAlpha, 200);
        SaveScreen("conversation_0_" + std::to_string(character) + ".png");

        // Text on the rows, both portraits and the name card are on the screen.
        EXPECT_GT(LitPixels(57, 374, 391, 412), 300);
        EXPECT_GT(LitPixels(32, 200, 150, 460), 2000);
        EXPECT_GT(LitPixels(300, 200, 416, 460), 2000);
    }
}

}  // namespace
