// The music room: the list's cursor and scrolling, the sliding row, the panel naming the
// playing track, Shot starting a track from the top and the way back to the title music.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "frontend/title_rooms.h"
#include "room_fixture.h"

namespace {

using namespace menutest;

// Drives the music room through the menu fixture's passes, entering it afresh on each set-up so
// every case starts with cursor and scroll at 0. Keys move MusicCursor and MusicScrollTop over 17
// tracks, with ten rows on screen. The rows' X positions slide a little each pass. Shot plays a
// track through the music handle, and Bomb counts passes before returning to the title state.
// Sound calls and draws are read back from the fake kit, so a test clears them just before the
// pass it inspects.
class MusicRoomTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        EnterMusicRoom();
    }
    // The Play calls of the music since the last ClearSoundCalls.
    static int MusicPlays(int* fromStart = nullptr) {
        int plays = 0;
        for (const auto& call : fakekit::SoundCalls())
            if (call.op == "Play" && call.sound == BgmHandle) {
                plays++;
                // Each match overwrites *fromStart, so it ends up holding b of the last Play call,
                // where 1 means from the top.
                if (fromStart) *fromStart = call.b;
            }
        return plays;
    }
    static std::string Row(int track) {
        char text[160];
        // Track numbers are shown 1-based. One to nine get two spaces, so "No. 9  " and "No. 10 "
        // start their titles in the same column.
        std::snprintf(text, sizeof text, track + 1 <= 9 ? "No. %d  %s" : "No. %d %s", track + 1,
                      MusicTitle(track));
        return text;
    }
};

TEST_F(MusicRoomTest, EnteringStartsAtTheTopOfTheList) {
    // Every value is set away from its start so the call below must reset each one.
    GameState = 10;
    MusicCursor = 12;
    MusicScrollTop = 5;
    MenuSubState = 1;
    MenuTimer = 9;
    MusicRowX[3] = 60;
    EnterMusicRoom();
    EXPECT_EQ(GameState, 14);
    EXPECT_EQ(MusicCursor, 0);
    EXPECT_EQ(MusicScrollTop, 0);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(MenuTimer, 0);
    // Every row's X goes back to 64, the resting place of an unchosen row.
    for (double x : MusicRowX) EXPECT_EQ(x, 64.0);
}

// One key press from a cursor and scroll top, with the cursor and top it must lead to.
struct ListCase {
    int cursor, top, key;
    int toCursor, toTop;
};

TEST_F(MusicRoomTest, CursorComesRoundAndTheListScrollsByOneRow) {
    // With 17 tracks and ten rows the top runs from 0 to 7. Up from 0 wraps to 16 with top 7, and
    // Down from 16 goes back to 0 and 0. Down from 9 at top 0 leaves the window and pushes the top
    // to 1, while 8 to 9 stays put. Up from 7 at top 7 pulls the top to 6.
    const ListCase cases[] = {
        {0, 0, Up, 16, 7},  {16, 7, Down, 0, 0}, {9, 0, Down, 10, 1}, {8, 0, Down, 9, 0},
        {10, 1, Down, 11, 2}, {7, 7, Up, 6, 6},  {8, 7, Up, 7, 7},    {5, 0, Up, 4, 0},
        {16, 7, Up, 15, 7}, {0, 0, Down, 1, 0},
    };
    for (const ListCase& c : cases) {
        SetUp();
        MusicCursor = c.cursor;
        MusicScrollTop = c.top;
        Pass({c.key});
        EXPECT_EQ(MusicCursor, c.toCursor) << "from " << c.cursor << " key " << c.key;
        EXPECT_EQ(MusicScrollTop, c.toTop) << "from " << c.cursor << " key " << c.key;
        // Every move, wrapping ones included, asks for the select sound.
        EXPECT_TRUE(Requested(SoundSelect));
    }
}

TEST_F(MusicRoomTest, TenRowsAreShownFromTheFirstVisibleOne) {
    Pass({Up});  // to track 16: rows 8..17 shown
    Pass();
    std::vector<fakekit::Draw> rows;
    for (const auto& d : PlainTexts())
        if (d.text.rfind("No. ", 0) == 0) rows.push_back(d);
    // Only the ten rows from the top are drawn.
    ASSERT_EQ(rows.size(), 10u);
    for (int k = 0; k < 10; k++) {
        // Top 7 shows tracks 7 to 16, 20 pixels apart from y 98. The bottom one is chosen and
        // yellow; the rest are grey.
        int track = 7 + k;
        EXPECT_EQ(rows[k].text, Row(track));
        EXPECT_EQ(rows[k].args[1], 98.0 + 20 * k);
        EXPECT_EQ(rows[k].colour, track == 16 ? Rgb(255, 255, 128) : Rgb(128, 128, 128));
    }
    EXPECT_EQ(rows[0].text.substr(0, 7), "No. 8  ");
    EXPECT_EQ(rows[9].text.substr(0, 7), "No. 17 ");
}

