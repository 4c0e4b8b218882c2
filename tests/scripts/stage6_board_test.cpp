// Card 138's board: ReversiFlip against boards worked by hand, the board's set-up, its
// scroll and the rows that enter at the top, the player's moves and the grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/scripts.h"
#include "scripts/stage6_boss.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

// Boards are drawn as 12 rows of 8 characters: '.' empty, 'o' white, 'x' black.
using Picture = std::vector<std::string>;

void SetBoard(const Picture& rows) {
    for (int r = 0; r < BoardRows; ++r)
        for (int c = 0; c < BoardColumns; ++c) {
            char ch = r < static_cast<int>(rows.size()) ? rows[r][c] : '.';
            SetBoardCellState(c, r, ch == 'o' ? 1 : (ch == 'x' ? -1 : 0));
        }
}

Picture Board() {
    Picture rows;
    for (int r = 0; r < BoardRows; ++r) {
        std::string row;
        for (int c = 0; c < BoardColumns; ++c) {
            int s = BoardCellState(c, r);
            row += s == 1 ? 'o' : (s == -1 ? 'x' : '.');
        }
        rows.push_back(row);
    }
    return rows;
}

Picture Padded(Picture rows) {
    while (static_cast<int>(rows.size()) < BoardRows) rows.push_back("........");
    return rows;
}

class Stage6Board : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 6;
        StagePart = 3;
        Rank = 4;
        PlayerCharacter = 1;
        // Draw n of RandInt(7) names column n mod 8.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = (i % 8) * 1250 + 1;
        Enemy& boss = Enemies[SpawnBoss(7)];
        boss.X = 192;
        boss.Y = 80;
    }
    void TearDown() override { ResetWorld(); }

    static void CallAt(int t) {
        BossPhase = 11;
        StageFrame = t;
        Stage6Boss();
    }
};

}  // namespace

TEST_F(Stage6Board, ReversiFlipTurnsClosedRunsInAllEightDirections) {
    SetBoard({
        "o..o..o.",
        ".x.x.x..",
        "..xxx...",
        "oxx.xxxo",
        "..xxx...",
        ".x.x.x..",
        "o..o..o.",
    });
    ReversiFlip(3, 3);
    EXPECT_EQ(Board(), Padded({
                           "o..o..o.",
                           ".o.o.o..",
                           "..ooo...",
                           "oooooooo",
                           "..ooo...",
                           ".o.o.o..",
                           "o..o..o.",
                       }));
}

TEST_F(Stage6Board, RunsThatMeetAnEdgeOrAGapOrNoWhiteStayBlack) {
    const Picture start = {
        "xxx.xxxx",
        "........",
        "...x....",
        "...x....",
        "........",
        "...o....",
    };
    SetBoard(start);
    ReversiFlip(3, 0);
    // Left and right runs reach the edge; the run down ends at a gap before the white disc.
    Picture expected = start;
    expected[0][3] = 'o';
    EXPECT_EQ(Board(), Padded(expected));
}

TEST_F(Stage6Board, AnOccupiedCellTakesNoDiscAndAWholeRowTurnsWhenClosed) {
    SetBoard({"oxxxxxxo"});
    ReversiFlip(3, 0);
    EXPECT_EQ(Board(), Padded({"oxxxxxxo"}));
    SetBoard({".xxxxxxo"});
    ReversiFlip(0, 0);
    EXPECT_EQ(Board(), Padded({"oooooooo"}));
    SetBoard({});
    ReversiFlip(7, 11);  // the bottom corner: only the disc itself
    EXPECT_EQ(BoardCellState(7, 11), 1);
    ReversiFlip(8, 0);
    ReversiFlip(-1, 3);
    ReversiFlip(0, 12);
}

TEST_F(Stage6Board, DiagonalRaysStopAtTheFirstEdge) {
    SetBoard({
        "......o.",
        ".....x..",
        "....x...",
        "........",
    });
    ReversiFlip(3, 3);
    EXPECT_EQ(BoardCellState(4, 2), 1);
    EXPECT_EQ(BoardCellState(5, 1), 1);
    SetBoard({
        ".......x",
        "......x.",
        ".....x..",
    });
    ReversiFlip(4, 3);
    EXPECT_EQ(BoardCellState(5, 2), -1);
}

TEST_F(Stage6Board, SetUpWritesTheWholeBoardOffTheFieldAndTheCardBeginsAtFrame240) {
    Bullets[13] = Bullet{};
    Bullets[13].State = 1;
    Bullets[13].Kind = 5;
    Bullets[13].IntArg[9] = -1;
    CallAt(1);
    EXPECT_EQ(Enemies[0].Pattern, 17);
    CallAt(100);
    EXPECT_DOUBLE_EQ(BoardScroll(), -48);
    int cells = 0, covers = 0;
    for (int r = 0; r < BoardRows; ++r)
        for (int c = 0; c < BoardColumns; ++c) {
            const Bullet& cell = Bullets[10 * r + c];
            const Bullet& cover = Bullets[200 + 10 * r + c];
            cells += cell.State == 1 && cell.Kind == 27 && cell.Pattern == 154 &&
                     cell.NoCollision == 0 && cell.IntArg[0] == c && cell.IntArg[1] == r &&
                     cell.IntArg[9] == 0 && cell.X == 48 * c - 2976 && cell.Y == -24 + 48 * r;
            covers += cover.State == 1 && cover.Kind == 28 && cover.Pattern == 155 &&
                      cover.NoCollision == 1 && cover.Red == 254 && cover.CancelProof == 1;
        }
    EXPECT_EQ(cells, 96);
    EXPECT_EQ(covers, 96);
    EXPECT_EQ(Bullets[8].State, 0);
    CallAt(240);
    EXPECT_EQ(BossState.SpellNumber, 138);
    EXPECT_DOUBLE_EQ(Enemies[0].RealArg[0], 614);
    EXPECT_DOUBLE_EQ(Enemies[0].RealArg[2], 60);
}

