// The Extra boss's zone phases: the interludes of phases 8 and 13 (zones opening, closing in
// and holding the player) and the cards of phases 9 and 14 for every character, their
// opening frames and first volleys.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/scripts.h"
#include "scripts/stage6_boss.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

class ExtraZoneCards : public ExtraBossCardTest {
protected:
    static Enemy& Begin(int phase, int character) {
        return BeginExtraPhase(phase, character, 192, 80);
    }
    // Script calls from frame first to last, each followed by the bullet and zone runner;
    // stops early when the phase changes.
    static void Play(int first, int last) {
        int phase = BossPhase;
        for (int t = first; t <= last && BossPhase == phase; ++t) {
            CallAt(t);
            UpdateBullets();
        }
    }
    // Zone 0 as the interlude before the card leaves it: holding at (x, y) with the card's
    // behaviour.
    static Zone& HoldZoneZero(int pattern, double x, double y) {
        Zone& z = Zones[0];
        z.State = 1;
        z.Pattern = pattern;
        z.Phase = 1;
        z.X = x;
        z.Y = y;
        return z;
    }
    static void FillBulletPool() {
        for (Bullet& b : Bullets) {
            if (b.State == 0) {
                b.State = 1;
                b.Pattern = 25;
            }
        }
    }
};

struct ZoneOpening {
    int character;
    double bossX, bossY, x, y, red, green, blue;
    int pattern;
};

constexpr ZoneOpening FirstZones[] = {
    {0, 192, 60, 192, 224, 1.0, 0.6, 1.0, 146},
    {1, 192, 80, 192, 224, 1.0, 1.0, 1.0, 149},
    {2, 40, 60, 344, 224, 1.0, 1.0, 1.0, 151},
};

}  // namespace

// ---- interlude 8 ---------------------------------------------------------------------------------

TEST_F(ExtraZoneCards, FirstInterludeMovesTheBossAndOpensZoneZeroAtFrame60) {
    for (const ZoneOpening& c : FirstZones) {
        SCOPED_TRACE(c.character);
        Enemy& boss = Begin(8, c.character);
        PatternArgReal[1] = 5;
        CallAt(1);
        EXPECT_EQ(RandomIndex, 1) << "the throw-away draw";
        EXPECT_EQ(boss.Pattern, 17);
        EXPECT_EQ(boss.RealArg[0], c.bossX);
        EXPECT_EQ(boss.RealArg[1], c.bossY);
        EXPECT_EQ(boss.RealArg[2], 30);
        EXPECT_EQ(boss.RealArg[3], 30);
        EXPECT_EQ(BossState.BossDamageMode, 2);
        CallAt(59);
        EXPECT_EQ(Zones[0].State, 0);
        ClearSoundRequests();
        CallAt(60);
        const Zone& z = Zones[0];
        EXPECT_EQ(z.State, 1);
        EXPECT_EQ(z.X, c.x);
        EXPECT_EQ(z.Y, c.y);
        EXPECT_EQ(z.Radius, 800);
        EXPECT_EQ(z.TargetRadius, 32);
        EXPECT_EQ(z.Red, c.red);
        EXPECT_EQ(z.Green, c.green);
        EXPECT_EQ(z.Blue, c.blue);
        EXPECT_EQ(z.Pattern, c.pattern);
        EXPECT_EQ(z.Phase, 0);
        EXPECT_EQ(z.PlayerInside, 0);
        EXPECT_EQ(SoundRequest[SoundBubble], 1);
        EXPECT_EQ(boss.Pose, 3);
        EXPECT_EQ(PatternArgReal[1], c.character == 2 ? 0 : 5);
        EXPECT_EQ(RandomIndex, 3);
    }
}

// The zone closes in from 800 toward 32 by a twentieth a frame: within 1 of its target
// after n calls when 768 (19/20)^n < 1, n = 130. Standing inside earlier does not end the
// interlude; the first call after that with the player inside does, leaving zone 0 holding at
// its target.
TEST_F(ExtraZoneCards, FirstInterludeEndsOnlyWhenTheClosedZoneHoldsThePlayer) {
    int n = static_cast<int>(std::ceil(std::log(768.0) / std::log(20.0 / 19.0)));
    EXPECT_EQ(n, 130);
    for (const ZoneOpening& c : FirstZones) {
        SCOPED_TRACE(c.character);
        Begin(8, c.character);
        Player.X = c.x;
        Player.Y = c.y;
        Play(1, 60);  // the zone opened and ran once
        Play(61, 60 + n - 1);
        EXPECT_EQ(BossPhase, 8) << "inside, but the zone is still " << Zones[0].Radius;
        Player.Y = 440;
        Play(60 + n, 60 + n);
        EXPECT_EQ(BossPhase, 8) << "closed, but the player is outside";
        EXPECT_LT(Zones[0].Radius, 33);
        Player.Y = c.y;
        CallAt(61 + n);
        EXPECT_EQ(BossPhase, 9);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(Zones[0].Phase, 1);
        EXPECT_EQ(Zones[0].Radius, 32);
        EXPECT_EQ(Zones[0].State, 1);
    }
}

// ---- interlude 13 --------------------------------------------------------------------------------