TEST_F(MusicRoomTest, ChosenRowSlidesFourPixelsLeftAndBack) {
    // The chosen row moves one pixel left each pass from 64 and stops at 60.
    const double chosenX[] = {63, 62, 61, 60, 60};
    for (double x : chosenX) {
        Pass();
        EXPECT_EQ(PlainAt(Row(0))[0], x);
    }
    Pass({Down});  // the rows are drawn before the cursor moves
    EXPECT_EQ(PlainAt(Row(0))[0], 60.0);
    EXPECT_EQ(PlainAt(Row(1))[0], 64.0);
    // The left row climbs back one pixel per pass to 64, while the new one slides the other way.
    const double backX[] = {61, 62, 63, 64, 64};
    const double nextX[] = {63, 62, 61, 60, 60};
    for (int k = 0; k < 5; k++) {
        Pass();
        EXPECT_EQ(PlainAt(Row(0))[0], backX[k]);
        EXPECT_EQ(PlainAt(Row(1))[0], nextX[k]);
    }
}

TEST_F(MusicRoomTest, ShotStartsTheTrackFromTheTopAndThePanelNamesWhatPlays) {
    // Three taps of Down put the cursor on track 3.
    for (int i = 0; i < 3; i++) Pass({Down}), Pass();
    fakekit::ClearSoundCalls();
    Pass({Shot});  // track 3
    EXPECT_EQ(CurrentBgm, 3);
    int fromStart = -1;
    EXPECT_EQ(MusicPlays(&fromStart), 1);
    EXPECT_EQ(fromStart, 1);
    // Shot plays the track without the OK or select sound.
    EXPECT_FALSE(Requested(SoundOk));
    EXPECT_FALSE(Requested(SoundSelect));
    Pass({Down});  // the cursor moves on; the panel still tells track 3
    Pass();
    // The panel follows CurrentBgm, not the cursor, so track 3 is still named.
    EXPECT_EQ(PlainAt(std::string("♪") + MusicTitle(3)), (std::vector<double>{68, 324}));
    EXPECT_EQ(PlainAt(MusicComment(3)), (std::vector<double>{68, 357}));
    EXPECT_EQ(FindPlain(MusicComment(3))->colour, Rgb(255, 255, 255));
    // The track already playing starts again from the top.
    Pass({Up});
    fakekit::ClearSoundCalls();
    Pass({Shot});
    EXPECT_EQ(CurrentBgm, 3);
    EXPECT_EQ(MusicPlays(&fromStart), 1);
    EXPECT_EQ(fromStart, 1);
}

struct LeaveCase {
    int playing;      // the track chosen before leaving; 0 = the title music left playing
    int titlePlays;   // Play calls of the music on the twentieth pass
};

TEST_F(MusicRoomTest, BombLeavesAfterTwentyPassesWithTheTitleMusic) {
    const LeaveCase cases[] = {{0, 0}, {5, 1}, {16, 1}};
    for (const LeaveCase& c : cases) {
        SetUp();
        MusicCursor = c.playing;
        if (c.playing != 0) Pass({Shot});
        Pass();
        Pass({Bomb});
        EXPECT_EQ(MenuSubState, 1);
        EXPECT_TRUE(Requested(SoundBack));
        Pass({Down});  // no more choosing while leaving
        EXPECT_EQ(MusicCursor, c.playing);
        Passes(18);
        EXPECT_EQ(GameState, 14);
        // Twenty passes from Bomb leave the timer at 19 with the room still shown; the next pass
        // leaves.
        EXPECT_EQ(MenuTimer, 19);
        fakekit::ClearSoundCalls();
        int fromStart = -1;
        Pass();
        EXPECT_EQ(GameState, 10) << "playing " << c.playing;
        EXPECT_EQ(CurrentBgm, 0);
        // The title music is played again from the top only when another track replaced it. If it
        // never stopped, there is no Play call.
        EXPECT_EQ(MusicPlays(&fromStart), c.titlePlays) << "playing " << c.playing;
        if (c.titlePlays) {
            EXPECT_EQ(fromStart, 1);
        }
    }
}

TEST_F(MusicRoomTest, EveryTrackHasATitleAndAComment) {
    for (int track = 0; track < 17; track++) {
        EXPECT_STRNE(MusicTitle(track), "error");
        EXPECT_GT(std::string(MusicTitle(track)).size(), 0u);
        EXPECT_EQ(std::string(MusicComment(track)).rfind("　", 0), 0u) << track;  // full-width space
    }
    // Outside 0 to 16, both lookups give the text error.
    for (int track : {-1, 17, 100}) {
        EXPECT_STREQ(MusicTitle(track), "error");
        EXPECT_STREQ(MusicComment(track), "error");
    }
}

}  // namespace
