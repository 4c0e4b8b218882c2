// The Extra boss's flow: the phase and card tables, the dispatch and the rules every phase
// follows, the wait before the scene, the last card against the three figures, the clean-up
// and the return to the title.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "frontend/conversation.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage6_boss.h"
#include "support/behaviour_fixture.h"
#include "support/temp_dir.h"
#include "support/world.h"

using behaviourtest::TaggedReal;
using behaviourtest::TagRandomTable;

namespace {

// Each test starts from a reset world on stage 6, part 3, at rank 4, with default keys and the
// tagged random table. The world is reset again afterwards.
class Stage6BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 6;
        StagePart = 3;
        Rank = 4;
        // Hold indexes PadFrames through KeyBinding, so this copy must come before any Hold.
        std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
        TagRandomTable();
    }
    void TearDown() override { ResetWorld(); }

    // Runs one call of the boss script at the given phase and frame, with no main loop around it.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage6Boss();
    }
    // SpawnBoss(7) returns a slot index. The boss is placed at (192, 80) unless a test gives
    // another point.
    static Enemy& Present(double x = 192, double y = 80) {
        Enemy& boss = Enemies[SpawnBoss(7)];
        boss.X = x;
        boss.Y = y;
        return boss;
    }
    static void Hold(int input, bool down) { PadFrames[KeyBinding[input]] = down ? 3 : 0; }
};

// There is one row per card and character. byHpM means hp is multiplied by HpMultiplier. A grace
// of 0 stands for the default of 2 seconds.
struct CardRow {
    int phase, character;
    int card, begin, seconds, hp;
    bool byHpM;
    int grace;
    bool intangible;
};

// The survival cards 143 to 148 have 0 hp. Phase 22 plays card 152 for all three characters.
constexpr CardRow CardRows[] = {
    {2, 0, 125, 150, 57, 20000, true, 0, false},  {2, 1, 126, 150, 61, 27000, false, 0, false},
    {2, 2, 127, 150, 70, 7000, true, 0, false},   {4, 0, 128, 150, 60, 23000, true, 0, false},
    {4, 1, 129, 150, 60, 17000, true, 0, false},  {4, 2, 130, 160, 60, 20000, true, 0, false},
    {6, 0, 131, 150, 60, 20000, true, 0, false},  {6, 1, 132, 150, 60, 16000, true, 0, false},
    {6, 2, 133, 150, 60, 24000, true, 0, false},  {9, 0, 134, 1, 76, 25000, true, 0, true},
    {9, 1, 135, 1, 76, 19000, true, 0, true},     {9, 2, 136, 1, 90, 17000, true, 0, true},
    {11, 0, 137, 150, 90, 24000, true, 0, false}, {11, 1, 138, 240, 90, 24000, true, 0, false},
    {11, 2, 139, 80, 90, 20000, true, 0, false},  {14, 0, 140, 1, 70, 20000, false, 0, false},
    {14, 1, 141, 1, 70, 6000, false, 9, false},   {14, 2, 142, 1, 77, 20000, false, 0, false},
    {16, 0, 143, 300, 100, 0, false, 0, false},   {16, 1, 144, 110, 80, 0, false, 0, false},
    {16, 2, 145, 350, 100, 0, false, 0, false},   {17, 0, 146, 200, 62, 0, false, 0, false},
    {17, 1, 147, 200, 62, 0, false, 0, false},    {17, 2, 148, 200, 62, 0, false, 0, false},
    {20, 0, 149, 200, 90, 27000, true, 0, false}, {20, 1, 150, 200, 90, 33000, true, 0, false},
    {20, 2, 151, 200, 90, 35000, true, 0, false}, {22, 0, 152, 100, 150, 16000, true, 0, false},
    {22, 1, 152, 100, 150, 16000, true, 0, false}, {22, 2, 152, 100, 150, 16000, true, 0, false},
};

}  // namespace

