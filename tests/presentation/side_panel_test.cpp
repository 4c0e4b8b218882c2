// The frame, the side panel texts and pictures, the gauges and the boss marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

// Helpers that filter the fake kit's draw log by text position or by image handle.
class SidePanel : public drawtest::DrawTest {
protected:
    // The match is on exact double positions, so a text drawn even a fraction off its place is not
    // found.
    std::vector<Draw> TextsAt(double x, double y) {
        std::vector<Draw> out;
        for (const Draw& d : fakekit::DrawsOf("DrawStringWithFont"))
            if (d.args[0] == x && d.args[1] == y) out.push_back(d);
        return out;
    }
    std::string TextAt(double x, double y) {
        auto texts = TextsAt(x, y);
        // A count in angle brackets, for none or several texts, makes a failing comparison show
        // what was found.
        return texts.size() == 1 ? texts[0].text : "<" + std::to_string(texts.size()) + " texts>";
    }
    std::vector<Draw> ImagesOf(int image) {
        std::vector<Draw> out;
        for (const Draw& d : fakekit::Draws())
            if (d.image == image && d.op != "DrawStringWithFont") out.push_back(d);
        return out;
    }
};

TEST_F(SidePanel, TheScoreShowsNineDigits) {
    // 1234 is zero-padded to nine digits at (506, 59).
    Player.Score = 1234;
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 59), "000001234");
    Draw score = TextsAt(506, 59)[0];
    EXPECT_EQ(score.image, FontHandles[6]);
    EXPECT_EQ(score.colour, ColorFromRgb(240, 240, 240));
}

TEST_F(SidePanel, TheHighScoreLineShowsTheLargerOfTheStoredScoreAndTheScore) {
    Rank = 1;
    PlayerCharacter = 2;
    Weapon = 1;
    // This is the stored score for the selected rank, character and weapon. While the run's score
    // is below it, the line shows the stored value. Once the score passes it, both lines show the
    // score.
    HiScore[1][2][1] = 10000000;
    Player.Score = 1234;
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 38), "010000000");
    Player.Score = 10000001;
    fakekit::ClearDraws();
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 38), "010000001");
    EXPECT_EQ(TextAt(506, 59), "010000001");
}

TEST_F(SidePanel, AtRank5TheHighScoreIsTheCardsOwn) {
    Rank = 5;
    // At rank 5 the stored card score follows the boss's spell number. Card 155 reads slot 2 and
    // card 156 reads slot 3 of the `[0][0]` row.
    CardHiScore[0][0][2] = 555;
    CardHiScore[0][0][3] = 7777;
    BossState.SpellNumber = 155;
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 38), "000000555");
    BossState.SpellNumber = 156;
    fakekit::ClearDraws();
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 38), "000007777");
    // A card number outside the Omniverse cards has no stored score.
    BossState.SpellNumber = 10;
    fakekit::ClearDraws();
    DrawSidePanel();
    EXPECT_EQ(TextAt(506, 38), "000000000");
}

TEST_F(SidePanel, PowerReadsAsWholeAndHundredths) {
    const struct {
        int power;
        const char* whole;
        const char* rest;
    } cases[] = {{325, "3.", "25"}, {400, "4.", "00"}, {5, "0.", "05"}};
    for (const auto& c : cases) {
        Player.Power = c.power;
        fakekit::ClearDraws();
        DrawSidePanel();
        EXPECT_EQ(TextAt(508, 157), c.whole) << c.power;
        EXPECT_EQ(TextAt(530, 160), c.rest) << c.power;
        EXPECT_EQ(TextsAt(530, 160).at(0).image, FontHandles[7]);
    }
}

TEST_F(SidePanel, GrazeLivesAndBombs) {
    Player.Graze = 321;
    Player.Lives = 3;
    Player.Bombs = 2;
    DrawSidePanel();
    EXPECT_EQ(TextAt(508, 190), "321");
    // One star per life and one per bomb. The third life star sits at (532, 98), and the second
    // bomb star at (520, 130).
    auto lives = ImagesOf(LifeStarImage);
    ASSERT_EQ(lives.size(), 3u);
    EXPECT_EQ(lives[2].args, (std::vector<double>{532, 98}));
    EXPECT_EQ(lives[2].transparent, 1);
    auto bombs = ImagesOf(BombStarImage);
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_EQ(bombs[1].args, (std::vector<double>{520, 130}));
}

