// The final boss from the talk before the fight to the relay before her character card,
// phase by phase: when each attack begins and with what, the words each sets by Rank, the
// familiars called up away from the player, the circling emitters, the waves of bouncing
// sparks and what announces them, the sprinkling turrets' cycle (and the draws of a turret
// that found no slot), the swaying lamp with its droppers, the figure-of-eight's path and
// where the boss waits before her character card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/final_boss_fixture.h"

namespace {

using behaviourtest::ExpectedFan;
using behaviourtest::ExpectFanAt;
using behaviourtest::TaggedInt;
using behaviourtest::TaggedReal;
using behaviourtest::UsedBulletSlots;

class Stage5BossTest : public FinalBossTest {
protected:
    static void CallFrames(int phase, int first, int last) {
        for (int t = first; t <= last; ++t) CallAt(phase, t);
    }

    // The next draws read these entries, in this order.
    static void SetDraws(std::initializer_list<int> values) {
        int i = RandomIndex;
        for (int v : values) {
            i = i + 1 >= RandomTableSize ? 0 : i + 1;
            RandomTable[i] = v;
        }
    }

    static std::vector<const Bullet*> BulletsOf(int pattern) {
        std::vector<const Bullet*> found;
        for (const Bullet& b : Bullets) {
            if (b.State != 0 && b.Pattern == pattern) found.push_back(&b);
        }
        return found;
    }
    std::vector<Enemy*> Familiars() const {
        std::vector<Enemy*> found;
        for (Enemy& e : Enemies) {
            if (e.State != 0 && &e != boss) found.push_back(&e);
        }
        return found;
    }
    // The charge effects (type 12) in slot order, as their packed colours.
    static std::vector<int> Charges() {
        std::vector<int> colours;
        for (const Effect& f : Effects) {
            if (f.State != 0 && f.Type == 12) colours.push_back(f.Value);
        }
        return colours;
    }
    static int Colour(int r, int g, int b) { return static_cast<int>(ColorFromRgb(r, g, b)); }
};

// ---- the opening and the timetable of the attacks ---------------------------------------

TEST_F(Stage5BossTest, TheOpeningEasesTheSceneDrawsOnceAFrameAndTalksOnFrame300) {
    BackgroundParams[4] = 0;
    int cursor = RandomIndex;
    CallFrames(0, 1, 299);
    // Eased by a sixtieth of the way to 150 each frame: 150 (1 - (59/60)^n) after n frames.
    EXPECT_NEAR(BackgroundParams[4], 150 * (1 - std::pow(59.0 / 60.0, 299)), 1e-9);
    EXPECT_EQ(RandomIndex - cursor, 299);
    EXPECT_EQ(ConversationLine, 0);
    CallAt(0, 300);
    EXPECT_EQ(Conversation.Id, 12);
    EXPECT_EQ(ConversationLine, 1);
    EXPECT_NEAR(BackgroundParams[4], 150 * (1 - std::pow(59.0 / 60.0, 300)), 1e-9);
    EXPECT_EQ(RandomIndex - cursor, 300);
    EXPECT_EQ(BossPhase, 0);  // the talk's end moves the fight on, not the script
}

// Each attack's first frame sends the boss toward its place; the ordinary attacks begin on
// frame 81 with the boss set on it, the cards on frame 100; hit points are multiplied.
TEST_F(Stage5BossTest, EachAttackBeginsOnItsFrameWithItsTimeAndMultipliedHitPoints) {
    struct Row {
        int phase, pattern;
        double x, y;
        int begin, kind, seconds, hp, base;
    } rows[] = {
        {1, 14, 192, 80, 81, 1, 40, 15000, 0},    {2, 17, 192, 120, 100, 2, 60, 13000, 94},
        {3, 14, 192, 100, 81, 1, 45, 15000, 0},   {4, 14, 192, 100, 100, 2, 60, 14000, 98},
        {5, 14, 192, 224, 81, 1, 60, 18000, 0},   {6, 14, 192, 60, 100, 2, 60, 16000, 102},
        {7, 14, 192, 130, 81, 1, 60, 13000, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.phase);
        SetUp();
        Rank = 1;
        HpMultiplier = 3;
        boss->X = 50;
        boss->Y = 300;
        CallAt(r.phase, 1);
        EXPECT_EQ(boss->Pattern, r.pattern);
        EXPECT_EQ(boss->RealArg[0], r.x);
        EXPECT_EQ(boss->RealArg[1], r.y);
        if (r.phase == 1) {
            EXPECT_EQ(BossState.BossCircleState, 1);
        }
        if (r.phase == 2) {
            EXPECT_EQ(boss->RealArg[2], 40);
            EXPECT_EQ(boss->RealArg[3], 40);
        }
        CallFrames(r.phase, 2, r.begin - 1);
        EXPECT_EQ(BossState.PhaseKind, 0);
        EXPECT_EQ(boss->X, 50);  // only her behaviour moves her before the attack begins
        EXPECT_EQ(boss->Y, 300);
        CallAt(r.phase, r.begin);
        EXPECT_EQ(BossState.PhaseKind, r.kind);
        EXPECT_EQ(BossState.PhaseSeconds, r.seconds);
        EXPECT_EQ(boss->Hp, 3 * r.hp);
        EXPECT_EQ(boss->HpMax, 3 * r.hp);
        if (r.kind == 2) {
            EXPECT_EQ(BossState.SpellNumber, r.base + 1);
            EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(r.base + 1));
        } else {
            EXPECT_EQ(boss->X, r.x);  // set on her place as the attack begins
            EXPECT_EQ(boss->Y, r.y);
        }
    }
}