TEST_F(Stage6BossTest, EveryPhaseHasItsKind) {
    using K = ExtraPhaseKind;
    const K kinds[ExtraPhaseCount] = {
        K::Talk, K::NonSpell, K::Card, K::NonSpell, K::Card, K::NonSpell, K::Card,
        K::NonSpell, K::ZoneInterlude, K::Card, K::NonSpell, K::Card, K::NonSpell,
        K::ZoneInterlude, K::Card, K::NonSpell, K::Card, K::Card, K::Interlude, K::NonSpell,
        K::Card, K::Talk, K::Card, K::Closing, K::Talk, K::Closing};
    for (int p = 0; p < ExtraPhaseCount; ++p) EXPECT_EQ(ExtraPhases[p].Kind, kinds[p]) << p;
    // ExtraCardOf returns null for a phase that is not a card (1), for character 3, and for a
    // phase past the table (26).
    EXPECT_EQ(ExtraCardOf(1, 0), nullptr);
    EXPECT_EQ(ExtraCardOf(2, 3), nullptr);
    EXPECT_EQ(ExtraCardOf(26, 0), nullptr);
}

TEST_F(Stage6BossTest, EveryPhaseAndEveryCardHasItsOwnFrames) {
    // No phase is left to a placeholder: each card of each character and every other phase
    // names the function that plays it.
    for (int p = 0; p < ExtraPhaseCount; ++p) {
        if (ExtraPhases[p].Kind == ExtraPhaseKind::Card) {
            // Card phases keep one Run per character, and every other phase keeps a single Run.
            for (int c = 0; c < 3; ++c) EXPECT_NE(ExtraCardOf(p, c)->Run, nullptr) << p << " " << c;
        } else {
            EXPECT_NE(ExtraPhases[p].Run, nullptr) << p;
        }
    }
}

TEST_F(Stage6BossTest, EachCardBeginsAtItsFrameWithItsNameSecondsAndHitPoints) {
    for (const CardRow& row : CardRows) {
        // The world is reset for each row, because each row spawns its own boss and sets its own
        // character.
        ResetWorld();
        Stage = 6;
        StagePart = 3;
        Rank = 4;
        HpMultiplier = 3;
        PlayerCharacter = row.character;
        Enemy& boss = Present();
        // PatternArgInt[2] gets the boss slot, and [3] and [4] get -1. The last card reads figure
        // slots from these (see PlaceFigures).
        PatternArgInt[2] = BossState.BossSlot;
        PatternArgInt[3] = PatternArgInt[4] = -1;
        CallAt(row.phase, row.begin - 1);
        EXPECT_EQ(BossState.PhaseKind, 0) << row.card;
        CallAt(row.phase, row.begin);
        EXPECT_EQ(BossState.PhaseKind, 2) << row.card;
        EXPECT_EQ(BossState.SpellNumber, row.card);
        EXPECT_EQ(BossState.PhaseSeconds, row.seconds) << row.card;
        // With HpMultiplier 3, card 125's 20000 becomes 60000, while card 126 is not scaled and
        // stays at 27000.
        int hp = row.byHpM ? row.hp * 3 : row.hp;
        EXPECT_EQ(boss.Hp, hp) << row.card;
        EXPECT_EQ(boss.HpMax, hp) << row.card;
        // Only card 141 has its own grace, 9 seconds. Every other card uses 2.
        EXPECT_EQ(BossState.PhaseGraceSeconds, row.grace != 0 ? row.grace : 2) << row.card;
        EXPECT_EQ(boss.Intangible, row.intangible ? 1 : 0) << row.card;
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(row.card));
        EXPECT_NE(std::string(BossState.SpellCardName), "") << row.card;
    }
}

TEST_F(Stage6BossTest, PhasesOutsideTheTableRunNothing) {
    Present();
    // -1, 26 and 40 all fall outside the table. None of them may draw, start a conversation or set
    // a phase kind.
    for (int phase : {-1, 26, 40}) {
        for (int t : {1, 32, 128}) CallAt(phase, t);
    }
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossState.PhaseKind, 0);
}

