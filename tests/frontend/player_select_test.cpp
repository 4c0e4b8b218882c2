// The selection screen: the carousel, the weapon list, the Extra stage's locks and dimming,
// the practice and opponent lists, and the way back to the rank screens.
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

// Fixture for the selection screen: Enter sets the rank and practice mode before entering the
// screen.
class PlayerSelectTest : public MenuTest {
protected:
    void Enter(int rank, int practice = 0) {
        Rank = rank;
        PracticeMode = practice;
        EnterPlayerSelect();
    }
    // A key pressed, then released on the next pass.
    void Tap(int key) {
        Pass({key});
        Pass();
    }
    // Character and weapon confirmed: the list or the start that follows.
    void ConfirmCharacterAndWeapon() {
        Tap(Shot);
        ASSERT_EQ(MenuSubState, 10);
        // The Shot is left down, so callers pass once with no keys before their next Shot.
        Pass({Shot});
    }
};

// With cursor 2 the chosen portrait starts at x 320, scale 0.92, and heads for (320, 320) at scale
// 1.15. The next one, (2 + 1) % 3 = 0, goes right to 480; the previous one, 1, goes left to 160.
// All start at y 375 and alpha 0 and fade toward 255. Weapon rows start hidden at x 320, and only
// the row under WeaponCursor 1 targets 250.
TEST_F(PlayerSelectTest, EntryStartsThePortraitsOnOneLine) {
    CharacterCursor = 2;
    WeaponCursor = 1;
    Enter(3);
    EXPECT_EQ(GameState, 12);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(PortraitTurn, 1);
    struct Expected {
        int character;
        double x, scale, targetX, targetY, targetScale;
    };
    const Expected expected[] = {
        {2, 320, 0.92, 320, 320, 1.15},  // chosen, in the middle
        {0, 480, 0.8, 480, 375, 0.6},    // next, to the right
        {1, 160, 0.8, 160, 375, 0.6},    // previous, to the left
    };
    for (const Expected& e : expected) {
        const SelectPortrait& p = SelectPortraits[e.character];
        EXPECT_EQ(p.X, e.x);
        EXPECT_EQ(p.Y, 375);
        EXPECT_DOUBLE_EQ(p.Scale, e.scale);
        EXPECT_EQ(p.Alpha, 0);
        EXPECT_EQ(p.TargetX, e.targetX);
        EXPECT_EQ(p.TargetY, e.targetY);
        EXPECT_DOUBLE_EQ(p.TargetScale, e.targetScale);
        EXPECT_EQ(p.TargetAlpha, 255);
    }
    EXPECT_EQ(RankPictures[3].Y, -34);
    EXPECT_EQ(RankPictures[3].TargetY, 34);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(WeaponRows[i].X, 320);
        EXPECT_EQ(WeaponRows[i].TargetX, i == 1 ? 250 : 320);
        EXPECT_EQ(WeaponRows[i].Alpha, 0);
        EXPECT_EQ(WeaponRows[i].TargetAlpha, 0);
    }
    EXPECT_EQ(WeaponListAlpha, 0);
    EXPECT_EQ(WeaponListAlphaTarget, 0);
}