TEST_F(Stage5BossTest, TheRelaySendsTheBossToWaitWhereTheCharacterCardWants) {
    struct Row {
        int character;
        double y;
    } rows[] = {{0, 224}, {1, 224}, {2, 80}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.character);
        SetUp();
        PlayerCharacter = r.character;
        boss->Pattern = 110;
        CallAt(8, 1);
        EXPECT_EQ(boss->Pattern, 14);
        EXPECT_EQ(boss->RealArg[0], 192);
        EXPECT_EQ(boss->RealArg[1], r.y);
        EXPECT_EQ(BossPhase, 9);
        EXPECT_EQ(StageFrame, 0);
    }
}

// ---- phase 1: the sprinkler attack --------------------------------------------------------

TEST_F(Stage5BossTest, TheFirstAttackTakesItsBehaviourAndWordsByRankOnFrame81) {
    struct Row {
        int rank, pattern, throwA, throwB, cycle;
        double speed;
    } rows[] = {{0, 109, 11, 13, 220, 2.0},
                {1, 109, 7, 11, 210, 2.3},
                {2, 110, 9, 11, 200, 2.5},
                {3, 110, 7, 11, 190, 2.6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        PatternArgInt[0] = 99;
        CallAt(1, 81);
        EXPECT_EQ(boss->Pattern, r.pattern);
        EXPECT_EQ(boss->IntArg[0], 1);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(PatternArgInt[1], 120);
        EXPECT_EQ(PatternArgInt[2], r.throwA);
        EXPECT_EQ(PatternArgInt[4], r.throwB);
        EXPECT_EQ(PatternArgInt[3], r.cycle);
        EXPECT_EQ(PatternArgReal[0], r.speed);
    }
}

// ---- phase 2: familiars called up away from the player ----------------------------------

// The card's words by Rank, the white charge, and a familiar with its ring every interval
// from the first multiple of it at or after frame 200 (at Ranks 2 and 3 with a falling
// bullet each time).
TEST_F(Stage5BossTest, TheSummonCardCallsAFamiliarEveryIntervalByRank) {
    struct Row {
        int rank, interval, ring;
        double depth, speed;
        int first;
        bool falling;
    } rows[] = {{0, 16, 6, 260, 2.7, 208, false},
                {1, 14, 8, 280, 3.0, 210, false},
                {2, 12, 10, 300, 3.3, 204, true},
                {3, 10, 12, 320, 3.4, 200, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallFrames(2, 1, 100);
        EXPECT_EQ(PatternArgInt[0], r.interval);
        EXPECT_EQ(PatternArgInt[1], r.ring);
        EXPECT_EQ(PatternArgReal[0], r.depth);
        EXPECT_EQ(PatternArgReal[1], r.speed);
        CallFrames(2, 101, 160);
        EXPECT_EQ(Charges(), std::vector<int>{Colour(255, 255, 255)});
        EXPECT_EQ(boss->Pose, 3);
        CallFrames(2, 161, r.first - 1);
        EXPECT_TRUE(Familiars().empty());
        EXPECT_TRUE(UsedBulletSlots().empty());
        CallAt(2, r.first);
        EXPECT_EQ(boss->Pose, 0);  // from frame 200
        ASSERT_EQ(Familiars().size(), 1u);
        EXPECT_EQ(Familiars()[0]->Pattern, 111);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(r.ring + (r.falling ? 1 : 0)));
        for (int k = 0; k < r.ring; ++k) EXPECT_EQ(Bullets[slots[k]].Kind, 15);
        if (r.falling) {
            EXPECT_EQ(Bullets[slots[r.ring]].Kind, 4);
        }
        CallFrames(2, r.first + 1, r.first + r.interval - 1);
        EXPECT_EQ(Familiars().size(), 1u);
        CallAt(2, r.first + r.interval);
        EXPECT_EQ(Familiars().size(), 2u);
    }
}

// A point no farther than 140 from the player is drawn again, exactly 140 included.
TEST_F(Stage5BossTest, TheSummonPointIsDrawnAgainUntilFartherThan140FromThePlayer) {
    Rank = 0;
    Player.X = 0;
    Player.Y = 140;
    CallFrames(2, 1, 207);
    int cursor = RandomIndex;
    // (0, 0) exactly 140 away; (0, 130.5) 9.5 away; (384.96.., 130.5) far enough.
    SetDraws({0, 0, 0, 5000, 9999, 5000, 3000});
    CallAt(2, 208);
    ASSERT_EQ(Familiars().size(), 1u);
    const Enemy& e = *Familiars()[0];
    EXPECT_EQ(e.X, TaggedReal(9999, 384));
    EXPECT_EQ(e.Y, TaggedReal(5000, 260));
    EXPECT_EQ(e.Kind, 100 + TaggedInt(3000, 4));
    EXPECT_EQ(RandomIndex - cursor, 7);
}

// The familiar's kind is RandInt(5) at Rank 3: its hit points (200 for Kind 105) and the
// colour of the ring it fires at the player; then the falling bullet from its four draws.
TEST_F(Stage5BossTest, EachFamiliarKindHasItsHitPointsAndRingColour) {
    struct Row {
        int n, red, green, blue, hp;
    } rows[] = {{0, 255, 0, 0, 30},   {1, 0, 0, 255, 30},   {2, 0, 255, 0, 30},
                {3, 0, 255, 255, 30}, {4, 255, 255, 0, 30}, {5, 255, 0, 255, 200}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        SetUp();
        Rank = 3;
        CallFrames(2, 1, 199);
        int cursor = RandomIndex;
        int kindDraw = 1667 * r.n + 100;
        ASSERT_EQ(TaggedInt(kindDraw, 5), r.n);
        SetDraws({5000, 2000, kindDraw, 1000, 2000, 3000, 4000});
        CallAt(2, 200);
        EXPECT_EQ(RandomIndex - cursor, 7);
        ASSERT_EQ(Familiars().size(), 1u);
        const Enemy& e = *Familiars()[0];
        double x = TaggedReal(5000, 384), y = TaggedReal(2000, 320);
        EXPECT_EQ(e.X, x);
        EXPECT_EQ(e.Y, y);
        EXPECT_EQ(e.Kind, 100 + r.n);
        EXPECT_EQ(e.Hp, r.hp);
        EXPECT_EQ(e.HpMax, r.hp);
        EXPECT_EQ(e.Pattern, 111);
        std::vector<int> slots = UsedBulletSlots();
        ExpectFanAt(slots, 0,
                    ExpectedFan{15, 1, r.red, r.green, r.blue, 0, 255, 12, TwoPi / 12, 3.5,
                                std::atan2(Player.Y - y, Player.X - x), false, 2, x, y});
        double angle = 1.5107963267949 + 0.001 * TaggedReal(1000, 120);
        double speed = 1.8 + 0.001 * TaggedReal(2000, 200);
        double y2 = -16 - 0.01 * TaggedReal(3000, 400);
        double x2 = 0.1 * TaggedReal(4000, 4240) - 20;
        ExpectFanAt(slots, 12,
                    ExpectedFan{4, 2, 255, 255, 255, 0, 255, 1, 0, speed, angle, false, 0, x2, y2});
    }
}

// On frames 670, 1150, ... (frame % 480 == 190 from frame 200) the boss's target becomes the
// player's x kept within 120..264, moved by RandReal(20) - 10, at y 90 + 0.1 RandReal(600).
TEST_F(Stage5BossTest, EveryFourHundredEightyFramesTheBossTargetsAboveThePlayer) {
    struct Row {
        double playerX, x;
    } rows[] = {{50, 120}, {120, 120}, {200, 200}, {264, 264}, {300, 264}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.playerX);
        SetUp();
        Rank = 0;
        Player.X = r.playerX;
        CallAt(2, 100);
        boss->RealArg[0] = 1;
        boss->RealArg[1] = 1;
        CallAt(2, 190);  // before frame 200 the card has not started
        EXPECT_EQ(boss->RealArg[0], 1);
        for (int t : {670, 1150}) {
            SCOPED_TRACE(t);
            CallAt(2, t - 1);
            EXPECT_EQ(boss->RealArg[0], t == 670 ? 1 : r.x + (TaggedReal(7000, 20) - 10));
            SetDraws({4000, 7000});
            CallAt(2, t);
            EXPECT_EQ(boss->RealArg[1], 90 + 0.1 * TaggedReal(4000, 600));
            EXPECT_EQ(boss->RealArg[0], r.x + (TaggedReal(7000, 20) - 10));
        }
    }
}

