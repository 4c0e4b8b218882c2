/*
 * Checks the pattern-224 core, which at stage frames 340, 640 and 940 releases a ring of 130
 * members around its own position and flips the turn sign kept in PatternArgInt[3] for the next
 * ring. PlaceCore sets up each run. RingBullets and RingEnemies then gather every live record
 * apart from the core, in pool order. ExpectOnTheRing checks each member's stored centre, angle,
 * radius and turn sign against the member index. Two random draws set the start angle and the
 * colour, and the colour decides both the bullets' tint and the summoned enemies' kind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// RingBullets skips only this slot, so every other live bullet counts as a ring member.
constexpr int CoreSlot = 2500;
constexpr double CoreX = 150, CoreY = 120;
// The angle between neighbouring members: member i is expected at a0 + i * Step.
constexpr double Step = 0.04833219467061231;

// Restarts the world at rank 5 and sets the stage frame the core checks. The turn sign goes in
// PatternArgInt[3], which a ring copies into its members' IntArg[0] and then negates.
Bullet& PlaceCore(int stageFrame, int turnSign) {
    StartAtRank(5, 192, 400);
    StageFrame = stageFrame;
    PatternArgInt[3] = turnSign;
    Bullet& core = PlaceBullet(CoreSlot, 224, CoreX, CoreY);
    core.Kind = 30;
    return core;
}

std::vector<const Bullet*> RingBullets() {
    std::vector<const Bullet*> found;
    for (const Bullet& b : Bullets) {
        if (&b != &Bullets[CoreSlot] && b.State != 0) found.push_back(&b);
    }
    return found;
}

std::vector<const Enemy*> RingEnemies() {
    std::vector<const Enemy*> found;
    for (const Enemy& e : Enemies) {
        if (e.State != 0) found.push_back(&e);
    }
    return found;
}

// A template, so one check serves both Enemy and Bullet records. The position must lie on an
// ellipse with half-axes 50 across and 45 down, even though RealArg[3] stores only the 50.
template <typename Record>
void ExpectOnTheRing(const Record& m, double a, int sign) {
    EXPECT_EQ(m.RealArg[0], CoreX);
    EXPECT_EQ(m.RealArg[1], CoreY);
    EXPECT_NEAR(m.RealArg[2], a, 1e-12);
    EXPECT_EQ(m.RealArg[3], 50);
    EXPECT_EQ(m.IntArg[0], sign);
    EXPECT_NEAR(m.X, CoreX + 50 * std::cos(a), 1e-9);
    EXPECT_NEAR(m.Y, CoreY + 45 * std::sin(a), 1e-9);
}

}  // namespace

TEST(BulletPattern224, ReleasesARingOf39EnemiesAnd91BulletsInTheDrawnColour) {
    struct Case {
        int entry;  // the table's value for the colour draw
        int colour;
        int red, green, blue;
    } cases[] = {
        {0, 0, 255, 0, 0}, {2000, 1, 0, 0, 255}, {4000, 2, 0, 255, 0}, {6000, 3, 0, 255, 255}, {9000, 4, 255, 127, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        PlaceCore(340, -1);
        // A ring takes two draws, so RandomIndex ends at 2. This entry, at index 1, is the one
        // read for the colour.
        RandomTable[1] = c.entry;
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, 2);
        double a0 = 0.001 * TaggedReal(2, 6283);

        const Effect& summon = Effects[0];
        EXPECT_EQ(summon.State, 1);
        EXPECT_EQ(summon.Type, 14);
        EXPECT_EQ(summon.X, 192);
        EXPECT_EQ(summon.Y, 140);
        EXPECT_EQ(summon.EnemyKind, 100 + c.colour);

        std::vector<const Enemy*> enemies = RingEnemies();
        std::vector<const Bullet*> bullets = RingBullets();
        ASSERT_EQ(enemies.size(), 39u);
        ASSERT_EQ(bullets.size(), 91u);
        size_t ne = 0, nb = 0;
        // Members with i % 10 below 3 become enemies, 3 of every 10 and 39 in all; the other 91
        // become bullets. Both lists come in pool order, so counters ne and nb pair them with
        // members.
        for (int i = 0; i < 130; ++i) {
            double a = a0 + i * Step;
            if (i % 10 < 3) {
                const Enemy& e = *enemies[ne++];
                EXPECT_EQ(e.Kind, 100 + c.colour);
                EXPECT_EQ(e.Hp, 100);
                EXPECT_EQ(e.HpMax, 100);
                EXPECT_EQ(e.Pattern, 145);
                ExpectOnTheRing(e, a, -1);
            } else {
                const Bullet& b = *bullets[nb++];
                EXPECT_LT(&b - Bullets, BulletGroupSize) << "group 1";
                EXPECT_EQ(b.State, 1);
                EXPECT_EQ(b.Kind, 1);
                EXPECT_EQ(b.Red, c.red);
                EXPECT_EQ(b.Green, c.green);
                EXPECT_EQ(b.Blue, c.blue);
                EXPECT_EQ(b.BlendMode, 2);
                EXPECT_EQ(b.BlendParam, 255);
                EXPECT_EQ(b.Pattern, 223);
                EXPECT_EQ(b.CancelProof, 1);
                ExpectOnTheRing(b, a, -1);
            }
        }
        EXPECT_EQ(PatternArgInt[3], 1) << "the next ring turns the other way";
    }
}

TEST(BulletPattern224, RingsComeAtFrames340640940AndNoneBefore340) {
    struct Case {
        int frame;
        bool ring;
    } cases[] = {{40, false}, {339, false}, {340, true}, {341, false}, {640, true}, {939, false}, {940, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // Each case restarts with turn sign 1. A ring frame flips it to -1 and uses two draws,
        // while any other frame leaves both untouched. The core neither moves nor is freed either
        // way.
        Bullet& core = PlaceCore(c.frame, 1);
        RunBulletFrames();
        EXPECT_EQ(RingBullets().size(), c.ring ? 91u : 0u);
        EXPECT_EQ(PatternArgInt[3], c.ring ? -1 : 1);
        EXPECT_EQ(RandomIndex, c.ring ? 2 : 0);
        EXPECT_EQ(core.X, CoreX);
        EXPECT_EQ(core.State, 1);
    }
}

TEST(BulletPattern224, WithoutASummonEffectTheRingHasNoEnemiesAndAFullEnemyPoolLosesOnlyThem) {
    PlaceCore(640, 1);
    // With every effect busy under another type, no summon effect can be placed, and the ring then
    // places no enemies.
    for (Effect& e : Effects) {
        e.State = 1;
        e.Type = 3;
    }
    RunBulletFrames();
    EXPECT_TRUE(RingEnemies().empty());
    EXPECT_EQ(RingBullets().size(), 91u);
    EXPECT_EQ(RandomIndex, 2);

    PlaceCore(640, 1);
    // Slots 0 up to EnemyPoolSize - 6 get filled, so only the top five slots stay free for the 39
    // ring enemies.
    for (int i = 0; i < EnemyPoolSize - 5; ++i) PlaceEnemy(i, 0, 0, 0);
    RunBulletFrames();
    EXPECT_EQ(RingEnemies().size(), static_cast<size_t>(EnemyPoolSize));
    std::vector<const Bullet*> bullets = RingBullets();
    ASSERT_EQ(bullets.size(), 91u);
    // The angle still advanced past the lost enemies: the last bullet is member 129.
    ExpectOnTheRing(*bullets.back(), 0.001 * TaggedReal(2, 6283) + 129 * Step, 1);
    // The free slots are taken from the lowest up, so the pool's last slot holds the fifth enemy
    // placed.
    const Enemy& fifth = Enemies[EnemyPoolSize - 1];
    // Members 0, 1, 2, 10 and 11 took the five free slots.
    ExpectOnTheRing(fifth, 0.001 * TaggedReal(2, 6283) + 11 * Step, 1);
}