// Left from 0 wraps to 2, sets PortraitTurn to 0 and puts the weapon back to 0. Right sets
// PortraitTurn to 1.
TEST_F(PlayerSelectTest, CarouselTurnsBothWaysAndResetsTheWeapon) {
    Enter(1);
    WeaponCursor = 2;
    Pass({Left});
    EXPECT_EQ(CharacterCursor, 2);
    EXPECT_EQ(PortraitTurn, 0);
    EXPECT_EQ(WeaponCursor, 0);
    EXPECT_TRUE(Requested(SoundSelect));
    EXPECT_EQ(SelectPortraits[2].TargetX, 320);
    EXPECT_EQ(SelectPortraits[0].TargetX, 480);
    EXPECT_EQ(SelectPortraits[1].TargetX, 160);
    EXPECT_DOUBLE_EQ(SelectPortraits[2].TargetScale, 1.15);
    EXPECT_DOUBLE_EQ(SelectPortraits[1].TargetScale, 0.6);
    // The side portrait the cursor came from (0, now on the right) is drawn before the other.
    std::vector<int> order;
    for (const auto& d : fakekit::DrawsOf("DrawImageRotatedF"))
        for (int c = 0; c < 3; c++)
            if (d.image == PlayerPortraitImages[c][0]) order.push_back(c);
    // The chosen portrait, 2, is drawn last, after both sides.
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));

    Pass({Right});
    EXPECT_EQ(CharacterCursor, 0);
    EXPECT_EQ(PortraitTurn, 1);
    order.clear();
    for (const auto& d : fakekit::DrawsOf("DrawImageRotatedF"))
        for (int c = 0; c < 3; c++)
            if (d.image == PlayerPortraitImages[c][0]) order.push_back(c);
    // After Right the chosen portrait, 0, is drawn last.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0}));

    WeaponCursor = 1;
    Tap(Shot);  // confirming keeps the weapon
    EXPECT_EQ(WeaponCursor, 1);
}

// One pass after entering moves each value a tenth of the way toward its target. y goes from 375
// toward 320, which gives 5.5. Scale goes from 0.8 toward 1.0, which gives 0.82. Alpha goes from 0
// toward 255, which gives 25 once truncated.
TEST_F(PlayerSelectTest, PortraitsGlideAndDrawWithTheirAlpha) {
    Enter(1);
    Pass();
    for (const auto& d : fakekit::DrawsOf("DrawImageRotatedF")) {
        if (d.image != PlayerPortraitImages[0][0]) continue;
        EXPECT_EQ(d.args[0], 320);
        EXPECT_DOUBLE_EQ(d.args[1], 375 - 5.5);
        EXPECT_DOUBLE_EQ(d.args[2], 0.82);
        EXPECT_EQ(d.blendMode, 1);
        EXPECT_EQ(d.blendParam, 25);
        EXPECT_EQ(d.transparent, 1);
    }
}

// On confirming, the chosen portrait moves aside to (116, 320). The others fade out where they
// stand, and only the cursor's weapon row (2) comes in at x 250.
TEST_F(PlayerSelectTest, ConfirmedCharacterStepsAsideForTheWeapons) {
    CharacterCursor = 1;
    Enter(2);
    WeaponCursor = 2;
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 10);
    EXPECT_TRUE(Requested(SoundOk));
    EXPECT_EQ(SelectPortraits[1].TargetX, 116);
    EXPECT_EQ(SelectPortraits[1].TargetY, 320);
    EXPECT_EQ(SelectPortraits[1].TargetAlpha, 255);
    EXPECT_EQ(SelectPortraits[2].TargetX, 480);  // the others stay where they are
    EXPECT_EQ(SelectPortraits[2].TargetAlpha, 0);
    EXPECT_EQ(SelectPortraits[0].TargetX, 160);
    EXPECT_EQ(SelectPortraits[0].TargetAlpha, 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(WeaponRows[i].TargetX, i == 2 ? 250 : 320);
        EXPECT_EQ(WeaponRows[i].TargetAlpha, i == 2 ? 255 : 0);
    }
    EXPECT_EQ(WeaponListAlphaTarget, 255);

    // A held Up does not repeat; the empty pass must come before the next press counts.
    Pass({Up});
    EXPECT_EQ(WeaponCursor, 1);
    Pass({Up});
    EXPECT_EQ(WeaponCursor, 1);  // held
    Pass();
    Pass({Down});
    EXPECT_EQ(WeaponCursor, 2);
    Pass();
    Pass({Down});
    EXPECT_EQ(WeaponCursor, 0);  // 2 wraps to 0
    // The highlight follows the cursor: row 0 moves to 250 and row 2 fades.
    EXPECT_EQ(WeaponRows[0].TargetX, 250);
    EXPECT_EQ(WeaponRows[2].TargetAlpha, 0);

    // Back to the characters: the chosen one returns to x 320 but keeps y 320 and scale 1.
    Pass({Bomb});
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_TRUE(Requested(SoundBack));
    EXPECT_EQ(SelectPortraits[1].TargetX, 320);
    EXPECT_EQ(SelectPortraits[1].TargetY, 320);
    EXPECT_EQ(SelectPortraits[1].TargetScale, 1.0);
    EXPECT_EQ(SelectPortraits[2].TargetX, 480);
    EXPECT_EQ(SelectPortraits[2].TargetY, 375);
    // All portraits show again and every weapon row and the list fade out.
    for (const SelectPortrait& p : SelectPortraits) EXPECT_EQ(p.TargetAlpha, 255);
    for (const WeaponRow& row : WeaponRows) EXPECT_EQ(row.TargetAlpha, 0);
    EXPECT_EQ(WeaponListAlphaTarget, 0);
}