TEST_F(ExtraZoneCards, SecondInterludeForTheFirstCharacterOpensZoneOneOnTheOuterRing) {
    Enemy& boss = Begin(13, 0);
    CallAt(1);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 76);
    EXPECT_EQ(BossState.BossDamageMode, 2);
    CallAt(60);
    const Zone& z = Zones[1];
    double a = 0.4 * Pi;
    EXPECT_NEAR(a, 1.2566370614359201, 1e-12);
    EXPECT_EQ(z.State, 1);
    EXPECT_DOUBLE_EQ(z.X, 192 + 280 * std::cos(a));
    EXPECT_DOUBLE_EQ(z.Y, 90 + 280 * std::sin(a));
    EXPECT_DOUBLE_EQ(z.RealArg[0], a);
    EXPECT_EQ(z.RealArg[1], 280);
    EXPECT_EQ(z.RealArg[2], 0.0062);
    EXPECT_EQ(z.RealArg[3], 0);
    EXPECT_EQ(z.Radius, 800);
    EXPECT_EQ(z.TargetRadius, 80);
    EXPECT_EQ(z.Red, 0.9);
    EXPECT_EQ(z.Green, 0.2);
    EXPECT_EQ(z.Blue, 0.7);
    EXPECT_EQ(z.Pattern, 158);
    EXPECT_EQ(z.Phase, 0);
    EXPECT_EQ(boss.Pose, 3);
    // Closed round the player it ends the interlude but stays opening, in its place.
    Player.X = z.X;
    Player.Y = z.Y;
    Play(61, 400);
    EXPECT_EQ(BossPhase, 14);
    EXPECT_EQ(Zones[1].Phase, 0);
    EXPECT_DOUBLE_EQ(Zones[1].X, 192 + 280 * std::cos(a));
    EXPECT_LT(Zones[1].Radius, 81);
}

// Sixteen grey zones, one every ten frames from frame 60, on a circle of 150 about the centre
// from straight below; the interlude waits for the last one to close round the player.
TEST_F(ExtraZoneCards, SecondInterludeForTheSecondCharacterLaysSixteenZonesRoundTheCentre) {
    Enemy& boss = Begin(13, 1);
    CallAt(1);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 224);
    CallAt(60);
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_EQ(Zones[1].State, 0);
    for (int t = 61; t <= 210; ++t) CallAt(t);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const Zone& z = Zones[k];
        double a = k * Pi / 8 + HalfPi;
        EXPECT_EQ(z.State, 1);
        EXPECT_DOUBLE_EQ(z.X, 192 + 150 * std::cos(a));
        EXPECT_DOUBLE_EQ(z.Y, 224 + 150 * std::sin(a));
        EXPECT_EQ(z.Radius, 800);
        EXPECT_EQ(z.TargetRadius, 20);
        EXPECT_EQ(z.Red, 0.5);
        EXPECT_EQ(z.Pattern, 163);
        EXPECT_EQ(z.IntArg[0], 0);
    }
    EXPECT_EQ(Zones[16].State, 0);
    EXPECT_EQ(RandomIndex, 152) << "one throw-away draw a call";
    // Inside zone 0 (closed long before) the interlude still waits for zone 15.
    Zones[15].Radius = 800;
    for (int k = 0; k < 15; ++k) Zones[k].Radius = 20;
    Player.X = Zones[0].X;
    Player.Y = Zones[0].Y;
    CallAt(211);
    EXPECT_EQ(BossPhase, 13);
    Zones[15].Radius = 20.9;
    CallAt(212);
    EXPECT_EQ(BossPhase, 14);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(Zones[k].Phase, 1);
        EXPECT_EQ(Zones[k].Radius, 20);
    }
}

// Twenty-four zones, one every six frames, on a circle of 65 about the centre, coloured round
// the hue wheel; zone 23 closing round the player ends the interlude.
TEST_F(ExtraZoneCards, SecondInterludeForTheThirdCharacterLaysTheHueWheel) {
    Begin(13, 2);
    for (int t = 1; t <= 198; ++t) CallAt(t);
    struct Hue {
        int k;
        double r, g, b;
    } hues[] = {{0, 1, 0, 0},     {3, 1, 0.75, 0}, {5, 0.75, 1, 0}, {10, 0, 1, 0.5},
                {12, 0, 1, 1},    {15, 0, 0.25, 1}, {17, 0.25, 0, 1}, {20, 1, 0, 1},
                {23, 1, 0, 0.25}};
    for (const Hue& h : hues) {
        SCOPED_TRACE(h.k);
        const Zone& z = Zones[h.k];
        EXPECT_EQ(z.Red, h.r);
        EXPECT_EQ(z.Green, h.g);
        EXPECT_EQ(z.Blue, h.b);
    }
    for (int k = 0; k < 24; ++k) {
        const Zone& z = Zones[k];
        double a = k * Pi / 12 - Pi / 6;
        EXPECT_EQ(z.State, 1);
        EXPECT_DOUBLE_EQ(z.RealArg[0], a);
        EXPECT_EQ(z.RealArg[1], 65);
        EXPECT_DOUBLE_EQ(z.RealArg[2], a);
        EXPECT_EQ(z.RealArg[3], 65);
        EXPECT_EQ(z.RealArg[4], 100);
        EXPECT_EQ(z.RealArg[5], 100);
        EXPECT_DOUBLE_EQ(z.X, 192 + 65 * std::cos(a));
        EXPECT_DOUBLE_EQ(z.Y, 224 + 65 * std::sin(a));
        EXPECT_EQ(z.TargetRadius, 30);
        EXPECT_EQ(z.Pattern, 166);
    }
    EXPECT_EQ(Zones[24].State, 0);
    Player.X = Zones[23].X;
    Player.Y = Zones[23].Y;
    Zones[23].Radius = 30.5;
    CallAt(199);
    EXPECT_EQ(BossPhase, 14);
    EXPECT_EQ(Zones[4].Phase, 1);
    EXPECT_EQ(Zones[4].Radius, 30);
}