TEST_F(Stage6BossTest, BombRuleHoldsInEveryCardPhaseForExactlyAsLongAsTheBombRuns) {
    Present();
    for (int phase = 0; phase < ExtraPhaseCount; ++phase) {
        // 7 is a marker value, so a phase that is not a card must leave both fields as they were.
        BossState.BossDamageMode = 7;
        BossState.BossMarkerOn = 7;
        Player.BombFrames = 5;
        CallAt(phase, 2);
        bool card = ExtraPhases[phase].Kind == ExtraPhaseKind::Card;
        // While BombFrames is above 0, a card phase sets damage mode 1 and turns the marker off.
        // Once it is 0, both are restored to 0 and 1.
        EXPECT_EQ(BossState.BossDamageMode, card ? 1 : 7) << phase;
        EXPECT_EQ(BossState.BossMarkerOn, card ? 0 : 7) << phase;
        if (!card) continue;
        Player.BombFrames = 0;
        CallAt(phase, 3);
        EXPECT_EQ(BossState.BossDamageMode, 0) << phase;
        EXPECT_EQ(BossState.BossMarkerOn, 1) << phase;
    }
}

TEST_F(Stage6BossTest, OpeningTalkStartsConversation13AndHeldKeysStirTheTable) {
    // Frame 1 opens conversation 13. After that, held keys advance the index: Left and Slow by 1 +
    // 5, then Down and Slow by 4 + 5.
    CallAt(0, 1);
    EXPECT_EQ(Conversation.Id, 13);
    EXPECT_EQ(ConversationLine, 1);
    EXPECT_EQ(RandomIndex, 0);
    Hold(InputLeft, true);
    Hold(InputSlow, true);
    CallAt(0, 2);
    EXPECT_EQ(RandomIndex, 1 + 5);
    Hold(InputLeft, false);
    Hold(InputDown, true);
    CallAt(0, 3);
    EXPECT_EQ(RandomIndex, 6 + 4 + 5);
}

TEST_F(Stage6BossTest, FirstOrdinaryAttackStirsTheTableOnlyFromFrame120) {
    Present();
    Hold(InputLeft, true);
    Hold(InputSlow, true);
    // With the same keys held, nothing is drawn before 120. At 121 the index moves by 1 + 5 + 3.
    CallAt(1, 119);
    EXPECT_EQ(RandomIndex, 0);
    CallAt(1, 121);
    EXPECT_EQ(RandomIndex, 1 + 5 + 3);
}

TEST_F(Stage6BossTest, ZoneInterludesDrawEveryCallAndTheReturnInterludeEndsByItself) {
    Present();
    // Phase 8 draws once per call, reaching 3 after its three calls. Phase 18 draws nothing and
    // hands over to 19 at 180.
    CallAt(8, 1);
    EXPECT_EQ(RandomIndex, 1);
    CallAt(8, 59);
    EXPECT_EQ(BossPhase, 8);
    CallAt(8, 60);
    EXPECT_EQ(BossPhase, 8) << "it waits for its zone to close round the player";
    EXPECT_EQ(RandomIndex, 3);
    CallAt(18, 179);
    EXPECT_EQ(BossPhase, 18);
    CallAt(18, 180);
    EXPECT_EQ(BossPhase, 19);
    EXPECT_EQ(RandomIndex, 3);
}

TEST_F(Stage6BossTest, BossLeavesAtFrame32AndTheSceneStartsAtFrame128) {
    Present();
    BossState.BossPresent = 1;
    // Present put the boss in slot 0, and at 31 she is still live.
    CallAt(21, 31);
    EXPECT_EQ(Enemies[0].State, 1);
    CallAt(21, 32);
    CallAt(21, 127);
    EXPECT_EQ(ConversationLine, 0);
    CallAt(21, 128);
    EXPECT_EQ(Conversation.Id, 14);
    EXPECT_EQ(ConversationLine, 1);
    Hold(InputUp, true);
    int before = RandomIndex;
    CallAt(21, 129);
    // Holding Up during the scene moves the index by 3.
    EXPECT_EQ(RandomIndex, before + 3);
}