// Rows and list alpha are forced to their targets so a single pass draws the settled list. Names
// are at y 170 + 100i, shot lines at 210 + 100i and bomb lines at 230 + 100i. Only the cursor
// row's lines draw at blend 255.
TEST_F(PlayerSelectTest, WeaponListIsDrawnRowByRow) {
    CharacterCursor = 2;
    Enter(1);
    Pass({Shot});
    for (int i = 0; i < 3; i++) WeaponRows[i].Alpha = WeaponRows[i].TargetAlpha;  // settled
    WeaponListAlpha = 255;
    Pass();
    for (int i = 0; i < 3; i++) {
        const fakekit::Draw* name = FindText(PlayerSelectText(2, i, 0));
        ASSERT_NE(name, nullptr);
        // The confirm put every row back at x 320; one pass glides a quarter of the way.
        double x = i == 0 ? 320 - (320 - 250) / 4.0 : 320;
        EXPECT_EQ(name->args, (std::vector<double>{double(int(x)), 170.0 + 100 * i}));
        EXPECT_EQ(name->image, FontHandles[3]);
        EXPECT_EQ(name->colour, i == 0 ? Rgb(128, 255, 255) : Rgb(64, 128, 128));
        EXPECT_EQ(name->blendMode, 1);
        EXPECT_EQ(name->blendParam, 255);
        const fakekit::Draw* shot = FindText(PlayerSelectText(2, i, 1));
        const fakekit::Draw* bomb = FindText(PlayerSelectText(2, i, 2));
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(shot->args[1], 210 + 100 * i);
        EXPECT_EQ(bomb->args[1], 230 + 100 * i);
        EXPECT_EQ(shot->image, FontHandles[4]);
        EXPECT_EQ(shot->colour, Rgb(223, 255, 255));
        EXPECT_EQ(shot->blendParam, i == 0 ? 255 : 0);
    }
    // Text 3 is centred on 320 by its width, here the byte length times the fake character width.
    // Text 5 sits at (192, 118).
    const fakekit::Draw* fullName = FindText(PlayerSelectText(2, 3, 0));
    ASSERT_NE(fullName, nullptr);
    int width = int(std::strlen(PlayerSelectText(2, 3, 0))) * fakekit::FakeCharWidth;
    EXPECT_EQ(fullName->args, (std::vector<double>{double(320 - width / 2), 50}));
    EXPECT_EQ(fullName->colour, Rgb(255, 207, 0));
    const fakekit::Draw* ability = FindText(PlayerSelectText(2, 5, 0));
    ASSERT_NE(ability, nullptr);
    EXPECT_EQ(ability->args, (std::vector<double>{192, 118}));
    EXPECT_EQ(ability->colour, Rgb(255, 255, 223));
}