// ---- card 134: the sphere ------------------------------------------------------------------------

TEST_F(ExtraZoneCards, Card134BeginsIntangibleAndBuildsItsSphereAtFrame220) {
    Enemy& boss = Begin(9, 0);
    Zones[0] = Zone{};
    Zone& zone = HoldZoneZero(146, 150, 300);
    zone.Radius = zone.TargetRadius = 32;
    CallAt(1);
    EXPECT_EQ(BossState.SpellNumber, 134);
    EXPECT_EQ(boss.Hp, 25000 * HpMultiplier);
    EXPECT_EQ(BossState.PhaseSeconds, 76);
    EXPECT_EQ(boss.Intangible, 1);
    EXPECT_EQ(BossState.PhaseGraceSeconds, 2);
    CallAt(60);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(boss.Pose, 3);
    CallAt(100);
    EXPECT_EQ(Zones[0].TargetRadius, 180);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(PatternArgReal[k], TaggedReal(k + 1, 6283) * 0.001);
    EXPECT_EQ(PatternArgReal[3], Pi);
    EXPECT_EQ(PatternArgReal[6], 8);
    EXPECT_EQ(PatternArgReal[11], 0.0048);
    CallAt(160);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 224);
    EXPECT_EQ(boss.RealArg[2], 20);
    CallAt(220);
    EXPECT_EQ(Zones[0].Pattern, 147);
    EXPECT_EQ(Zones[0].RealArg[0], 0);
    std::vector<int> points = SlotsWithPattern(25);
    ASSERT_EQ(points.size(), 92u);
    // The sphere's radius: eased once from 0 toward 8 by a 150th.
    EXPECT_DOUBLE_EQ(PatternArgReal[5], 8 / 150.0);
    double r = PatternArgReal[5];
    struct Point {
        int i, kind, red, blue;
        double x, y, z;  // direction before the first turn
    } cases[] = {
        {10, 9, 230, 25, std::sin(Pi / 10), 0, std::cos(Pi / 10)},
        {57, 9, 130, 125, std::cos(7 * Pi / 5), std::sin(7 * Pi / 5), std::cos(Pi / 2)},
        {93, 9, 30, 225, std::cos(3 * Pi / 5) * std::sin(0.9 * Pi), std::sin(3 * Pi / 5) * std::sin(0.9 * Pi),
         std::cos(0.9 * Pi)},
        {0, 1, 255, 0, 0, 0, 1},
        {1, 1, 0, 255, 0, 0, -1},
    };
    for (const Point& p : cases) {
        SCOPED_TRACE(p.i);
        const Bullet& b = Bullets[Bullets[p.i].IntArg[9]];
        EXPECT_EQ(b.Kind, p.kind);
        EXPECT_EQ(b.Red, p.red);
        EXPECT_EQ(b.Blue, p.blue);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.BlendMode, 2);
        // One small turn: the point sits within a turn's reach of its first direction.
        EXPECT_NEAR(b.X, 150 + p.x * r, 0.02 * r + 1e-6);
        EXPECT_NEAR(b.Y, 300 + p.y * r, 0.02 * r + 1e-6);
        int blend = p.i <= 1 ? static_cast<int>(SphereVectors[p.i].z * 100 + 145)
                             : static_cast<int>(SphereVectors[p.i].z * 86.5 / 1.732) + 168;
        EXPECT_EQ(b.BlendParam, blend);
    }
    EXPECT_EQ(Bullets[Bullets[0].IntArg[9]].BlendParam, 244) << "the near pole, brightest";
    CallAt(260);
    EXPECT_EQ(boss.RealArg[1], 50);
    EXPECT_EQ(boss.RealArg[0], 192);
}

// The sphere keeps its shape as it turns and grows: every point stays at the sphere's radius
// from zone 0's centre.
TEST_F(ExtraZoneCards, Card134SphereTurnsAtItsEasedRadiusAboutTheZone) {
    Begin(9, 0);
    Zones[0] = Zone{};
    Zone& zone = HoldZoneZero(146, 192, 300);
    zone.Radius = zone.TargetRadius = 32;
    Player.X = 192;
    Player.Y = 300;
    for (int t = 1; t <= 520; ++t) CallAt(t);
    // Radius and target after 301 eases from (0, 8): the target is 180 - 172 (149/150)^n.
    double r = 0, target = 8;
    for (int n = 0; n < 301; ++n) {
        r += (target - r) / 150;
        target += (180 - target) / 150;
    }
    EXPECT_NEAR(PatternArgReal[5], r, 1e-9);
    for (int i : {0, 1, 10, 44, 99}) {
        const Bullet& b = Bullets[Bullets[i].IntArg[9]];
        double d = std::hypot(b.X - 192, b.Y - 300);
        double z = SphereVectors[i].z;
        EXPECT_NEAR(d * d + (z * r) * (z * r), r * r, 1e-3 * r * r) << i;
    }
}