TEST_F(SidePanel, TheDifficultyNameHasItsOwnPlaceAndColours) {
    const struct {
        int rank;
        const char* text;
        int x;
        KitColor colour, edge;
    } cases[] = {
        {0, "EASY", 505, ColorFromRgb(240, 240, 240), ColorFromRgb(32, 196, 32)},
        {1, "NORMAL", 490, ColorFromRgb(240, 240, 240), ColorFromRgb(32, 128, 128)},
        {2, "HARD", 505, ColorFromRgb(240, 240, 240), ColorFromRgb(32, 32, 196)},
        {3, "LUNATIC", 485, ColorFromRgb(240, 240, 240), ColorFromRgb(140, 32, 140)},
        {4, "EXTRA", 500, ColorFromRgb(16, 16, 16), ColorFromRgb(240, 240, 240)},
        {5, "OMNIVERSE", 470, ColorFromRgb(240, 240, 240), ColorFromRgb(32, 32, 32)},
    };
    for (const auto& c : cases) {
        Rank = c.rank;
        fakekit::ClearDraws();
        DrawSidePanel();
        auto name = TextsAt(c.x, 13);
        ASSERT_EQ(name.size(), 1u) << c.rank;
        EXPECT_EQ(name[0].text, c.text);
        EXPECT_EQ(name[0].colour, c.colour);
        EXPECT_EQ(name[0].edgeColour, c.edge);
        EXPECT_EQ(name[0].image, FontHandles[8]);
    }
}

TEST_F(SidePanel, TheGaugesRunDownTheLeftStrip) {
    // Each gauge picture is drawn exactly once, transparent, at x 1. The y is fixed per picture,
    // as listed below.
    Player.Oxygen = 100;
    Player.Hydrogen = 40;
    DrawSidePanel();
    const struct {
        int image, y;
    } cases[] = {{GaugeImages[0], 110}, {GaugeImages[2], 150}, {GaugeImages[1], 74},
                 {GaugeImages[3], 494}};
    for (const auto& c : cases) {
        auto gauge = ImagesOf(c.image);
        ASSERT_EQ(gauge.size(), 1u);
        EXPECT_EQ(gauge[0].args, (std::vector<double>{1, double(c.y)}));
        EXPECT_EQ(gauge[0].transparent, 1);
    }
}

// `DrawBoard` draws the four frame pieces first, opaque. The side panel follows, with its first
// text being the zero-padded zero score.
TEST_F(SidePanel, TheBoardDrawsTheFramesOpaqueThenThePanel) {
    DrawBoard();
    auto draws = fakekit::Draws();
    ASSERT_GE(draws.size(), 5u);
    const struct {
        int image, x, y;
    } frames[] = {{BoardFrameImages[0], 0, 0}, {BoardFrameImages[1], 32, 0},
                  {BoardFrameImages[2], 32, 464}, {BoardFrameImages[3], 416, 0}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(draws[i].image, frames[i].image);
        EXPECT_EQ(draws[i].args, (std::vector<double>{double(frames[i].x), double(frames[i].y)}));
        EXPECT_EQ(draws[i].transparent, 0);
    }
    EXPECT_EQ(draws[4].text, "000000000");
}

TEST_F(SidePanel, TheBossMarkerFollowsTheBossInsideTheField) {
    BossState.BossPresent = 1;
    BossState.BossMarkerOn = 1;
    BossState.BossSlot = 4;
    const struct {
        double x;
        bool shown;
    } cases[] = {{100.9, true}, {0, false}, {384, false}, {383.5, true}, {-3, false}};
    for (const auto& c : cases) {
        Enemies[4].X = c.x;
        fakekit::ClearDraws();
        DrawBoard();
        auto marker = ImagesOf(BossMarkerImage);
        ASSERT_EQ(marker.size(), c.shown ? 1u : 0u) << c.x;
        if (c.shown) {
            EXPECT_EQ(marker[0].op, "DrawImageRotated");
            EXPECT_EQ(marker[0].args, (std::vector<double>{double(int(c.x) + 32), 472, 1.0, 0.0}));
        }
    }
    Enemies[4].X = 100;
    // Turning the marker off, or having no boss slot (-1), hides it even with a boss present.
    BossState.BossMarkerOn = 0;
    fakekit::ClearDraws();
    DrawBoard();
    EXPECT_TRUE(ImagesOf(BossMarkerImage).empty());
    BossState.BossMarkerOn = 1;
    BossState.BossSlot = -1;
    fakekit::ClearDraws();
    DrawBoard();
    EXPECT_TRUE(ImagesOf(BossMarkerImage).empty());
}

}  // namespace