// For the Extra stage (rank 4) with no clear flags, the full name and text 4 draw dimmed. Every
// weapon is refused with the Back sound, and the screen stays on the weapon step (10).
TEST_F(PlayerSelectTest, ExtraStageRefusesPairsWithoutANoContinueClear) {
    CharacterCursor = 0;
    Enter(4);
    Pass();
    EXPECT_EQ(FindText(PlayerSelectText(0, 3, 0))->colour, Rgb(127, 103, 0));
    EXPECT_EQ(FindText(PlayerSelectText(0, 4, 0))->colour, Rgb(127, 127, 111));
    Tap(Shot);  // the character itself is never refused
    ASSERT_EQ(MenuSubState, 10);
    for (int w = 0; w < 3; w++) {
        WeaponCursor = w;
        Pass({Shot});
        EXPECT_EQ(MenuSubState, 10);
        EXPECT_TRUE(Requested(SoundBack));
        EXPECT_FALSE(Requested(SoundOk));
        Pass();
    }
    // The indexes read [rank][character][weapon][stage], as in the practice test below.
    ClearFlags[1][0][0][5] = 1;  // cleared after a continue: still refused
    WeaponCursor = 0;
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 10);
}

// Only weapon 1 of character 1 is bright. Up from 0 wraps to 2 and then reaches 1. Only the
// cursor's row lights up, and only when that weapon is the bright one; all the shot lines follow
// the cursor weapon's brightness.
TEST_F(PlayerSelectTest, ExtraStageDimsTheWeaponsNotCleared) {
    ClearMainGame(1, 1, 0);
    CharacterCursor = 1;
    Enter(4);
    Pass();
    EXPECT_EQ(FindText(PlayerSelectText(1, 3, 0))->colour, Rgb(255, 207, 0));
    Tap(Shot);
    for (int w : {0, 2, 1}) {
        if (w != 0) Tap(Up);  // 0 wraps to 2, then 1
        ASSERT_EQ(WeaponCursor, w);
        bool bright = w == 1;
        for (int i = 0; i < 3; i++) {
            KitColor expected = bright && i == w ? Rgb(128, 255, 255) : Rgb(64, 128, 128);
            EXPECT_EQ(FindText(PlayerSelectText(1, i, 0))->colour, expected) << w << " " << i;
            EXPECT_EQ(FindText(PlayerSelectText(1, i, 1))->colour,
                      bright ? Rgb(223, 255, 255) : Rgb(111, 128, 128));
        }
    }
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 11);
    EXPECT_TRUE(Requested(SoundOk));
    // Once the pair is accepted (11), every other row leaves to x 640.
    for (int i = 0; i < 3; i++) EXPECT_EQ(WeaponRows[i].TargetX, i == 1 ? 250 : 640);
}

// On a main rank the full name is bright even with no clear flags.
TEST_F(PlayerSelectTest, MainRanksNeverDim) {
    CharacterCursor = 0;
    Enter(3);
    Pass();
    EXPECT_EQ(FindText(PlayerSelectText(0, 3, 0))->colour, Rgb(255, 207, 0));
}

// With no flags, all six rows show "------" in font 5, centred, at y 176 + 44i. The cursor row is
// yellow, and every Shot is refused.
TEST_F(PlayerSelectTest, PracticeRowsNeedTheirClearFlag) {
    CharacterCursor = 1;
    WeaponCursor = 2;
    Enter(2, 1);
    ConfirmCharacterAndWeapon();
    ASSERT_EQ(MenuSubState, 20);
    Pass();
    for (int i = 0; i < 6; i++) {
        std::vector<fakekit::Draw> texts = FontTexts();
        int found = 0;
        for (const auto& d : texts) {
            if (d.args[1] != 176 + 44 * i) continue;
            found++;
            EXPECT_EQ(d.text, "------");
            EXPECT_EQ(d.image, FontHandles[5]);
            EXPECT_EQ(d.args[0], 320 - 6 * fakekit::FakeCharWidth / 2);
            EXPECT_EQ(d.colour, i == 0 ? Rgb(255, 255, 0) : Rgb(160, 160, 160));
        }
        EXPECT_EQ(found, 1) << "row " << i;
    }
    for (int row = 0; row < 6; row++) {
        StageCursor = row;
        Pass({Shot});
        EXPECT_EQ(MenuSubState, 20);
        EXPECT_TRUE(Requested(SoundBack));
        Pass();
    }

    // Only flags for rank 2, character 1, weapon 2 count, and a value of 1 or 2 both show a row.
    // Row i is named stage i + 1, so the flags at stages 0 and 2 show "stage1" and "stage3". Row 1
    // stays locked, so its Shot is refused and row 2's is taken (21).
    ClearFlags[2][1][2][0] = 1;        // cleared with continues
    ClearFlags[2][1][2][2] = 2;        // cleared without
    ClearFlags[2][1][1][1] = 2;        // another weapon
    ClearFlags[1][1][2][1] = 2;        // another rank
    StageCursor = 1;
    Pass();
    EXPECT_TRUE(HasText("stage1"));
    EXPECT_FALSE(HasText("stage2"));
    EXPECT_TRUE(HasText("stage3"));
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 20);
    Pass();
    Pass({Down});
    EXPECT_EQ(StageCursor, 2);
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 21);
    EXPECT_TRUE(Requested(SoundOk));
}