// Table entries that name no live bullet are skipped: with the pool full no point is placed,
// and entries naming no slot, a slot outside the pool or a free one are neither moved nor
// read out of bounds.
TEST_F(ExtraZoneCards, Card134PointsThatWereNotPlacedAreSkipped) {
    Begin(9, 0);
    HoldZoneZero(146, 192, 300);
    for (int t = 1; t <= 219; ++t) CallAt(t);
    FillBulletPool();
    CallAt(220);
    EXPECT_EQ(SlotsWithPattern(25).size(), 3000u) << "nothing placed";
    Bullets[10].IntArg[9] = -1;
    Bullets[11].IntArg[9] = 5000;
    Bullets[12].IntArg[9] = 2500;
    Bullets[2500] = Bullet{};
    CallAt(221);
    EXPECT_EQ(Bullets[2500].State, 0);
    EXPECT_EQ(Bullets[2500].X, 0);
}

// A point whose bullet was not placed keeps -1 in its table entry, whatever bullet its entry
// named before: with only five free slots the first five points (10..14) are placed and the
// rest are not; an entry left naming a live bullet of something else, and one left naming the
// slot point 10 takes, move neither.
TEST_F(ExtraZoneCards, Card134APointNotPlacedLeavesTheBulletItsOldEntryNamedAlone) {
    Begin(9, 0);
    HoldZoneZero(146, 192, 300);
    for (int t = 1; t <= 219; ++t) CallAt(t);
    FillBulletPool();
    for (int slot = 500; slot < 505; ++slot) Bullets[slot] = Bullet{};
    Bullet& other = Bullets[2500];
    other.X = 77;
    other.Y = 88;
    other.BlendParam = 99;
    Bullets[20].IntArg[9] = 2500;
    Bullets[99].IntArg[9] = 500;
    SphereVectors[99] = KitVector{0, 1, 0};
    for (int t = 220; t <= 230; ++t) CallAt(t);
    for (int i = 10; i < 15; ++i) EXPECT_EQ(Bullets[i].IntArg[9], 490 + i) << i;
    for (int i : {0, 1, 15, 20, 57, 99}) EXPECT_EQ(Bullets[i].IntArg[9], -1) << i;
    EXPECT_EQ(other.X, 77);
    EXPECT_EQ(other.Y, 88);
    EXPECT_EQ(other.BlendParam, 99);
    // Point 10's bullet sits where its own direction puts it: X = v.x r + zone X, Y = v.y r +
    // zone Y, brightness (int)(v.z 86.5 / 1.732) + 168.
    const KitVector v = SphereVectors[10];
    const Bullet& p = Bullets[500];
    EXPECT_DOUBLE_EQ(p.X, v.x * PatternArgReal[5] + 192);
    EXPECT_DOUBLE_EQ(p.Y, v.y * PatternArgReal[5] + 300);
    EXPECT_EQ(p.BlendParam, static_cast<int>(v.z * 86.5 / 1.732) + 168);
    EXPECT_GT(v.z, 0.9) << "near the first pole, turned a little";
}

// ---- card 135: five emitters -----------------------------------------------------------------

TEST_F(ExtraZoneCards, Card135PlacesFiveEmittersRoundTheZoneAndFiresThemInTurn) {
    Enemy& boss = Begin(9, 1);
    HoldZoneZero(149, 180, 250);
    CallAt(1);
    EXPECT_EQ(BossState.SpellNumber, 135);
    EXPECT_EQ(boss.Hp, 19000 * HpMultiplier);
    EXPECT_EQ(boss.Intangible, 1);
    CallAt(60);
    CallAt(100);
    EXPECT_EQ(Zones[0].TargetRadius, 120);
    EXPECT_EQ(RandomIndex, 0);
    CallAt(160);
    EXPECT_EQ(Effects[1].Type, 12) << "the red charge after the white one";
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 224);
    double ring = TaggedReal(1, 6283) * 0.001;
    EXPECT_DOUBLE_EQ(PatternArgReal[0], ring);
    EXPECT_EQ(PatternArgReal[2], 200);
    EXPECT_EQ(PatternArgInt[10], -1);
    EXPECT_EQ(PatternArgInt[11], 60);
    CallAt(200);
    std::vector<int> emitters = SlotsWithPattern(148);
    ASSERT_EQ(emitters.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(PatternArgInt[k], emitters[k]);
        const Bullet& e = Bullets[emitters[k]];
        double a = 2 * k * Pi / 5;
        EXPECT_DOUBLE_EQ(e.RealArg[0], a);
        EXPECT_EQ(e.RealArg[2], 200);
        EXPECT_DOUBLE_EQ(e.X, 180 + 200 * std::cos(ring + a));
        EXPECT_DOUBLE_EQ(e.Y, 250 + 200 * std::sin(ring + a));
        EXPECT_EQ(e.Kind, 2);
        EXPECT_LT(emitters[k], 1000) << "the first block";
        EXPECT_EQ(e.CancelProof, 1);
        EXPECT_EQ(e.IntArg[0], 0);
    }
    std::vector<int> hub = SlotsWithPattern(150);
    ASSERT_EQ(hub.size(), 1u);
    EXPECT_EQ(Bullets[hub[0]].Kind, 18);
    EXPECT_EQ(Bullets[hub[0]].X, 192);
    EXPECT_EQ(Bullets[hub[0]].Y, 224);
    EXPECT_EQ(boss.RealArg[1], 60);
    // F211..270 the turn grows by 0.00023 before the ring turns by it and the wobble.
    CallAt(211);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], ring + std::sin(0.0) * 0.006 + 0.00123);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.01);
    // The countdown of 60 began at F211: emitter 0 fires at F270, then 1..3 60 frames apart,
    // emitter 4 90 frames before all five fire together.
    struct Step {
        int t, next, countdown;
        int firing;  // emitters with IntArg[0] = 1
    } steps[] = {{269, -1, 1, 0}, {270, 0, 60, 1}, {330, 1, 60, 2}, {450, 3, 60, 4},
                 {510, 4, 90, 5}, {600, -1, 90, 5}};
    int t = 212;
    for (const Step& s : steps) {
        for (; t <= s.t; ++t) CallAt(t);
        SCOPED_TRACE(s.t);
        EXPECT_EQ(PatternArgInt[10], s.next);
        EXPECT_EQ(PatternArgInt[11], s.countdown);
        int firing = 0;
        for (int slot : emitters) firing += Bullets[slot].IntArg[0];
        EXPECT_EQ(firing, s.firing);
    }
    for (int slot : emitters) EXPECT_EQ(Bullets[slot].IntArg[1], 1) << "all at once";
    EXPECT_NEAR(PatternArgReal[1], 0.001 + 60 * 0.00023, 1e-12);
}

