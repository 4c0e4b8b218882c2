// The last Omniverse opponent's three survival cards, one per character: the white orb with
// its opening volley (164), the second body that keeps coming back and the core of the
// summoned rings (165), and the shadows with their flyers and lights (166).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/omniverse_cards.h"
#include "support/world.h"

namespace {

using behaviourtest::ExpectFanAt;

// Helpers shared by the card tests below: starting one character's card, listing live bullet slots
// in a range, and checking the live effect with the highest index.
class LastOpponent : public OmniverseCardTest {
protected:

    // The entrance played through and the card's set-up made (frame 0); the tagged random
    // table from then on (RandomTable[i] = i).
    static Enemy& Begin(int character) {
        // Opponent 7; the boss is always taken from enemy slot 0, which every test here treats as
        // the opponent's own boss.
        BeginOpponentCard(7, character);
        return Enemies[0];
    }
    // Slots are scanned over the half-open range [first, last) in ascending order, so a result's
    // index order is spawn order only when slots fill upward; the card 166 tests split the layers
    // with the ranges 1000–1999 and 2000–2999.
    static std::vector<int> LiveSlots(int first = 0, int last = BulletPoolSize) {
        std::vector<int> slots;
        for (int i = first; i < last; ++i)
            if (Bullets[i].State != 0) slots.push_back(i);
        return slots;
    }
    // Returns the live effect with the highest index, which is not necessarily the one made latest
    // in time; nullptr when no effect is live.
    static const Effect* LastEffect() {
        const Effect* last = nullptr;
        for (const Effect& e : Effects)
            if (e.State != 0) last = &e;
        return last;
    }
    static void ExpectLastEffect(int type, int red, int green, int blue, double x, double y) {
        const Effect* e = LastEffect();
        // ASSERT_NE returns from this void helper on failure, so the field checks below never read
        // through a null pointer.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Type, type);
        EXPECT_EQ(e->Value, static_cast<int>(ColorFromRgb(red, green, blue)));
        EXPECT_DOUBLE_EQ(e->X, x);
        EXPECT_DOUBLE_EQ(e->Y, y);
    }
    // Short form of the tagged-table value for a draw, used wherever an expected value comes from
    // one random draw.
    static double Tagged(int draw, double m) { return behaviourtest::TaggedReal(draw, m); }
};

// ---- the entrances and the cards' set-up ----

TEST_F(LastOpponent, EachCharacterMeetsItsSurvivalCardAfterItsOwnEntrance) {
    // NAN in targetY marks a boss that gets no easing target; its position and an untouched
    // RealArg[1] are checked instead.
    struct Case {
        int character, card, seconds;
        double x, y;
        int pattern;
        double targetY;  // NAN: none written
        int circle;
    } cases[] = {
        {0, 164, 90, 192, 80, 14, 80, 1},
        {1, 165, 60, 999999, -999999, 0, NAN, 0},
        {2, 166, 60, 192, 224, 14, 224, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        Enemy& boss = Begin(c.character);
        EXPECT_EQ(boss.Kind, 17);
        EXPECT_EQ(BossState.SpellNumber, c.card);
        EXPECT_EQ(BossState.PhaseSeconds, c.seconds);
        EXPECT_EQ(boss.HpMax, 0) << "survival";
        EXPECT_EQ(boss.Pattern, c.pattern);
        // Compared as booleans, so any nonzero circle state counts as shown.
        EXPECT_EQ(BossState.BossCircleState != 0, c.circle == 1);
        // std::isnan is needed because NAN never compares equal to itself.
        if (std::isnan(c.targetY)) {
            EXPECT_EQ(boss.X, c.x);
            EXPECT_EQ(boss.Y, c.y);
            EXPECT_EQ(boss.RealArg[1], 0);
        } else {
            EXPECT_EQ(boss.RealArg[0], 192);
            EXPECT_EQ(boss.RealArg[1], c.targetY);
        }
    }
}

// ---- card 164 ----

TEST_F(LastOpponent, Card164TheOrbAndSixtyAimedBulletsFromFivePointsThenTheBossVanishes) {
    Enemy& boss = Begin(0);
    // The boss is moved off its starting place so the checks below show that the effects, the orb
    // and the first volley point read its current position, (190, 78).
    boss.X = 190;
    boss.Y = 78;
    CallAt(100);
    // Frame 100 gives the white type 12 effect; frame 140 gives type 14 together with the bullets.
    ExpectLastEffect(12, 255, 255, 255, 190, 78);
    CallAt(140);
    ExpectLastEffect(14, 255, 255, 255, 190, 78);
    std::vector<int> slots = LiveSlots();
    // 61 = the orb plus 12 rounds of one bullet from each of 5 points.
    ASSERT_EQ(slots.size(), 61u);
    const Bullet& orb = Bullets[slots[0]];
    EXPECT_EQ(orb.Kind, 18);
    EXPECT_EQ(orb.State, 2) << "appearing";
    EXPECT_EQ(orb.Red + orb.Green + orb.Blue, 3 * 255);
    EXPECT_EQ(orb.BlendMode, 0);
    EXPECT_EQ(orb.X, 190);
    EXPECT_EQ(orb.Y, 78);
    // The orb's value comes from draw 1, the only draw the frame takes (RandomIndex is 1 below).
    EXPECT_DOUBLE_EQ(orb.RealArg[0], 0.001 * Tagged(1, 6283));
    EXPECT_EQ(orb.IntArg[0], 0);
    EXPECT_EQ(orb.Pattern, 219);
    EXPECT_EQ(orb.CancelProof, 1);
    // The boss's own point and two pairs mirrored about x = 190: 35 out and 8 down, then 80 out
    // and 20 down.
    const double points[5][2] = {{190, 78}, {225, 86}, {155, 86}, {270, 98}, {110, 98}};
    // Slot index 0 is the orb; ExpectFanAt returns the index after the bullets it checked, so the
    // 60 bullets are matched in spawn order.
    size_t next = 1;
    // Twelve rounds, outer loop over speed: 3.5 for i = 0 up to 9.0 for i = 11, each round firing
    // from all five points.
    for (int i = 0; i < 12; ++i) {
        for (const auto& p : points) {
            // Each bullet aims at (192, 384); from (190, 78) that is atan2(306, 2), almost
            // straight down.
            double aim = std::atan2(384 - p[1], 192 - p[0]);
            next = ExpectFanAt(slots, next, {11, 1, 240, 240, 240, 0, 255, 1, 0, 3.5 + 0.5 * i, aim, true, 0, p[0], p[1]});
        }
    }
    EXPECT_EQ(boss.Pattern, 0);
    EXPECT_EQ(boss.X, 999999);
    EXPECT_EQ(boss.Y, -999999);
    // One draw in all: the volley itself uses no random values.
    EXPECT_EQ(RandomIndex, 1);
    CallAt(141);
    CallAt(3000);
    // Frames 141 and 3000 add no bullet and remove none, so the count is still 61.
    EXPECT_EQ(LiveSlots().size(), 61u) << "the orb plays the rest";
}

// ---- card 165 ----

TEST_F(LastOpponent, Card165HidesTheBossAndSetsUpTheCoreAndItsWords) {
    Enemy& boss = Begin(1);
    EXPECT_EQ(BossState.SpellCircleState, 0);
    EXPECT_EQ(PatternArgInt[1], 0);
    // Word 2 starts at 41, the countdown to the second body that the next test follows.
    EXPECT_EQ(PatternArgInt[2], 41);
    EXPECT_EQ(PatternArgInt[3], 1);
    EXPECT_EQ(boss.X, 999999);
    for (int t : {100, 300}) {
        // Zeroed before each call so the countdown cannot bring the body in frames 100 or 300;
        // both frames give the white type 10 effect at (192, 140).
        PatternArgInt[2] = 0;  // no second body due
        CallAt(t);
        ExpectLastEffect(10, 255, 255, 255, 192, 140);
    }
    // Each CallAt runs one frame, so calling 140 after 300 still gives frame 140's core.
    CallAt(140);
    ExpectLastEffect(14, 255, 255, 255, 192, 140);
    std::vector<int> slots = LiveSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& core = Bullets[slots[0]];
    EXPECT_EQ(core.Kind, 30);
    EXPECT_EQ(core.State, 2);
    EXPECT_EQ(core.Red + core.Green + core.Blue, 3 * 255);
    EXPECT_EQ(core.X, 192);
    EXPECT_EQ(core.Y, 140);
    EXPECT_EQ(core.Pattern, 224);
    EXPECT_EQ(core.CancelProof, 1);
    // The core is the only live bullet after frame 140.
    EXPECT_EQ(core.Angle, 1.0);
}

TEST_F(LastOpponent, Card165TheSecondBodyWarnedAt200ComesAt240AndAfterAKill90FramesLater) {
    Begin(1);
    for (int t = 1; t <= 199; ++t) CallAt(t);
    // Frames 1–199 leave the word at 41; the countdown starts at frame 200.
    EXPECT_EQ(PatternArgInt[2], 41) << "counts down only from frame 200";
    CallAt(200);
    EXPECT_EQ(PatternArgInt[2], 40);
    // 41 − 1 = 40 at frame 200, shown by a black type 10 warning; the 40 calls from 201 to 240
    // bring it to the body at 240.
    ExpectLastEffect(10, 0, 0, 0, 192, 140);
    for (int t = 201; t <= 239; ++t) CallAt(t);
    EXPECT_EQ(Enemies[1].State, 0);
    CallAt(240);
    ExpectLastEffect(14, 0, 0, 0, 192, 140);
    const Enemy& body = Enemies[1];
    EXPECT_EQ(body.State, 1);
    EXPECT_EQ(body.Kind, 17);
    EXPECT_EQ(body.Pattern, 144);
    EXPECT_EQ(body.X, 192);
    EXPECT_EQ(body.Y, 140);
    EXPECT_EQ(body.Hp, 50);
    EXPECT_EQ(body.HpMax, 50);
    EXPECT_EQ(body.IntArg[0], 45);
    EXPECT_EQ(body.IntArg[1], 0);
    // Word 0 holds the slot the body took, 1; the pool-full test shows it is written only when the
    // spawn succeeds.
    EXPECT_EQ(PatternArgInt[0], 1);
    EXPECT_EQ(BossState.BossSlot, 0) << "the card goes on with the opponent's own boss";
    EXPECT_EQ(BossState.PhaseKind, 2);
    // The card keeps its boss slot, kind and phase: the body does not take over the fight.
    EXPECT_EQ(BossPhase, 1);

    for (int t = 241; t <= 300; ++t) CallAt(t);
    // The kill inside frame 300 is made by hand: zero Hp, then KillEnemy.
    Enemies[1].Hp = 0;  // shot down in frame 300
    KillEnemy(1);
    EXPECT_EQ(Enemies[1].State, 0);
    // The kill sets word 1 to 1 and restarts the countdown at 90.
    EXPECT_EQ(PatternArgInt[1], 1);
    EXPECT_EQ(PatternArgInt[2], 90);
    EXPECT_EQ(BossPhase, 1) << "the card goes on";
    for (int t = 301; t <= 349; ++t) CallAt(t);
    // Live effects are counted before frame 350 and checked only at the end to be more than zero.
    int effects = 0;
    for (const Effect& e : Effects) effects += e.State != 0;
    CallAt(350);  // 50 frames after the kill
    // 90 at the kill, minus the 50 calls from 301 to 350, gives 40 at frame 350: the warning
    // again, and 40 more frames bring the body at 390, the same gap as 200 to 240.
    EXPECT_EQ(PatternArgInt[2], 40);
    ExpectLastEffect(10, 0, 0, 0, 192, 140);
    for (int t = 351; t <= 389; ++t) CallAt(t);
    EXPECT_EQ(Enemies[1].State, 0);
    CallAt(390);
    EXPECT_EQ(Enemies[1].State, 1);
    EXPECT_EQ(Enemies[1].Pattern, 144);
    EXPECT_GT(effects, 0);
}

TEST_F(LastOpponent, Card165WithTheEnemyPoolFullTheBodyIsMissingAndTheFightIsKept) {
    Begin(1);
    // Word 0 is given a marker value so the test can see that a failed spawn does not overwrite
    // it.
    PatternArgInt[0] = 77;
    // With the countdown at 1, frame 250 (past 200) brings it to 0 and tries to spawn the body.
    PatternArgInt[2] = 1;
    // Every slot but the boss's is filled, so no body can be spawned.
    for (int i = 1; i < EnemyPoolSize; ++i) {
        Enemies[i] = Enemy{};
        Enemies[i].State = 1;
        Enemies[i].Kind = 3;
    }
    CallAt(250);
    EXPECT_EQ(PatternArgInt[2], 0);
    EXPECT_EQ(PatternArgInt[0], 77) << "keeps its previous value";
    EXPECT_EQ(BossState.BossSlot, 0);
    EXPECT_EQ(BossState.PhaseKind, 2);
}

// ---- card 166 ----

namespace {

// Expected layout of one ring of shadows: the slot range of its layer, how many, their speed and
// the draw that sets the ring's base angle.
struct ShadowRing {
    int first, last;  // slots of the group
    int count;
    double speed;
    // Shadow k uses draws angleDraw + 1 + 3k to angleDraw + 3 + 3k: the direction choice, the turn
    // rate and the sprite angle.
    int angleDraw;  // the draw of the ring's random angle; each shadow takes three after
};

void ExpectShadowRing(const std::vector<int>& slots, size_t from, const ShadowRing& r) {
    ASSERT_GE(slots.size(), from + r.count);
    // Base angle b from the ring's draw; shadow k is then spaced k · 2π / count around it.
    double b = 0.001 * behaviourtest::TaggedReal(r.angleDraw, 6283);
    for (int k = 0; k < r.count; ++k) {
        SCOPED_TRACE(k);
        const Bullet& s = Bullets[slots[from + k]];
        int draw = r.angleDraw + 1 + 3 * k;
        double a = k * TwoPi / r.count + b;
        // Each shadow must lie in its layer's slot range.
        EXPECT_GE(slots[from + k], r.first);
        EXPECT_LT(slots[from + k], r.last);
        EXPECT_EQ(s.Kind, 37);
        EXPECT_EQ(s.Red + s.Green + s.Blue, 0);
        EXPECT_EQ(s.BlendMode, 1);
        EXPECT_EQ(s.State, 1);
        EXPECT_EQ(s.Pattern, 226);
        // RandInt(1) of a small draw is 0: turning the other way.
        EXPECT_DOUBLE_EQ(s.RealArg[0], -(0.003 + 0.0001 * behaviourtest::TaggedReal(draw + 1, 100)));
        EXPECT_EQ(s.X, 192);
        EXPECT_EQ(s.Y, 224);
        // Velocity is the ring's speed along the shadow's angle, from the centre (192, 224).
        EXPECT_DOUBLE_EQ(s.Vx, r.speed * std::cos(a));
        EXPECT_DOUBLE_EQ(s.Vy, r.speed * std::sin(a));
        EXPECT_DOUBLE_EQ(s.Angle, 0.001 * behaviourtest::TaggedReal(draw + 2, 6283));
        EXPECT_EQ(s.NoCollision, 1);
        EXPECT_EQ(s.CancelProof, 1);
    }
}

}  // namespace

TEST_F(LastOpponent, Card166TwoLayersOfShadowsAndTheFirstSlowRingAt140AsTheBossVanishes) {
    Enemy& boss = Begin(2);
    CallAt(100);
    ExpectLastEffect(12, 255, 255, 255, boss.X, boss.Y);
    // The charge effect from frame 100 is cleared so it cannot act as a light in frame 140.
    for (Effect& e : Effects) e = Effect{};
    CallAt(140);
    // Layers are told apart by slot range: front 2000–2999, back 1000–1999.
    std::vector<int> front = LiveSlots(2000, 3000), back = LiveSlots(1000, 2000);
    ASSERT_EQ(front.size(), 40u);
    ASSERT_EQ(back.size(), 30u);
    // Draw budget: front ring draws 1..91 (1 + 3 · 30), back ring 92..182, word 2 takes draw 183,
    // and the 10-shadow front ring 184..214, which matches RandomIndex 214 below.
    ExpectShadowRing(front, 0, {2000, 3000, 30, 3, 1});
    ExpectShadowRing(back, 0, {1000, 2000, 30, 1.5, 92});
    EXPECT_EQ(PatternArgInt[2], 0) << "RandInt(1) of draw 183";
    ExpectShadowRing(front, 30, {2000, 3000, 10, 0.3, 184});
    EXPECT_EQ(RandomIndex, 214);
    // The slow front ring had 10 shadows and raised word 0 to 11; word 1, the back count, stays at
    // 10.
    EXPECT_EQ(PatternArgInt[0], 11);
    EXPECT_EQ(PatternArgInt[1], 10);
    EXPECT_EQ(boss.Pattern, 0);
    EXPECT_EQ(boss.X, 999999);
    EXPECT_EQ(boss.Y, -999999);
    // No light was placed, so no front shadow is lowered from 255.
    for (int s : front) EXPECT_EQ(Bullets[s].BlendParam, 255) << "nothing lights the centre";
}

TEST_F(LastOpponent, Card166SlowRingsGrowToTheirLimitsTheBackLayerFromFrame1890) {
    struct Case {
        int t;
        // Word 0 is the front slow ring's count and word 1 the back's; each case writes them
        // before its one frame.
        int front, back;      // the words before
        int group;            // 3 front, 2 back, 0 none
        int frontAfter, backAfter;
    } cases[] = {
        {280, 10, 10, 3, 11, 10}, {2800, 26, 10, 3, 26, 10}, {1750, 20, 10, 0, 20, 10},
        {1890, 20, 10, 2, 20, 11}, {2030, 20, 14, 2, 20, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Begin resets the world, so each ring's draws start at 1 again.
        Begin(2);
        PatternArgInt[0] = c.front;
        PatternArgInt[1] = c.back;
        CallAt(c.t);
        std::vector<int> front = LiveSlots(2000, 3000), back = LiveSlots(1000, 2000);
        EXPECT_EQ(front.size(), c.group == 3 ? static_cast<size_t>(c.front) : 0u);
        EXPECT_EQ(back.size(), c.group == 2 ? static_cast<size_t>(c.back) : 0u);
        if (c.group == 3) ExpectShadowRing(front, 0, {2000, 3000, c.front, 0.3, 1});
        if (c.group == 2) ExpectShadowRing(back, 0, {1000, 2000, c.back, 0.3, 1});
        EXPECT_EQ(PatternArgInt[0], c.frontAfter);
        EXPECT_EQ(PatternArgInt[1], c.backAfter);
    }
}

TEST_F(LastOpponent, Card166AFlyerEvery32FramesFromTheSidesInTurnTheLastKindsAfter1800) {
    struct Case {
        int t;
        // Written into RandomTable[1], the first draw of the frame, which picks the flyer's kind.
        int entry;  // the table's value for the kind's draw
        int side;   // PatternArgInt[2] before
        int kind;
        double x, vx, yRange;
    } cases[] = {
        {160, 0, 0, 0, 404, -1, 26000},    {192, 0, 1, 0, -20, 1, 26000},
        {1792, 9000, 0, 2, 404, -1, 26000}, {1824, 9000, 1, 4, -20, 1, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Begin(2);
        PatternArgInt[2] = c.side;
        RandomTable[1] = c.entry;
        CallAt(c.t);
        const Enemy& e = Enemies[1];
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.Kind, 100 + c.kind);
        EXPECT_EQ(e.Pattern, 146 + c.kind);
        EXPECT_EQ(e.Hp, 200);
        EXPECT_EQ(e.HpMax, 200);
        EXPECT_EQ(e.Drops, 0);
        EXPECT_EQ(e.X, c.x);
        EXPECT_EQ(e.Vx, c.vx);
        // Y comes from draw 2 and is scaled by the case's range, which is 30000 only for the last
        // case.
        EXPECT_DOUBLE_EQ(e.Y, 10 + 0.01 * Tagged(2, c.yRange));
        // The expression works out to 0: 3 / 10000 · 100 = 0.03, truncated.
        EXPECT_EQ(e.Age, static_cast<int>(3 / 10000.0 * 100));
        // The side word flips on every flyer, so the sides take turns.
        EXPECT_EQ(PatternArgInt[2], 1 - c.side);
    }
    // With every slot in use the flyer is missing, its kind drawn and the side turned all the same.
    Begin(2);
    // All slots from 1 up are marked live, so no flyer can be spawned.
    for (int i = 1; i < EnemyPoolSize; ++i) Enemies[i].State = 1;
    CallAt(160);
    // The kind draw (draw 1) is still taken, but no y draw is taken, and the side still flips to
    // 1.
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(PatternArgInt[2], 1);
}

// The lights: one shadow of each layer placed by hand, everything else far away.
TEST_F(LastOpponent, Card166EveryLightLowersTheShadowsItReachesByItsRule) {
    // Each case gives a weapon, the shot and slow inputs, and how far below 255 each shadow's
    // BlendParam is expected to fall.
    struct Case {
        const char* name;
        int weapon;
        bool shot, slow;
        int backLowered, frontLowered;
    };
    // Back shadow at (150, 100), front shadow at (150, 200); lights set up per case below.
    const Case cases[] = {
        {"player 30 / 80 away", 1, false, false, 192 - 90, 0},
        {"option without slow, 40 / 60 away", 0, true, false, 255, 255 - static_cast<int>(10 / 175.0 * 255)},
        {"option with slow, 40 / 60 away", 0, true, true, 250 - 40, 90 - static_cast<int>(60 / 25.0 * 9)},
        {"option shots near and far", 0, false, false, 20 - 6 + 15, (20 - 14 + 15) + (20 - 10)},
        {"rings of options 0 and 2 and the player's light", 1, true, false, 192 - 30, 255 + 255 - static_cast<int>(5 / 15.0 * 255)},
        {"shot of scale 2", 2, false, false, static_cast<int>((120 - 50) * 0.3), 255 - static_cast<int>(50 / 100.0 * 255)},
        {"two effects", 0, false, false, 0, 2 * 255},
    };
    for (int n = 0; n < CountOf(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.name);
        Begin(2);
        // Effects left by Begin are cleared; only the effects a case places can act as lights.
        for (Effect& e : Effects) e = Effect{};
        Weapon = c.weapon;
        // The player and every option are moved far off first, and OffsetCurY is zeroed, so only
        // the lights a case places reach the shadows.
        Player.X = -500;
        Player.Y = 150;
        for (Option& o : Options) {
            o.X = o.Y = -1000;
            o.OffsetCurY = 0;
        }
        PadFrames[InputShot] = c.shot ? 1 : 0;
        PadFrames[InputSlow] = c.slow ? 1 : 0;
        // One shadow (pattern 226) per layer: slot 1000 for the back, slot 2000 for the front.
        Bullet& back = behaviourtest::PlaceBullet(1000, 226, 150, 100);
        Bullet& front = behaviourtest::PlaceBullet(2000, 226, 150, 200);
        // Both start at 255 so any lowering shows as a drop from it.
        back.BlendParam = front.BlendParam = 255;
        switch (n) {
        case 0: Player.X = 150; Player.Y = 130; break;  // 30 from the back, 70 from the front
        case 1:
        case 2:
            Options[1].X = 150;
            Options[1].Y = 140;  // 40 from the back, 60 from the front
            Options[3].X = 150;  // the fourth option gives no light
            Options[3].Y = 100;
            break;
        case 3:
            Player.Y = 100;
            OptionShots[0] = {1, 0, 0, 150, 130, 0, 0, 1};   // 30 / 70 away, 30 below the player: + 15
            OptionShots[79] = {1, 0, 0, 150, 250, 0, 0, 1};  // 150 / 50 away, 150 below: no more
            break;
        case 4:
            Player.X = 150;
            Player.Y = 110;  // 10 from the back (its own light; no ring reaches that layer), 90 from the front
            Options[0].OffsetCurY = 100;  // v = 10 at the front
            Options[2].OffsetCurY = 110;  // v = 20
            break;
        case 5:
            OptionShots[3] = {1, 0, 0, 150, 50, 0, 0, 2};    // 50 from the back, 150 from the front
            OptionShots[16] = {1, 0, 0, 150, 100, 0, 0, 9};  // beyond the sixteen: no light
            break;
        case 6:
            Effects[0] = Effect{1, 10, 0, 1, 0, 0, 0, 150, 140};  // reach 60: 60 from the front
            Effects[7] = Effect{1, 30, 0, 1, 0, 0, 0, 150, 20};   // reach 180: 180 from the front
            break;
        }
        // One frame, 141, in which the shadows' pattern runs with the lights in place.
        CallAt(141);
        EXPECT_EQ(back.BlendParam, 255 - c.backLowered);
        EXPECT_EQ(front.BlendParam, 255 - c.frontLowered);
    }
}

}  // namespace