// Up from row 0 wraps to 5. The background draws five filled bands with blend 4, each 60 narrower
// on both sides and 30 darker than the last. Band i spans 60i to 640 - 60i, in grey 200 - 30i.
TEST_F(PlayerSelectTest, PracticeListWrapsAndDarkensTowardTheMiddle) {
    Enter(1, 1);
    ConfirmCharacterAndWeapon();
    StageCursor = 0;
    Pass({Up});
    EXPECT_EQ(StageCursor, 5);
    EXPECT_TRUE(Requested(SoundSelect));
    Pass();
    Pass({Down});
    EXPECT_EQ(StageCursor, 0);
    std::vector<fakekit::Draw> boxes = fakekit::DrawsOf("DrawRectShape");
    const int bands[5][3] = {{0, 640, 200}, {60, 580, 170}, {120, 520, 140}, {180, 460, 110},
                             {240, 400, 80}};
    ASSERT_GE(boxes.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(boxes[i].args, (std::vector<double>{double(bands[i][0]), 144,
                                                      double(bands[i][1]), 456}));
        EXPECT_EQ(boxes[i].colour, Rgb(bands[i][2], bands[i][2], bands[i][2]));
        EXPECT_EQ(boxes[i].fill, 1);
        EXPECT_EQ(boxes[i].blendMode, 4);
        EXPECT_EQ(boxes[i].blendParam, 255);
    }
    Pass();
    // Bomb goes back to the weapon step with the cursor's row targeting 250 again.
    Pass({Bomb});
    EXPECT_EQ(MenuSubState, 10);
    EXPECT_TRUE(Requested(SoundBack));
    for (int i = 0; i < 3; i++) EXPECT_EQ(WeaponRows[i].TargetX, i == WeaponCursor ? 250 : 320);
}

// A cursor left on 6 or 7, rows only the 8-row opponent list has, is reset to 0 on entering the
// practice list. Row 4 is kept.
TEST_F(PlayerSelectTest, OpponentCursorLeftOnRowSixOrSevenComesIntoThePracticeList) {
    for (int left : {6, 7}) {
        SetUp();
        ClearFlags[1][0][0][0] = 2;
        StageCursor = left;
        Enter(1, 1);
        ConfirmCharacterAndWeapon();
        ASSERT_EQ(MenuSubState, 20);
        EXPECT_EQ(StageCursor, 0);
        Pass();
        Pass({Down});
        EXPECT_EQ(StageCursor, 1);
    }
    SetUp();
    StageCursor = 4;  // a practice row is kept
    Enter(1, 1);
    ConfirmCharacterAndWeapon();
    EXPECT_EQ(StageCursor, 4);
}