// Kept emitter slots that name no live bullet (out of the pool, or free) are skipped: the
// countdown marks nothing.
TEST_F(ExtraZoneCards, Card135KeptEmitterSlotsThatAreGoneAreSkipped) {
    Begin(9, 1);
    for (int t = 1; t <= 199; ++t) CallAt(t);
    FillBulletPool();
    CallAt(200);
    EXPECT_TRUE(SlotsWithPattern(148).empty());
    PatternArgInt[0] = -1;
    PatternArgInt[1] = 3000;
    PatternArgInt[2] = 42;
    Bullets[42] = Bullet{};
    for (int t = 211; t <= 600; ++t) CallAt(t);
    EXPECT_EQ(Bullets[42].IntArg[0], 0);
    EXPECT_EQ(Bullets[42].State, 0);
    EXPECT_EQ(PatternArgInt[10], -1);
}

// An emitter that was not placed is kept as -1, whatever its place held before: with three
// free slots in the first block emitters 0..2 are placed and 3 and 4 are not; their places
// named live bullets of something else, which the countdown never marks, neither one by one
// nor all at once.
TEST_F(ExtraZoneCards, Card135AnEmitterNotPlacedLeavesTheBulletItsOldPlaceNamedAlone) {
    Begin(9, 1);
    HoldZoneZero(149, 192, 224);
    for (int t = 1; t <= 199; ++t) CallAt(t);
    FillBulletPool();
    for (int slot = 700; slot < 703; ++slot) Bullets[slot] = Bullet{};
    PatternArgInt[3] = 2500;
    PatternArgInt[4] = 42;
    for (int slot : {42, 2500}) Bullets[slot].IntArg[0] = Bullets[slot].IntArg[1] = 0;
    CallAt(200);
    EXPECT_EQ(SlotsWithPattern(148), (std::vector<int>{700, 701, 702}));
    EXPECT_EQ(PatternArgInt[0], 700);
    EXPECT_EQ(PatternArgInt[1], 701);
    EXPECT_EQ(PatternArgInt[2], 702);
    EXPECT_EQ(PatternArgInt[3], -1);
    EXPECT_EQ(PatternArgInt[4], -1);
    // Emitter 3's turn at F450, emitter 4's at F510, all five at F600.
    for (int t = 201; t <= 600; ++t) CallAt(t);
    for (int slot : {42, 2500}) {
        EXPECT_EQ(Bullets[slot].IntArg[0], 0) << slot;
        EXPECT_EQ(Bullets[slot].IntArg[1], 0) << slot;
    }
    for (int slot : {700, 701, 702}) {
        EXPECT_EQ(Bullets[slot].IntArg[0], 1) << slot;
        EXPECT_EQ(Bullets[slot].IntArg[1], 1) << slot;
    }
    EXPECT_EQ(PatternArgInt[10], -1);
    EXPECT_EQ(PatternArgInt[11], 90);
}

// ---- card 136: the familiar ----------------------------------------------------------------------