// ---- phase 3: the circling emitters -------------------------------------------------------

TEST_F(Stage5BossTest, TheCirclingEmittersByRank) {
    struct Row {
        int rank;
        double y;
        int throwA, throwB;
        double speed, pace;
        std::vector<double> angles;  // the blue emitters' starting angles
    } rows[] = {{0, 100, 15, 19, 2.0, 0.7, {-HalfPi}},
                {1, 100, 13, 15, 2.3, 0.8, {-HalfPi}},
                {2, 100, 7, 13, 2.7, 1, {-HalfPi}},
                {3, 224, 7, 13, 2.7, 1, {0, Pi}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallAt(3, 1);
        EXPECT_EQ(boss->RealArg[1], r.y);
        CallFrames(3, 2, 81);
        EXPECT_EQ(boss->Y, r.y);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(PatternArgInt[1], 120);
        EXPECT_EQ(PatternArgInt[2], r.throwA);
        EXPECT_EQ(PatternArgInt[3], r.throwB);
        EXPECT_EQ(PatternArgReal[0], r.speed);
        CallFrames(3, 82, 100);
        EXPECT_EQ(Charges(), std::vector<int>{Colour(0, 0, 255)});
        EXPECT_EQ(boss->Pose, 3);
        CallFrames(3, 101, 140);
        EXPECT_EQ(boss->Pose, 0);
        auto emitters = BulletsOf(94);
        ASSERT_EQ(emitters.size(), r.angles.size());
        for (size_t k = 0; k < emitters.size(); ++k) {
            const Bullet& b = *emitters[k];
            EXPECT_EQ(b.Kind, 18);
            EXPECT_EQ(b.Red, 0);
            EXPECT_EQ(b.Blue, 255);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_EQ(b.State, 1);
            EXPECT_EQ(b.CancelProof, 1);
            EXPECT_EQ(b.X, 192);
            EXPECT_EQ(b.Y, r.y);
            EXPECT_EQ(b.IntArg[0], 1);
            EXPECT_EQ(b.RealArg[0], 224 - r.y);
            EXPECT_EQ(b.RealArg[1], 190);
            EXPECT_EQ(b.RealArg[2], 0);
            EXPECT_DOUBLE_EQ(b.RealArg[3], r.pace * 0.021);
            EXPECT_EQ(b.RealArg[4], r.angles[k]);
        }
        CallFrames(3, 141, 200);
        EXPECT_EQ(boss->RealArg[1], 100);
        CallFrames(3, 201, 360);
        EXPECT_EQ(Charges(), (std::vector<int>{Colour(0, 0, 255), Colour(255, 0, 0)}));
        EXPECT_EQ(boss->Pose, 3);
        CallFrames(3, 361, 400);
        EXPECT_EQ(boss->Pose, 0);
        emitters = BulletsOf(94);
        ASSERT_EQ(emitters.size(), r.angles.size() + 1);
        const Bullet& red = *emitters.back();
        EXPECT_EQ(red.Red, 255);
        EXPECT_EQ(red.Blue, 0);
        EXPECT_EQ(red.IntArg[0], -1);
        EXPECT_EQ(red.RealArg[0], 224 - r.y);
        EXPECT_EQ(red.RealArg[1], 90);
        EXPECT_EQ(red.RealArg[2], 0);
        EXPECT_DOUBLE_EQ(red.RealArg[3], r.pace * -0.033);
        EXPECT_EQ(red.RealArg[4], -HalfPi);
    }
}

// ---- phase 4: waves of bouncing sparks ----------------------------------------------------

// A wave of (count + 1) familiars leaves the boss 40 frames after it is announced, each on
// its own two draws, with the fans of kind 11.
TEST_F(Stage5BossTest, AWaveOfSparksByRank) {
    struct Row {
        int rank, count, fan;
        int firstKind, firstHp, otherHp, age, interval;
    } rows[] = {{0, 15, 9, 105, 1000, 80, 1000, 60},
                {1, 20, 15, 105, 1200, 90, 1000, 60},
                {2, 20, 10, 101, 100, 100, 0, 90},
                {3, 25, 12, 101, 100, 100, 0, 90}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallFrames(4, 1, 100);
        EXPECT_EQ(BossState.SpellNumber, 98 + r.rank);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(PatternArgInt[1], r.count);
        EXPECT_EQ(PatternArgInt[2], r.fan);
        CallFrames(4, 101, 200);
        EXPECT_EQ(PatternArgInt[0], 1);
        EXPECT_EQ(PatternArgInt[9], 201);
        EXPECT_EQ(Charges(), std::vector<int>{Colour(255, 255, 255)});
        EXPECT_EQ(boss->Pose, 3);
        CallFrames(4, 201, 239);
        EXPECT_TRUE(Familiars().empty());
        int cursor = RandomIndex;  // the tagged table: draw n reads entry n
        CallAt(4, 240);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(boss->Pose, 0);
        EXPECT_EQ(RandomIndex - cursor, 2 * (r.count + 1));
        std::vector<Enemy*> wave = Familiars();
        ASSERT_EQ(wave.size(), static_cast<size_t>(r.count + 1));
        for (int i = 0; i <= r.count; ++i) {
            SCOPED_TRACE(i);
            const Enemy& e = *wave[i];
            double a = 0.001 * TaggedReal(cursor + 2 * i + 1, 6283);
            double v = 1.2 + 0.01 * TaggedReal(cursor + 2 * i + 2, 100);
            EXPECT_EQ(e.Pattern, 112);
            EXPECT_EQ(e.X, 192);
            EXPECT_EQ(e.Y, 160);
            EXPECT_DOUBLE_EQ(e.Vx, v * std::cos(a));
            EXPECT_DOUBLE_EQ(e.Vy, v * std::sin(a));
            bool low = r.rank <= 1;
            EXPECT_EQ(e.Kind, i == 0 ? r.firstKind : (low ? 100 + i % 5 : 101));
            EXPECT_EQ(e.Hp, i == 0 ? r.firstHp : r.otherHp);
            EXPECT_EQ(e.HpMax, e.Hp);
            EXPECT_EQ(e.Age, r.age);
            EXPECT_EQ(e.IntArg[0], r.interval);
        }
        std::vector<int> slots = UsedBulletSlots();
        double aim = std::atan2(Player.Y - 160, Player.X - 192);
        // An aimed fan of kind 11 from the boss in (shade, shade, 255).
        auto fan = [&](int shade, double spread, double speed) {
            return ExpectedFan{11, 0, shade, shade, 255, 0, 255, r.fan, spread / r.fan, speed,
                               aim, false, 0, 192, 160};
        };
        size_t next = 0;
        if (r.rank <= 1) {
            next = ExpectFanAt(slots, next, fan(32, 2.5, 0.3));
        } else {
            next = ExpectFanAt(slots, next, fan(0, -2.5, 0.15));
            next = ExpectFanAt(slots, next, fan(32, 2.5, 0.3));
            next = ExpectFanAt(slots, next, fan(64, -2.5, 0.45));
        }
        EXPECT_EQ(slots.size(), next);
    }
}

// The next wave is announced P frames (400 at Ranks 0-1, 600 at 2-3) after the last
// announcement, or on the first frame the field holds only the boss while no bomb runs.
TEST_F(Stage5BossTest, TheNextWaveComesOnTheClockOrOnceTheFieldIsClearWithoutABomb) {
    struct Row {
        int rank;
        int killAt;            // after this frame's call every familiar is gone (-1: never)
        int bombFrom, bombTo;  // frames on which a bomb runs
        std::vector<int> announced;
    } rows[] = {
        {0, -1, -1, -1, {200, 600, 1000}},
        {2, -1, -1, -1, {200, 800}},
        {1, 300, -1, -1, {200, 301, 701}},
        {1, 300, 250, 449, {200, 450, 850}},
        {3, 300, 250, 1100, {200, 800}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "Rank " << r.rank << ", cleared at " << r.killAt);
        SetUp();
        Rank = r.rank;
        std::vector<int> announced;
        for (int t = 1; t <= 1100; ++t) {
            Player.BombFrames = t >= r.bombFrom && t <= r.bombTo ? 100 : 0;
            CallAt(4, t);
            if (PatternArgInt[0] == 1) announced.push_back(t);
            if (t == r.killAt) {
                for (Enemy* e : Familiars()) e->State = 0;
            }
        }
        EXPECT_EQ(announced, r.announced);
    }
}

// ---- phase 5: the sprinkling turrets ----------------------------------------------------

TEST_F(Stage5BossTest, TheThirdAttacksWordsByRank) {
    struct Row {
        int rank, intervalA, intervalB, burst;
    } rows[] = {{0, 7, 8, 23}, {1, 5, 7, 25}, {2, 3, 5, 27}, {3, 3, 4, 29}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallAt(5, 81);
        EXPECT_EQ(PatternArgInt[2], r.intervalA);
        EXPECT_EQ(PatternArgInt[3], r.intervalB);
        EXPECT_EQ(PatternArgInt[4], 1);
        EXPECT_EQ(PatternArgInt[5], r.burst);
        EXPECT_EQ(PatternArgReal[0], 2.8);
        EXPECT_EQ(PatternArgReal[1], 0.942);
    }
}

// Every 300 frames from frame 90 the toggle flips (blue first), words 0 and 1 restart at 340
// and 400 and count down together every frame; 40 frames later the pair of turrets comes:
// blue left and right of the centre, red above and below it.
TEST_F(Stage5BossTest, TheTurretsComeInA300FrameCycleBlueRedBlue) {
    struct Cycle {
        int start, toggle, red, blue;
        double x1, y1, speed1, x2, y2, speed2;
    } cycles[] = {
        {90, 0, 0, 255, 292, 224, 2.8, 92, 224, 2.8},
        {390, 1, 255, 0, 192, 324, 1.18 * 2.8, 192, 124, 0.83 * 2.8},
        {690, 0, 0, 255, 292, 224, 2.8, 92, 224, 2.8},
    };
    Rank = 0;
    CallFrames(5, 1, 81);
    EXPECT_EQ(boss->X, 192);
    EXPECT_EQ(boss->Y, 224);
    int last = 81;
    std::vector<int> charges;
    for (const Cycle& c : cycles) {
        SCOPED_TRACE(c.start);
        CallFrames(5, last + 1, c.start - 1);
        if (last > 81) {
            EXPECT_EQ(PatternArgInt[0], 40);
            EXPECT_EQ(PatternArgInt[1], 100);
        }
        CallAt(5, c.start);
        EXPECT_EQ(PatternArgInt[4], c.toggle);
        EXPECT_EQ(PatternArgInt[0], 339);
        EXPECT_EQ(PatternArgInt[1], 399);
        charges.push_back(Colour(c.red, 0, c.blue));
        EXPECT_EQ(Charges(), charges);
        EXPECT_EQ(boss->Pose, 3);
        size_t before = BulletsOf(95).size();
        CallFrames(5, c.start + 1, c.start + 39);
        EXPECT_EQ(BulletsOf(95).size(), before);
        // Heading, side, size for each: the first turns forward, the second backward.
        SetDraws({1234, 7000, 4321, 9876, 3000, 555});
        CallAt(5, c.start + 40);
        EXPECT_EQ(boss->Pose, 0);
        EXPECT_EQ(PatternArgInt[0], 299);
        EXPECT_EQ(PatternArgInt[1], 359);
        auto turrets = BulletsOf(95);
        ASSERT_EQ(turrets.size(), before + 2);
        struct Expected {
            double x, y, speed, heading, turn;
        } expected[2] = {
            {c.x1, c.y1, c.speed1, 0.001 * TaggedReal(1234, 6283), 0.111 + 0.0005 * TaggedReal(4321, 100)},
            {c.x2, c.y2, c.speed2, 0.001 * TaggedReal(9876, 6283), -0.111 - 0.0005 * TaggedReal(555, 100)},
        };
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const Bullet& b = *turrets[before + k];
            const Expected& e = expected[k];
            EXPECT_EQ(b.Kind, 18);
            EXPECT_EQ(b.Red, c.red);
            EXPECT_EQ(b.Green, 0);
            EXPECT_EQ(b.Blue, c.blue);
            EXPECT_EQ(b.CancelProof, 1);
            EXPECT_EQ(b.X, 192);
            EXPECT_EQ(b.Y, 224);
            EXPECT_EQ(b.IntArg[0], c.toggle);
            EXPECT_EQ(b.RealArg[0], e.x);
            EXPECT_EQ(b.RealArg[1], e.y);
            EXPECT_EQ(b.RealArg[2], e.heading);
            EXPECT_EQ(b.RealArg[3], e.turn);
            EXPECT_DOUBLE_EQ(b.RealArg[4], e.speed);
        }
        last = c.start + 40;
    }
}

