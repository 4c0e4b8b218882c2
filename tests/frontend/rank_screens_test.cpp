// The rank screens: the carousel's layout and wrap, the hand-over to the selection screen
// after 40 passes, the cancel back to the title, and the two single-rank screens.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

using RankScreenTest = MenuTest;

// Picture i of the carousel sits at y 260 + 128 * (i - RankCursor), so cursor 1 gives 132, 260,
// 388, 516. Every picture starts at scale 0.8 and alpha 0, and only the cursor's picture aims at
// full size, the rest at 0.4.
TEST_F(RankScreenTest, FirstVisitCentresRankOne) {
    ASSERT_EQ(RankCursor, 1);  // as at start-up
    EnterRankSelect();
    EXPECT_EQ(GameState, 11);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(MenuTimer, 0);
    const double y[4] = {132, 260, 388, 516};
    for (int i = 0; i < 4; i++) {
        const RankPicture& p = RankPictures[i];
        EXPECT_EQ(p.Y, y[i]);
        EXPECT_EQ(p.TargetY, y[i]);
        EXPECT_EQ(p.Scale, 0.8);
        EXPECT_EQ(p.Alpha, 0);
        EXPECT_EQ(p.TargetScale, i == 1 ? 1.0 : 0.4);
        EXPECT_EQ(p.TargetAlpha, 255);
    }

    Pass();
    std::vector<fakekit::Draw> pictures;
    // Only the four rank pictures are kept, in draw order. Other rotated images drawn in the pass
    // are left out.
    for (const auto& d : fakekit::DrawsOf("DrawImageRotatedF"))
        for (int i = 0; i < 4; i++)
            if (d.image == RankImages[i]) pictures.push_back(d);
    ASSERT_EQ(pictures.size(), 4u);
    for (int i = 0; i < 4; i++) {
        // A tenth of the way: alpha 25.5 drawn as 25, scale 0.82 or 0.76.
        ASSERT_EQ(pictures[i].args.size(), 4u);
        EXPECT_EQ(pictures[i].args[0], 320);
        EXPECT_EQ(pictures[i].args[1], y[i]);
        // Scale moves a tenth of the gap: 0.8 + 0.1 * (1.0 - 0.8) = 0.82 for the cursor, and 0.8 +
        // 0.1 * (0.4 - 0.8) = 0.76 for the rest.
        EXPECT_DOUBLE_EQ(pictures[i].args[2], i == 1 ? 0.82 : 0.76);
        EXPECT_EQ(pictures[i].args[3], 0);
        EXPECT_EQ(pictures[i].blendMode, 2);
        EXPECT_EQ(pictures[i].blendParam, 25);
        EXPECT_EQ(pictures[i].transparent, 0);
    }
}

// Up at cursor 0 wraps to 3, and every target keeps the same spacing around it: 260 + 128 * (i -
// 3) gives -124, 4, 132, 260.
TEST_F(RankScreenTest, UpFromTheFirstRankWrapsToTheLast) {
    RankCursor = 0;
    EnterRankSelect();
    Pass({Up});
    EXPECT_EQ(RankCursor, 3);
    EXPECT_TRUE(Requested(SoundSelect));
    const double targetY[4] = {-124, 4, 132, 260};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(RankPictures[i].TargetY, targetY[i]);
        EXPECT_EQ(RankPictures[i].TargetScale, i == 3 ? 1.0 : 0.4);
    }
    Pass({Down});
    EXPECT_EQ(RankCursor, 0);
    // The empty pass releases Down, so the next Down counts as a new press and the cursor goes 3,
    // 0, 1 across the wrap.
    Pass({});
    Pass({Down});
    EXPECT_EQ(RankCursor, 1);
}

// With both down, Shot is taken: sub-state 1 and the OK sound, never the back sound.
TEST_F(RankScreenTest, ShotAndBombTogetherTakeTheShot) {
    EnterRankSelect();
    Pass({Shot, Bomb});
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_TRUE(Requested(SoundOk));
    EXPECT_FALSE(Requested(SoundBack));
}