TEST_F(ExtraZoneCards, Card136SummonsTheFamiliarInTheZoneAtFrame199AndShrinksTheZone) {
    for (double zoneX : {344.0, 100.0}) {
        SCOPED_TRACE(zoneX);
        Enemy& boss = Begin(9, 2);
        Zone& zone = HoldZoneZero(151, zoneX, 224);
        zone.Radius = zone.TargetRadius = 32;
        CallAt(1);
        CallAt(60);
        EXPECT_EQ(BossState.SpellNumber, 136);
        EXPECT_EQ(BossState.PhaseSeconds, 90);
        EXPECT_EQ(boss.Hp, 17000 * HpMultiplier);
        EXPECT_EQ(boss.Intangible, 1);
        CallAt(100);
        EXPECT_EQ(Zones[0].TargetRadius, 160);
        EXPECT_EQ(PatternArgInt[2], 50);
        EXPECT_EQ(PatternArgReal[0], 0.00001);
        for (int t = 101; t <= 158; ++t) CallAt(t);
        EXPECT_EQ(PatternArgInt[2], 41);
        EXPECT_EQ(Effects[1].State, 0);
        CallAt(159);
        EXPECT_EQ(Effects[1].Type, 15);
        EXPECT_EQ(Effects[1].X, zoneX);
        for (int t = 160; t <= 198; ++t) CallAt(t);
        auto familiarSlot = [] {
            for (int i = 0; i < EnemyPoolSize; ++i) {
                if (Enemies[i].State == 1 && Enemies[i].Pattern == 136) return i;
            }
            return -1;
        };
        EXPECT_EQ(familiarSlot(), -1);
        CallAt(199);
        EXPECT_EQ(PatternArgInt[2], 0);
        int familiar = familiarSlot();
        ASSERT_GE(familiar, 0);
        const Enemy& f = Enemies[familiar];
        EXPECT_EQ(f.Kind, 105);
        EXPECT_EQ(f.Hp, 99999999);
        EXPECT_EQ(f.HpMax, 99999999);
        EXPECT_EQ(f.X, zoneX);
        EXPECT_EQ(f.Y, 224);
        EXPECT_EQ(f.IntArg[0], 60);
        EXPECT_EQ(f.IntArg[1], 60);
        EXPECT_EQ(f.RealArg[0], 0.2855993321445273);
        EXPECT_EQ(f.RealArg[1], 0.392699081698725);
        EXPECT_EQ(boss.RealArg[0], zoneX > 192 ? 40 : 344);
        EXPECT_EQ(Zones[0].TargetRadius, 160) << "the shrink starts at frame 200";
        CallAt(200);
        EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, 160 - 0.03);
    }
}

// The zone's target shrinks by 0.03 a call while it is above 20 and then stays.
TEST_F(ExtraZoneCards, Card136StopsShrinkingItsZoneAt20) {
    Begin(9, 2);
    Zones[0].State = 1;
    Zones[0].TargetRadius = 20.05;
    PatternArgInt[2] = 0;
    CallAt(300);
    EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, 20.02);
    CallAt(301);
    EXPECT_NEAR(Zones[0].TargetRadius, 19.99, 1e-9);
    CallAt(302);
    EXPECT_NEAR(Zones[0].TargetRadius, 19.99, 1e-9);
}

// ---- card 140: two rings of orbiting zones ------------------------------------------------------

TEST_F(ExtraZoneCards, Card140LaysTwoRingsThatStartTurningTogetherAndSpiralsFromFrame580) {
    Enemy& boss = Begin(14, 0);
    boss.X = 192;
    boss.Y = 76;
    Zones[1].State = 1;
    Zones[1].Pattern = 158;
    Zones[1].Phase = 0;
    Zones[1].RealArg[0] = 0.4 * Pi;
    Zones[1].Radius = 80.5;
    Zones[1].TargetRadius = 80;
    CallAt(1);
    EXPECT_EQ(BossState.SpellNumber, 140);
    EXPECT_EQ(boss.Hp, 20000) << "not multiplied";
    EXPECT_EQ(boss.Intangible, 0);
    double start = TaggedReal(1, 6283) * 0.001;
    EXPECT_DOUBLE_EQ(PatternArgReal[0], start);
    CallAt(120);
    for (int k : {0, 2, 3, 4, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(k);
        const Zone& z = Zones[k];
        bool outer = k < 10;
        double a = 0.4 * Pi * k;
        double r = outer ? 280 : 145;
        EXPECT_EQ(z.State, 1);
        EXPECT_DOUBLE_EQ(z.RealArg[0], a);
        EXPECT_EQ(z.RealArg[1], r);
        EXPECT_EQ(z.RealArg[2], outer ? 0.0062 : -0.0048);
        EXPECT_DOUBLE_EQ(z.X, 192 + r * std::cos(a));
        EXPECT_DOUBLE_EQ(z.Y, 90 + r * std::sin(a));
        EXPECT_EQ(z.Radius, 0);
        EXPECT_EQ(z.TargetRadius, 80);
        EXPECT_EQ(z.Pattern, 158);
        EXPECT_EQ(z.Phase, 0);
    }
    EXPECT_EQ(Zones[0].RealArg[3], 0);
    EXPECT_EQ(Zones[5].State, 0);
    EXPECT_EQ(boss.Pose, 3);
    CallAt(279);
    EXPECT_EQ(Zones[1].Phase, 0);
    CallAt(280);
    for (int k : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14}) {
        EXPECT_EQ(Zones[k].Phase, 1) << k;
        EXPECT_EQ(Zones[k].Radius, 80) << k;
    }
    // The spirals: twelve bullets at 40 from the boss every 20 frames from 580, the start
    // angle turning back by RandReal(180) / 1000 + 0.11 after each ring.
    CallAt(579);
    EXPECT_TRUE(SlotsWithPattern(159).empty());
    CallAt(580);
    std::vector<int> spiral = SlotsWithPattern(159);
    ASSERT_EQ(spiral.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const Bullet& b = Bullets[spiral[k]];
        double a = k * Pi / 6 + start;
        EXPECT_DOUBLE_EQ(b.RealArg[0], a);
        EXPECT_EQ(b.RealArg[1], 40);
        EXPECT_DOUBLE_EQ(b.X, 192 + 40 * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Y, 76 + 40 * std::sin(a));
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.Red, 200);
        EXPECT_EQ(b.Blue, 240);
    }
    EXPECT_DOUBLE_EQ(PatternArgReal[0], start - (TaggedReal(2, 180) * 0.001 + 0.11));
    CallAt(590);
    EXPECT_EQ(SlotsWithPattern(159).size(), 12u);
    CallAt(600);
    EXPECT_EQ(SlotsWithPattern(159).size(), 24u);
}