// A turret draws its heading, side and size only once its slot is found: with the pool full
// the cursor does not move, with room for one it moves by three.
TEST_F(Stage5BossTest, ATurretThatFindsNoSlotTakesNoDraws) {
    struct Case {
        int free, turrets, draws;
    } cases[] = {{0, 0, 0}, {1, 1, 3}, {2, 2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        SetUp();
        Rank = 0;
        CallAt(5, 81);
        CallFrames(5, 90, 129);
        FillPoolLeaving(0, c.free);
        int cursor = RandomIndex;
        CallAt(5, 130);
        EXPECT_EQ(CountBullets(95), c.turrets);
        EXPECT_EQ(RandomIndex - cursor, c.draws);
    }
}

// ---- phase 6: the swaying lamp and the droppers -------------------------------------------

// From frame 200 the script places her: p steps each frame from 1.0, X = 192 + A sin(p - 1),
// Y = 60 + 20 sin(2.3 (p - 1)); at Rank 3 the runners' phase steps by 0.007 from 0.
TEST_F(Stage5BossTest, TheLampSwaysByRank) {
    struct Row {
        int rank;
        double step, amplitude, runnerStep;
    } rows[] = {{0, 0.006, 120, 0}, {1, 0.006, 120, 0}, {2, 0.01, 80, 0}, {3, 0.01, 80, 0.007}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        boss->X = 10;
        boss->Y = 10;
        CallAt(6, 1);
        EXPECT_EQ(boss->RealArg[0], 192);
        EXPECT_EQ(boss->RealArg[1], 60);
        CallFrames(6, 2, 160);
        EXPECT_EQ(Charges(), std::vector<int>{Colour(0, 0, 255)});
        EXPECT_EQ(boss->Pose, 3);
        CallFrames(6, 161, 199);
        EXPECT_EQ(PatternArgReal[0], 1.0);
        EXPECT_EQ(PatternArgReal[1], 0);
        EXPECT_EQ(boss->X, 10);
        EXPECT_EQ(boss->Y, 10);
        for (int t = 200; t <= 700; ++t) {
            boss->Pose = 3;
            CallAt(6, t);
            int n = t - 199;
            double p = 1.0 + n * r.step;
            ASSERT_NEAR(PatternArgReal[0], p, 1e-9) << t;
            ASSERT_NEAR(PatternArgReal[1], n * r.runnerStep, 1e-9) << t;
            ASSERT_NEAR(boss->X, 192 + r.amplitude * std::sin(p - 1), 1e-7) << t;
            ASSERT_NEAR(boss->Y, 60 + 20 * std::sin(2.3 * (p - 1)), 1e-7) << t;
            ASSERT_EQ(boss->Pose, 0) << t;
        }
    }
}

// The frames on which the lamp fires: every 100 at Ranks 0-1, 16 at Rank 2, 8 at Rank 3.
TEST_F(Stage5BossTest, TheLampFiresEveryPeriodByRank) {
    struct Row {
        int rank, period;
    } rows[] = {{0, 100}, {1, 100}, {2, 16}, {3, 8}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallFrames(6, 1, 199);
        std::vector<int> fired, expected;
        size_t count = UsedBulletSlots().size();
        for (int t = 200; t <= 420; ++t) {
            CallAt(6, t);
            if (UsedBulletSlots().size() != count) fired.push_back(t);
            count = UsedBulletSlots().size();
            if (t % r.period == 0) expected.push_back(t);
        }
        EXPECT_EQ(fired, expected);
    }
}

// What the lamp fires: an aimed 7-way fan at Rank 0, a line of seven across the aim at
// Rank 1, one aimed green bullet from beside her at Ranks 2 and 3.
TEST_F(Stage5BossTest, TheLampsBulletsByRank) {
    for (int rank : {0, 1, 2}) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        Player.X = 100;
        Player.Y = 420;
        int frame = rank == 2 ? 208 : 300;
        CallFrames(6, 1, frame - 1);
        std::vector<int> before = UsedBulletSlots();
        CallAt(6, frame);
        double x = boss->X, y = boss->Y;
        std::vector<int> slots;  // the bullets of this frame
        for (int slot : UsedBulletSlots()) {
            if (std::find(before.begin(), before.end(), slot) == before.end()) slots.push_back(slot);
        }
        if (rank == 0) {
            size_t end = ExpectFanAt(slots, 0,
                                     {11, 2, 220, 0, 255, 0, 255, 7, 0.2, 2.0,
                                      std::atan2(Player.Y - y, Player.X - x), true, 0, x, y});
            EXPECT_EQ(slots.size(), end);
        } else if (rank == 1) {
            double a = std::atan2(Player.Y - y, Player.X - x);
            std::vector<std::pair<double, double>> places = {{x, y}};
            for (int k = 1; k <= 3; ++k) {
                for (double side : {HalfPi, -HalfPi}) {
                    places.push_back(
                        {x + k * 32 * std::cos(a + side), y + k * 28 * std::sin(a + side)});
                }
            }
            ASSERT_EQ(slots.size(), places.size());
            for (size_t k = 0; k < places.size(); ++k) {
                ExpectFanAt(slots, k,
                            {11, 2, 220, 0, 255, 0, 255, 1, 0, 2.2, a, true, 0, places[k].first,
                             places[k].second});
            }
        } else {
            size_t end = ExpectFanAt(slots, 0,
                                     {10, 2, 0, 220, 0, 0, 255, 1, 0, 1.4,
                                      std::atan2(Player.Y - (y - 8), Player.X - (x - 6)), true, 0,
                                      x - 6, y - 8});
            EXPECT_EQ(slots.size(), end);
        }
    }
}