// Rank stays 0 while the chosen picture leaves. Counting the Shot pass, its target stays at 260
// through 20 passes and jumps to -170 on the 21st. The 41st pass enters state 12, stores Rank 2
// and sets the picture to rise from -34 towards 34.
TEST_F(RankScreenTest, ChosenRankFliesOffAndHandsOverAfterFortyPasses) {
    RankCursor = 2;
    Rank = 0;
    EnterRankSelect();
    Pass({Shot});
    for (int i = 0; i < 4; i++) EXPECT_EQ(RankPictures[i].TargetAlpha, i == 2 ? 255 : 0);
    Passes(19);
    EXPECT_EQ(RankPictures[2].TargetY, 260);
    Pass();
    EXPECT_EQ(RankPictures[2].TargetY, -170);
    Passes(19);
    EXPECT_EQ(GameState, 11);
    EXPECT_EQ(Rank, 0);
    Pass();
    EXPECT_EQ(GameState, 12);
    EXPECT_EQ(Rank, 2);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(RankPictures[2].Y, -34);
    EXPECT_EQ(RankPictures[2].TargetY, 34);
}

// Bomb gives sub-state 2 and fades all four pictures; counting the Bomb pass, the 21st pass
// returns to the title state 10.
TEST_F(RankScreenTest, BombGoesBackToTheTitleAfterTwentyPasses) {
    EnterRankSelect();
    Pass({Bomb});
    EXPECT_EQ(MenuSubState, 2);
    EXPECT_TRUE(Requested(SoundBack));
    for (int i = 0; i < 4; i++) EXPECT_EQ(RankPictures[i].TargetAlpha, 0);
    Passes(19);
    EXPECT_EQ(GameState, 11);
    Pass();
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(MenuSubState, 0);
}

struct SingleRankCase {
    void (*enter)();
    int gameState;
    int rank;
};

TEST_F(RankScreenTest, SingleRankScreensConfirmOrCancel) {
    const SingleRankCase cases[] = {{EnterExtraRank, 13, 4}, {EnterOmniverseRank, 17, 5}};
    for (const SingleRankCase& c : cases) {
        SetUp();
        c.enter();
        EXPECT_EQ(GameState, c.gameState);
        // The single screens use picture 4 (state 13) or picture 5 (state 17), already centred at
        // 260 and aiming at full size.
        const RankPicture& p = RankPictures[c.rank];
        EXPECT_EQ(p.Y, 260);
        EXPECT_EQ(p.TargetY, 260);
        EXPECT_EQ(p.Scale, 0.8);
        EXPECT_EQ(p.Alpha, 0);
        EXPECT_EQ(p.TargetScale, 1.0);
        EXPECT_EQ(p.TargetAlpha, 255);
        Pass({Up});  // no cursor here
        EXPECT_FALSE(Requested(SoundSelect));
        Pass({Shot});
        EXPECT_TRUE(Requested(SoundOk));
        Passes(20);
        // Counting the Shot pass this is the 21st pass, the same moment as on the carousel, but
        // here the target is -160 rather than -170.
        EXPECT_EQ(p.TargetY, -160);
        Passes(19);
        EXPECT_EQ(GameState, c.gameState);
        Pass();
        EXPECT_EQ(GameState, 12);
        EXPECT_EQ(Rank, c.rank);

        SetUp();
        c.enter();
        Pass({Bomb});
        EXPECT_TRUE(Requested(SoundBack));
        EXPECT_EQ(RankPictures[c.rank].TargetAlpha, 0);
        Passes(19);
        EXPECT_EQ(GameState, c.gameState);
        Pass();
        EXPECT_EQ(GameState, 10);
    }
}

// Cancelling the selection screen ends on the 21st pass counting Bomb and rebuilds the carousel
// around the kept cursor 3, with every picture back at alpha 0 and at 260 + 128 * (i - 3).
TEST_F(RankScreenTest, CancelledSelectionReturnsToAFreshCarousel) {
    RankCursor = 3;
    EnterRankSelect();
    Pass({Shot});
    Passes(40);
    ASSERT_EQ(GameState, 12);
    Pass({Bomb});
    Passes(20);
    EXPECT_EQ(GameState, 11);
    EXPECT_EQ(RankCursor, 3);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(RankPictures[i].Alpha, 0);
        EXPECT_EQ(RankPictures[i].Y, 260 + 128 * (i - 3));
    }
}

}  // namespace