// ---- card 141: the stream and the zones taking turns ---------------------------------------------

// The first zone to light comes from what phase 12 left in PatternArgInt[0]: -1 lights none
// at F160 (zone 0 at F180); +1 lights zone 1 at F160.
TEST_F(ExtraZoneCards, Card141LightsTheZonesInTurnFromWherePhase12LeftOff) {
    struct Case {
        int left;
        int zoneAt160, zoneAt180;  // -1: none
    } cases[] = {{-1, -1, 0}, {1, 1, 2}, {15, 15, 0}, {-17, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Enemy& boss = Begin(14, 1);
        for (int k = 0; k < 16; ++k) {
            Zones[k].State = 1;
            Zones[k].Pattern = 163;
            Zones[k].Phase = 1;
            Zones[k].Red = Zones[k].Green = Zones[k].Blue = 0.5;
        }
        PatternArgInt[0] = c.left;
        CallAt(1);
        EXPECT_EQ(BossState.SpellNumber, 141);
        EXPECT_EQ(boss.Hp, 6000);
        EXPECT_EQ(BossState.PhaseGraceSeconds, 9);
        EXPECT_EQ(PatternArgInt[0], c.left) << "not reset";
        EXPECT_DOUBLE_EQ(PatternArgReal[0], 6.5 * Pi);
        ClearSoundRequests();
        CallAt(160);
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(Zones[k].IntArg[0], k == c.zoneAt160 ? 100 : 0) << k;
            EXPECT_EQ(Zones[k].Red, k == c.zoneAt160 ? 1 : 0.5) << k;
        }
        EXPECT_EQ(SoundRequest[SoundBubble], c.zoneAt160 >= 0 ? 1 : 0);
        EXPECT_EQ(PatternArgInt[0], c.left + 1);
        CallAt(170);
        CallAt(180);
        EXPECT_EQ(Zones[c.zoneAt180].IntArg[0], 100);
        EXPECT_EQ(PatternArgInt[0], c.left + 2);
    }
}

// From F540 every 10 frames a step of the blue stream (six of eight steps fire), sweeping the
// angle down from 6.5 pi by 0.22 a shot; every 20 frames three pink spirals just past the
// player's direction.
TEST_F(ExtraZoneCards, Card141SweepsItsStreamAndSendsPinkSpirals) {
    Enemy& boss = Begin(14, 1);
    boss.X = 192;
    boss.Y = 224;
    Player.X = 192;
    Player.Y = 400;
    CallAt(1);
    CallAt(539);
    EXPECT_TRUE(SlotsWithPattern(164).empty());
    CallAt(540);
    std::vector<int> stream = SlotsWithPattern(164);
    ASSERT_EQ(stream.size(), 1u);
    const Bullet& s = Bullets[stream[0]];
    EXPECT_DOUBLE_EQ(s.Vx, 3.2 * std::cos(6.5 * Pi));
    EXPECT_DOUBLE_EQ(s.Vy, 3.2 * std::sin(6.5 * Pi));
    EXPECT_EQ(s.X, 192);
    EXPECT_EQ(s.Blue, 255);
    EXPECT_EQ(s.BlendMode, 2);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 6.5 * Pi - 0.22);
    std::vector<int> pink = SlotsWithPattern(165);
    ASSERT_EQ(pink.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const Bullet& b = Bullets[pink[k]];
        double a = std::atan2(176.0, 0.0) + 0.65 + 0.15 * k;
        EXPECT_DOUBLE_EQ(b.RealArg[0], a);
        EXPECT_EQ(b.RealArg[1], 40);
        EXPECT_DOUBLE_EQ(b.X, 192 + 40 * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Y, 224 + 40 * std::sin(a));
        EXPECT_GE(pink[k], 1000);
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 127);
    }
    // Steps 2..5 fire, 6 and 7 are quiet, 8 fires again.
    for (int t = 550; t <= 610; t += 10) CallAt(t);
    EXPECT_EQ(SlotsWithPattern(164).size(), 6u);
    EXPECT_EQ(PatternArgInt[2], 8);
    EXPECT_NEAR(PatternArgReal[0], 6.5 * Pi - 6 * 0.22, 1e-12);
    CallAt(620);
    EXPECT_EQ(SlotsWithPattern(164).size(), 7u);
}