namespace {

// The three figures and the two pictures as the scene leaves them.
void PlaceFigures() {
    // Each figure's RealArg[0..1] equals its position. The figures' slots 5, 3 and 4 go to
    // PatternArgInt[2..4], and the pictures' slots 10 and 11 go to PatternArgInt[0..1].
    const double places[3][4] = {{192, 30, 192, 30}, {272, 50, 272, 50}, {112, 50, 112, 50}};
    const int slots[3] = {5, 3, 4};
    for (int k = 0; k < 3; ++k) {
        Enemy& e = Enemies[slots[k]];
        e = Enemy{};
        e.State = 1;
        e.Kind = 17;
        e.Pattern = 14;
        e.X = places[k][0];
        e.Y = places[k][1];
        e.RealArg[0] = places[k][2];
        e.RealArg[1] = places[k][3];
        e.Hp = e.HpMax = 9999999;
        PatternArgInt[2 + k] = slots[k];
    }
    BossState.BossSlot = 5;
    for (int k = 0; k < 2; ++k) {
        Bullet& b = Bullets[10 + k];
        b = Bullet{};
        b.State = 1;
        b.Kind = 32;
        b.Pattern = 189;
        PatternArgInt[k] = 10 + k;
    }
}

}  // namespace

TEST_F(Stage6BossTest, LastCardSpreadsTheFiguresGivesThemHitPointsAndSetsThemFiring) {
    PlaceFigures();
    HpMultiplier = 2;
    CallAt(22, 1);
    EXPECT_EQ(BossState.BossCircleMulti, 1);
    CallAt(22, 30);
    // By 30 the figures' RealArg[0..1] spread: slot 3 to (302, 100), slot 4 to (82, 100) and slot
    // 5 to (192, 70).
    EXPECT_DOUBLE_EQ(Enemies[3].RealArg[0], 302);
    EXPECT_DOUBLE_EQ(Enemies[3].RealArg[1], 100);
    EXPECT_DOUBLE_EQ(Enemies[4].RealArg[0], 82);
    EXPECT_DOUBLE_EQ(Enemies[4].RealArg[1], 100);
    EXPECT_DOUBLE_EQ(Enemies[5].RealArg[0], 192);
    EXPECT_DOUBLE_EQ(Enemies[5].RealArg[1], 70);
    // Set to 2, so the reset to 0 at 100 can be seen.
    PatternArgInt[5] = 2;
    CallAt(22, 100);
    EXPECT_EQ(PatternArgInt[5], 0);
    EXPECT_EQ(BossState.SpellNumber, 152);
    // With HpMultiplier 2, the boss slot gets 16000 × 2 = 32000, and the other two get 13000 each.
    EXPECT_EQ(Enemies[5].Hp, 32000);
    EXPECT_EQ(Enemies[3].Hp, 13000);
    EXPECT_EQ(Enemies[4].HpMax, 13000);
    CallAt(22, 160);
    const int order[3] = {5, 3, 4};
    for (int k = 2; k <= 4; ++k) {
        const Enemy& e = Enemies[order[k - 2]];
        EXPECT_EQ(e.Pattern, 137);
        EXPECT_EQ(e.IntArg[1], 0);
        EXPECT_EQ(e.IntArg[2], 1);
        // Figures take two draws each in slot order 5, 3, 4: draws 1 and 2, then 3 and 4, then 5
        // and 6. k from 2 to 4 adds 0.0065k and 0.0042k to the angles. Only the first figure's Age
        // starts at 0.
        int draw = 1 + 2 * (k - 2);
        EXPECT_DOUBLE_EQ(e.RealArg[0], TaggedReal(draw, 6283) * 0.001);
        EXPECT_DOUBLE_EQ(e.RealArg[1], TaggedReal(draw + 1, 6283) * 0.001);
        EXPECT_DOUBLE_EQ(e.RealArg[2], Pi + 0.021 + 0.0065 * k);
        EXPECT_DOUBLE_EQ(e.RealArg[3], Pi + 0.021 + 0.0042 * k);
        EXPECT_EQ(e.Age, k == 2 ? 0 : 60);
    }
    EXPECT_EQ(Bullets[10].IntArg[1], 1);
    EXPECT_EQ(Bullets[11].IntArg[1], 1);
}