// Rank 5 opens the opponent list (30) with 8 rows wrapping 0 to 7. Names are centred on x 400 at y
// 176 + 32i. Its bands use the same 60-a-side narrowing centred on 400: 80 to 720 first, 320 to
// 480 fifth.
TEST_F(PlayerSelectTest, OpponentListOffersEveryBoss) {
    StageCursor = 0;
    Enter(5);
    ConfirmCharacterAndWeapon();
    ASSERT_EQ(MenuSubState, 30);
    Pass({Up});
    EXPECT_EQ(StageCursor, 7);
    Pass();
    Pass({Down});
    EXPECT_EQ(StageCursor, 0);
    Pass();  // a pass draws the list before it reads the keys
    for (int i = 0; i < 8; i++) {
        const fakekit::Draw* row = FindText(BossName(i));
        ASSERT_NE(row, nullptr);
        int width = int(std::strlen(BossName(i))) * fakekit::FakeCharWidth;
        EXPECT_EQ(row->args, (std::vector<double>{double(400 - width / 2), 176.0 + 32 * i}));
        EXPECT_EQ(row->colour, i == 0 ? Rgb(255, 255, 0) : Rgb(160, 160, 160));
    }
    std::vector<fakekit::Draw> boxes = fakekit::DrawsOf("DrawRectShape");
    ASSERT_GE(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{80, 144, 720, 456}));
    EXPECT_EQ(boxes[4].args, (std::vector<double>{320, 144, 480, 456}));
    Pass();
    Pass({Shot, Bomb});  // the Bomb is taken after the Shot on the same pass
    EXPECT_EQ(MenuSubState, 10);
    Pass();
    // The weapon is confirmed again and the list reopens; the next Shot picks the opponent (31).
    Pass({Shot});
    Pass();
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 31);
    EXPECT_TRUE(Requested(SoundOk));
}

struct CancelCase {
    int rank;
    int gameState;
};

// Bomb on the character step starts leaving (2): the rank picture slides back to -34 and the
// portraits fade. On the twentieth pass after Bomb the screen changes: ranks 0 and 3 go to 11,
// rank 4 to 13 and rank 5 to 17.
TEST_F(PlayerSelectTest, CancelGoesBackToTheScreenOfTheRank) {
    for (const CancelCase& c : {CancelCase{0, 11}, CancelCase{3, 11}, CancelCase{4, 13},
                                CancelCase{5, 17}}) {
        SetUp();
        Enter(c.rank);
        Pass({Bomb});
        EXPECT_EQ(MenuSubState, 2);
        EXPECT_TRUE(Requested(SoundBack));
        EXPECT_EQ(RankPictures[c.rank].TargetY, -34);
        for (const SelectPortrait& p : SelectPortraits) EXPECT_EQ(p.TargetAlpha, 0);
        Passes(19);
        EXPECT_EQ(GameState, 12);
        Pass();
        EXPECT_EQ(GameState, c.gameState) << "rank " << c.rank;
    }
}

// Each case enters again, forces the sub state with the timer at 0, and lets one pass draw the
// captions. The two sub states of each step share the same hint and title.
TEST_F(PlayerSelectTest, CaptionFollowsTheSubState) {
    struct CaptionCase {
        int subState;
        const char* hint;
        const char* title;
    };
    const CaptionCase cases[] = {
        {0, "だれが泳ぐ？", "Player Select"},   {2, "だれが泳ぐ？", "Player Select"},
        {10, "何を持っていく？", "Weapon Select"}, {11, "何を持っていく？", "Weapon Select"},
        {20, "ステージはどれ？", "Stage Select"}, {21, "ステージはどれ？", "Stage Select"},
        {30, "対戦相手はだれ？", "Enemy Select"}, {31, "対戦相手はだれ？", "Enemy Select"},
    };
    for (const CaptionCase& c : cases) {
        Enter(1);
        MenuSubState = c.subState;
        MenuTimer = 0;
        Pass();
        EXPECT_TRUE(HasText(c.hint)) << c.subState;
        EXPECT_TRUE(HasText(c.title)) << c.subState;
    }
}

// Only character 2 is enlarged, by 1.15: 1.0 gives 1.15 and 0.6 gives 0.69. Characters 0 and 1
// keep the scale given.
TEST_F(PlayerSelectTest, PortraitScaleEnlargesTheThirdCharacter) {
    EXPECT_DOUBLE_EQ(PortraitScale(2, 1.0), 1.15);
    EXPECT_DOUBLE_EQ(PortraitScale(2, 0.6), 0.69);
    EXPECT_EQ(PortraitScale(0, 0.6), 0.6);
    EXPECT_EQ(PortraitScale(1, 0.8), 0.8);
}

}  // namespace