// The sweep turns back below pi/2 and above 6.5 pi, each time with a pause of six steps.
TEST_F(ExtraZoneCards, Card141StreamPausesSixStepsAtEachEndOfItsSweep) {
    Begin(14, 1);
    CallAt(1);
    PatternArgReal[0] = HalfPi + 0.1;
    PatternArgInt[2] = 2;
    CallAt(540);  // step 3 fires at pi/2 + 0.1 and turns round
    EXPECT_EQ(PatternArgInt[1], 1);
    EXPECT_EQ(PatternArgInt[3], 6);
    size_t shots = SlotsWithPattern(164).size();
    for (int t = 550; t <= 590; t += 10) CallAt(t);
    EXPECT_EQ(SlotsWithPattern(164).size(), shots) << "five quiet steps";
    EXPECT_EQ(PatternArgInt[3], 1);
    CallAt(600);  // step 9, the pause over
    EXPECT_EQ(PatternArgInt[3], 0);
    EXPECT_EQ(SlotsWithPattern(164).size(), shots + 1);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], HalfPi + 0.1 - 0.22 + 0.22);
    PatternArgReal[0] = 6.5 * Pi - 0.1;
    PatternArgInt[2] = 0;
    CallAt(610);
    EXPECT_EQ(PatternArgInt[1], 0);
    EXPECT_EQ(PatternArgInt[3], 6);
}

// ---- card 142: the zone dance --------------------------------------------------------------------

namespace {

void LayDanceZones() {
    for (int k = 0; k < 24; ++k) {
        Zone& z = testsupport::LayDanceZone(k);
        z.Red = 1;
        z.Green = k / 24.0;
        z.Blue = 0.5;
    }
}

}  // namespace

// At T = 40 three shots along every even zone's angle and two along every odd one's, at the
// zone's colour; at T = 940 the other way round.
TEST_F(ExtraZoneCards, Card142FiresThreeShotsPerEvenZoneAt40AndPerOddZoneAt940) {
    struct Case {
        int t, parity;
    } cases[] = {{160, 0}, {1060, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        Enemy& boss = Begin(14, 2);
        boss.X = 192;
        boss.Y = 224;
        LayDanceZones();
        CallAt(1);
        EXPECT_EQ(BossState.SpellNumber, 142);
        EXPECT_EQ(boss.Hp, 20000);
        EXPECT_EQ(BossState.PhaseSeconds, 77);
        CallAt(c.t);
        std::vector<int> all;
        for (int i = 0; i < BulletPoolSize; ++i) {
            if (Bullets[i].State != 0) all.push_back(i);
        }
        ASSERT_EQ(all.size(), 12u * 3 + 12u * 2);
        size_t n = 0;
        for (int z = 0; z < 24; ++z) {
            std::vector<double> speeds;
            if (z % 2 == c.parity) speeds.push_back(0.24);
            speeds.push_back(0.46);
            speeds.push_back(0.68);
            for (double speed : speeds) {
                const Bullet& b = Bullets[all[n++]];
                double a = z * Pi / 12 - Pi / 6;
                EXPECT_DOUBLE_EQ(b.Speed, speed) << z;
                EXPECT_DOUBLE_EQ(b.Angle, a) << z;
                EXPECT_EQ(b.Kind, 10);
                EXPECT_EQ(b.Red, 254);
                EXPECT_EQ(b.Green, static_cast<int>(z / 24.0 * 254));
                EXPECT_EQ(b.Blue, 127);
                EXPECT_EQ(b.State, 2) << "they appear";
                EXPECT_EQ(b.X, 192);
            }
        }
    }
}

// The dance's zone changes by T: radii for the named members of every group of four, turns
// added to the target angle with their divisors; a cycle of 1800 frames from F120.
TEST_F(ExtraZoneCards, Card142MovesItsGroupsOfFourByTheTimetable) {
    Begin(14, 2);
    LayDanceZones();
    CallAt(1);
    ClearSoundRequests();
    CallAt(160);  // T = 40
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(Zones[4 * g].RealArg[3], 65) << "member 0 stays";
        for (int m = 1; m < 4; ++m) {
            EXPECT_EQ(Zones[4 * g + m].RealArg[3], 127);
            EXPECT_EQ(Zones[4 * g + m].RealArg[5], 100);
        }
    }
    EXPECT_EQ(SoundRequest[SoundBubble], 1);
    CallAt(300);  // T = 180: member 0 turns by -7 pi / 6 with divisor 590
    double a0 = -Pi / 6;
    EXPECT_DOUBLE_EQ(Zones[0].RealArg[2], a0 - 3.6651914291881003);
    EXPECT_EQ(Zones[0].RealArg[4], 590);
    EXPECT_DOUBLE_EQ(Zones[1].RealArg[2], Pi / 12 - Pi / 6);
    CallAt(340);  // T = 220: members 1 and 3 by +2 pi / 3 with divisor 540
    EXPECT_DOUBLE_EQ(Zones[5].RealArg[2], 5 * Pi / 12 - Pi / 6 + 2 * Pi / 3);
    EXPECT_EQ(Zones[7].RealArg[4], 540);
    EXPECT_EQ(Zones[6].RealArg[4], 40);
    CallAt(1920);  // T = 0 again: the charge of the next cycle
    EXPECT_EQ(Effects[0].Type, 12);
    int before = 0;
    for (const Bullet& b : Bullets) before += b.State != 0;
    CallAt(1960);  // T = 40 of the second cycle fires its volley again
    int after = 0;
    for (const Bullet& b : Bullets) after += b.State != 0;
    EXPECT_EQ(after - before, 60);
}