TEST_F(Stage6Board, BoardScrollsARowAMinuteOfFramesAndFeedsTheTopRow) {
    CallAt(100);
    int t = 320;
    while (PatternArgInt[2] == 0 && t < 400) CallAt(t++);
    EXPECT_GE(t - 320, 60);
    EXPECT_LE(t - 320, 61);
    // The 60th addition of 0.8 may fall a hair short of 0; the feed then comes one frame
    // later and the scroll keeps the extra step.
    EXPECT_NEAR(BoardScroll(), t - 320 == 60 ? -48 : -47.2, 1e-9);
    // Feed 1: three white discs, then three black, in the columns the draws name.
    EXPECT_EQ(Board()[0], ".oooxxx.");
    EXPECT_EQ(RandomIndex, 6);
}

TEST_F(Stage6Board, FeedDrawsAgainUntilTheTopRowCellIsEmpty) {
    CallAt(100);
    // Column 0 is full of black discs further down; the top row stays open.
    SetBoard({"xxxx....", "x.......", "x.......", "x.......", "x.......", "x.......",
              "x.......", "x......."});
    PatternArgInt[2] = 3;  // the next feed is number 4: the whole row
    BoardScroll() = -0.5;
    RandomIndex = 3;       // the next draws name columns 4, 5, 6, 7, 0, 1, ...
    CallAt(321);
    EXPECT_EQ(Board()[0], "xxxxxxxx");
    EXPECT_EQ(Board()[1], "xxxx....");
    EXPECT_EQ(Board()[8], "x.......");
    EXPECT_EQ(RandomIndex, 3 + 8);
}

TEST_F(Stage6Board, FeedsCycleThroughTheirSixRows) {
    CallAt(100);
    const char* tops[6] = {"ooo.xxx.", "ooo.xxx.", "xxx.....", "........", "xxxxxxxx",
                           "ooo.xxx."};
    for (int n = 0; n < 6; ++n) {
        SetBoard({});
        PatternArgInt[2] = n - 1 + 6;  // the feed numbers 6..11 come back to 0..5
        BoardScroll() = -0.5;
        RandomIndex = 0;
        CallAt(321);
        std::string top = Board()[0];
        int whites = 0, blacks = 0;
        for (char ch : top) whites += ch == 'o', blacks += ch == 'x';
        int wantWhite = 0, wantBlack = 0;
        for (char ch : std::string(tops[n])) wantWhite += ch == 'o', wantBlack += ch == 'x';
        EXPECT_EQ(whites, wantWhite) << n;
        EXPECT_EQ(blacks, wantBlack) << n;
    }
}

TEST_F(Stage6Board, EveryThreeSecondsThePlayersCellTurnsWhite) {
    CallAt(100);
    SetBoard({});
    BoardScroll() = -20;
    Player.X = 100;
    Player.Y = 600;  // below the board: the bottom row
    CallAt(400);     // 400 mod 180 = 40; the scroll is now -19.2
    EXPECT_EQ(BoardCellState(2, 11), 1);
    EXPECT_EQ(BoardCellState(2, 10), 0);
    EXPECT_EQ(SoundRequest[SoundSwitch], 1);
    SetBoardCellState(2, 9, -1);
    SetBoardCellState(2, 8, 1);
    Player.Y = 471.6;  // (471.6 + 18.4) / 48 is row 10
    CallAt(580);
    EXPECT_EQ(BoardCellState(2, 10), 1);
    EXPECT_EQ(BoardCellState(2, 9), 1);
    CallAt(540);  // 540 mod 180 = 0: the warning marker at the player
    bool marker = false;
    for (const Effect& e : Effects) marker |= e.State != 0 && e.Type == 13;
    EXPECT_TRUE(marker);
}

TEST_F(Stage6Board, GridGrowsFromFrame140) {
    CallAt(100);
    fakekit::ClearDraws();
    CallAt(139);
    EXPECT_TRUE(fakekit::DrawsOf("DrawLineShape").empty());
    CallAt(140);
    auto lines = fakekit::DrawsOf("DrawLineShape");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0].args[0], 80);
    EXPECT_EQ(lines[0].args[3], 16);
    EXPECT_EQ(lines[0].colour, 16777215u);
    EXPECT_EQ(lines[8].args[1], static_cast<int>(16 - 48 + 48));
    EXPECT_EQ(PatternArgInt[0], 4);
    EXPECT_EQ(PatternArgInt[1], 4);
    PatternArgInt[0] = 449;
    PatternArgInt[1] = 384;
    CallAt(141);
    EXPECT_EQ(PatternArgInt[0], 449);
    EXPECT_EQ(PatternArgInt[1], 388);
}

TEST_F(Stage6Board, BossComesBackAndFiresFourFansEverySecondFromFrame1000) {
    CallAt(1000);  // 1000 is not a multiple of 60
    for (int i = 1000; i < 2000; ++i) EXPECT_EQ(Bullets[i].State, 0);
    CallAt(1020);
    int fans = 0;
    for (int i = 1000; i < 2000; ++i) fans += Bullets[i].State != 0 && Bullets[i].Kind == 12;
    EXPECT_EQ(fans, 36);
    CallAt(1050);
    int again = 0;
    for (int i = 1000; i < 2000; ++i) again += Bullets[i].State != 0 && Bullets[i].Kind == 12;
    EXPECT_EQ(again, 36);
}