// Every 60 frames two droppers from the top corners (at Rank 3 also two runners from beyond
// the right edge), each with Kind 100 + RandInt(4) and then its Age drawn.
TEST_F(Stage5BossTest, TheLampsDroppersByRank) {
    struct Row {
        int rank;
        double leftX, rightX, amplitude, offset, divisor, pace;
        int interval;
        bool runners;
    } rows[] = {{0, 12, 372, 90, 45, 20, 65, 8, false},
                {1, 12, 372, 100, 40, 20, 80, 7, false},
                {2, 6, 378, 60, 0, 60, 190, 12, false},
                {3, 6, 378, 60, 0, 70, 250, 25, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        CallFrames(6, 1, 239);
        EXPECT_TRUE(Familiars().empty());
        const int draws[8] = {9999, 9999, 0, 0, 5000, 5000, 2500, 7500};
        SetDraws({draws[0], draws[1], draws[2], draws[3], draws[4], draws[5], draws[6], draws[7]});
        int cursor = RandomIndex;
        CallAt(6, 240);
        std::vector<Enemy*> made = Familiars();
        size_t count = r.runners ? 4 : 2;
        ASSERT_EQ(made.size(), count);
        EXPECT_EQ(RandomIndex - cursor, static_cast<int>(2 * count));
        double step = r.rank >= 2 ? 0.01 : 0.006;
        double p = 1.0 + 41 * step;
        double q = 41 * 0.007;
        struct Expected {
            double x, y;
            int pattern, hp;
            double target;
        } expected[4] = {
            {r.leftX, -30, 113, 500, 192 + r.amplitude * std::sin(p) - r.offset},
            {r.rightX, -30, 113, 500, 192 + r.amplitude * std::sin(p) + r.offset},
            {414, 10, 114, 100, 224 + 60 * std::sin(q)},
            {414, 440, 114, 100, 224 + 60 * std::sin(q)},
        };
        for (size_t k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            const Enemy& e = *made[k];
            const Expected& x = expected[k];
            EXPECT_EQ(e.Kind, 100 + TaggedInt(draws[2 * k], 4));
            EXPECT_EQ(e.Age, TaggedInt(draws[2 * k + 1], r.interval - 1));
            EXPECT_EQ(e.Pattern, x.pattern);
            EXPECT_EQ(e.Hp, x.hp);
            EXPECT_EQ(e.HpMax, x.hp);
            EXPECT_EQ(e.X, x.x);
            EXPECT_EQ(e.Y, x.y);
            EXPECT_NEAR(e.RealArg[0], x.target, 1e-7);
            EXPECT_EQ(e.RealArg[1], r.divisor);
            EXPECT_EQ(e.RealArg[2], r.pace);
            EXPECT_EQ(e.IntArg[0], r.interval);
        }
        CallFrames(6, 241, 360);
        EXPECT_EQ(Familiars().size(), 3 * count);  // frames 240, 300 and 360
    }
}

// ---- phase 7: the figure-of-eight ---------------------------------------------------------

TEST_F(Stage5BossTest, TheFourthAttacksWordsByRank) {
    struct Row {
        int rank, intervalA, intervalB;
        double speed;
    } rows[] = {{0, 15, 19, 2.3}, {1, 15, 19, 2.6}, {2, 9, 13, 3.4}, {3, 7, 11, 3.6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        SetUp();
        Rank = r.rank;
        PatternArgReal[2] = 5;
        PatternArgReal[3] = 5;
        CallAt(7, 81);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(PatternArgInt[1], 140);
        EXPECT_EQ(PatternArgInt[2], r.intervalA);
        EXPECT_EQ(PatternArgInt[3], r.intervalB);
        EXPECT_EQ(PatternArgReal[0], r.speed);
        EXPECT_EQ(PatternArgReal[1], 4.7123889803847);
        EXPECT_EQ(PatternArgReal[2], 0);
        EXPECT_EQ(PatternArgReal[3], 0);
    }
}

// The emitters ride a path angle that moves from frame 170 by 0.015 - 0.002 cos(w1) -
// 0.0015 cos(w2) a frame, the wobbles w1 and w2 stepping by 0.025 and 0.009 after it.
TEST_F(Stage5BossTest, TheFigureOfEightsEmittersAndPath) {
    Rank = 0;
    CallFrames(7, 1, 90);
    EXPECT_EQ(Charges(), std::vector<int>{Colour(0, 0, 255)});
    EXPECT_EQ(boss->Pose, 3);
    CallFrames(7, 91, 120);
    EXPECT_EQ(Charges(), (std::vector<int>{Colour(0, 0, 255), Colour(255, 0, 0)}));
    CallFrames(7, 121, 160);
    EXPECT_EQ(boss->Pose, 0);
    auto riders = BulletsOf(97);
    ASSERT_EQ(riders.size(), 2u);
    const int sides[2] = {1, -1};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const Bullet& b = *riders[k];
        EXPECT_EQ(b.Kind, 18);
        EXPECT_EQ(b.Red, k == 0 ? 0 : 255);
        EXPECT_EQ(b.Blue, k == 0 ? 255 : 0);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.IntArg[0], sides[k]);
        EXPECT_EQ(b.RealArg[0], -HalfPi);
        EXPECT_EQ(b.RealArg[1], k == 0 ? 0 : Pi);
    }
    CallFrames(7, 161, 169);
    EXPECT_EQ(PatternArgReal[1], 4.7123889803847);
    double angle = 4.7123889803847, w1 = 0, w2 = 0;
    for (int t = 170; t <= 600; ++t) {
        CallAt(7, t);
        angle += 0.015 - 0.002 * std::cos(w1) - 0.0015 * std::cos(w2);
        w1 += 0.025;
        w2 += 0.009;
        ASSERT_DOUBLE_EQ(PatternArgReal[1], angle) << t;
        ASSERT_DOUBLE_EQ(PatternArgReal[2], w1) << t;
        ASSERT_DOUBLE_EQ(PatternArgReal[3], w2) << t;
        if (t == 350) {
            EXPECT_EQ(Charges().back(), Colour(0, 255, 0));
            EXPECT_EQ(boss->Pose, 3);
        }
        if (t == 390) {
            EXPECT_EQ(boss->Pose, 0);
            auto follower = BulletsOf(98);
            ASSERT_EQ(follower.size(), 1u);
            EXPECT_EQ(follower[0]->Green, 255);
            EXPECT_EQ(follower[0]->Red, 0);
            EXPECT_EQ(follower[0]->RealArg[0], -HalfPi);
        }
    }
}

}  // namespace