TEST_F(Stage6BossTest, LastCardSkipsAFigureOrPictureTheSceneCouldNotMake) {
    PlaceFigures();
    // Slot 3 is marked -1 and the second picture's slot is replaced by 5000, so both must be
    // skipped without harm.
    PatternArgInt[3] = -1;
    PatternArgInt[1] = 5000;
    CallAt(22, 30);
    CallAt(22, 100);
    CallAt(22, 160);
    EXPECT_EQ(Enemies[3].Pattern, 14);
    EXPECT_EQ(Enemies[3].Hp, 9999999);
    EXPECT_DOUBLE_EQ(Enemies[3].RealArg[0], 272);
    // The left figure takes the draws the right one would have taken.
    EXPECT_DOUBLE_EQ(Enemies[4].RealArg[0], TaggedReal(3, 6283) * 0.001);
    // Four draws in all: two for slot 5 and two for slot 4.
    EXPECT_EQ(RandomIndex, 4);
    EXPECT_EQ(Bullets[10].IntArg[1], 1);
}

TEST_F(Stage6BossTest, CleanUpClearsTheFieldAndMovesOnAtFrame196) {
    PlaceFigures();
    BossState.BossPresent = 1;
    // The circle state is set to 2, so its clearing to 0 by 32 can be seen.
    BossState.BossCircleState = 2;
    Enemies[5].Pattern = 137;
    CallAt(23, 1);
    EXPECT_EQ(Enemies[5].Pattern, 0);
    EXPECT_EQ(Enemies[3].Pattern, 0);
    EXPECT_NE(Bullets[10].State, 1);  // even cancel-proof pictures go
    CallAt(23, 32);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_EQ(BossState.BossCircleState, 0);
    int effects = 0;
    for (const Effect& e : Effects) effects += e.State != 0 && e.Type == 1;
    // By 32 three type-1 effects are live and every enemy slot is empty.
    EXPECT_EQ(effects, 3);
    for (const Enemy& e : Enemies) EXPECT_EQ(e.State, 0);
    CallAt(23, 195);
    EXPECT_EQ(BossPhase, 23);
    CallAt(23, 196);
    // At 196 the phase moves to 24 and StageFrame restarts at 0.
    EXPECT_EQ(BossPhase, 24);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage6BossTest, ClosingTalkThenTheTitle511FramesLater) {
    // Anything phase 25 writes when it records the clear lands in a scratch working directory.
    testsupport::ScopedWorkingDir dir;
    CallAt(24, 127);
    EXPECT_EQ(ConversationLine, 0);
    CallAt(24, 128);
    EXPECT_EQ(Conversation.Id, 15);
    // The conversation is marked finished and GameState is set to 100, so the later change to 10
    // can be seen.
    ConversationLine = 0;
    GameState = 100;
    CallAt(25, 1);
    EXPECT_EQ(Player.ClearBannerTimer, 180);  // the clear is recorded at once
    CallAt(25, 255);
    EXPECT_EQ(FadeOut, 0);
    CallAt(25, 256);
    // The fade starts at 256, and the title state 10 follows at 511, 255 frames later. Stage and
    // part stay as they were.
    EXPECT_EQ(FadeOut, 1);
    CallAt(25, 510);
    EXPECT_EQ(GameState, 100);
    CallAt(25, 511);
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(Stage, 6);
    EXPECT_EQ(StagePart, 3);
}
