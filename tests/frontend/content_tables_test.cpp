// The texts of the selection screen: every index outside a table reads "error", every text
// fits its row, and a weapon's bomb is named as its banner names it in play.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "frontend/menus.h"
#include "support/world.h"

namespace {

// Width of a text in a Japanese face of the given pixel size: full width for every
// character outside ASCII, half width for ASCII.
int FaceWidth(const std::string& text, int size) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += lead < 0x80 ? size / 2 : size;
        i += length;
    }
    return width;
}

TEST(ContentTablesTest, IndexesOutsideTheTablesReadError) {
    EXPECT_STREQ(PlayerSelectText(-1, 0, 0), "error");
    EXPECT_STREQ(PlayerSelectText(3, 0, 0), "error");
    EXPECT_STREQ(PlayerSelectText(0, -1, 0), "error");
    EXPECT_STREQ(PlayerSelectText(0, 6, 0), "error");
    EXPECT_STREQ(PlayerSelectText(0, 2, 3), "error");
    EXPECT_STREQ(PlayerSelectText(0, 1, -1), "error");
    EXPECT_STRNE(PlayerSelectText(0, 4, 9), "error");  // the line is not read for kinds 3..5
    EXPECT_STREQ(PlayerSelectText(1, 3, -5), PlayerSelectText(1, 3, 0));
    EXPECT_STREQ(StageName(-1), "error");
    EXPECT_STREQ(StageName(6), "error");
    EXPECT_STREQ(BossName(-1), "error");
    EXPECT_STREQ(BossName(8), "error");
}

TEST(ContentTablesTest, StageRowsAreNamedInOrder) {
    const char* names[6] = {"stage1", "stage2", "stage3", "stage4", "stage5", "stage6"};
    for (int i = 0; i < 6; i++) EXPECT_STREQ(StageName(i), names[i]);
}

TEST(ContentTablesTest, OpponentsAreTheBossesOfTheStory) {
    const char* names[8] = {"波間ゆらら", "雫井ときわ", "カジカ",     "堰守ミナト",
                            "水鏡うつろ", "沫島そら",   "澪標かがり", "氷室リッカ"};
    for (int i = 0; i < 8; i++) EXPECT_STREQ(BossName(i), names[i]);
}

TEST(ContentTablesTest, EveryTextFitsItsRow) {
    for (int c = 0; c < 3; c++) {
        // The name is centred on x 320 in the 36-pixel face.
        EXPECT_LE(FaceWidth(PlayerSelectText(c, 3, 0), 36), 600) << c;
        // The ability lines start at x 192 in the 16-pixel face.
        for (int kind : {4, 5}) EXPECT_LE(192 + FaceWidth(PlayerSelectText(c, kind, 0), 16), 640);
        for (int w = 0; w < 3; w++) {
            // The weapon rows start at x 250: the equipment in the 36-pixel face, the shot
            // and bomb in the 16-pixel one.
            EXPECT_LE(250 + FaceWidth(PlayerSelectText(c, w, 0), 36), 640) << c << w;
            EXPECT_LE(250 + FaceWidth(PlayerSelectText(c, w, 1), 16), 640) << c << w;
            EXPECT_LE(250 + FaceWidth(PlayerSelectText(c, w, 2), 16), 640) << c << w;
            for (int line = 0; line < 3; line++)
                EXPECT_GT(std::string(PlayerSelectText(c, w, line)).size(), 0u);
        }
    }
    // The opponents are centred on x 400 in the 28-pixel face, over the list's bands.
    for (int i = 0; i < 8; i++) EXPECT_LE(FaceWidth(BossName(i), 28), 2 * (640 - 400)) << i;
}

TEST(ContentTablesTest, BombIsNamedAsItsBannerNamesIt) {
    for (int c = 0; c < 3; c++) {
        for (int w = 0; w < 3; w++) {
            ResetWorld();
            PlayerCharacter = c;
            Weapon = w;
            StartGame(0);
            EXPECT_STREQ(PlayerSelectText(c, w, 2), Player.BombName) << c << w;
        }
    }
}

}  // namespace
