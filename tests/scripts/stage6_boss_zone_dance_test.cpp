// The Extra boss's zone dance (card 142, the third character's card of phase 14) played
// frame by frame through two cycles of its timetable: the charges, the radii and turns given
// to the members of the six groups of four zones, and the shots along the zones' angles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/world.h"

namespace {

using behaviourtest::ExpectedFan;
using behaviourtest::ExpectFanAt;
using behaviourtest::UsedBulletSlots;

class ExtraZoneDance : public ExtraBossCardTest {};

// The 24 zones as the interlude before the card leaves them, in the hue wheel's colours;
// their divisors and the radius reach stand at 40 so that the card's own values show.
void LayHueWheel() {
    for (int k = 0; k < 24; ++k) {
        Zone& z = testsupport::LayDanceZone(k);
        double step = (k % 4) / 4.0;
        switch (k / 4) {
        case 0: z.Red = 1, z.Green = step, z.Blue = 0; break;
        case 1: z.Red = 1 - step, z.Green = 1, z.Blue = 0; break;
        case 2: z.Red = 0, z.Green = 1, z.Blue = step; break;
        case 3: z.Red = 0, z.Green = 1 - step, z.Blue = 1; break;
        case 4: z.Red = step, z.Green = 0, z.Blue = 1; break;
        default: z.Red = 1, z.Green = 0, z.Blue = 1 - step; break;
        }
    }
}

}  // namespace

// Every frame from F1 to F3719 (the dance's cycle of 1800 frames starts at F120 and runs
// twice): at each T of the timetable exactly its charge, its zone changes (with the bubble
// sound) and its shots, and nothing at any other frame.
TEST_F(ExtraZoneDance, Card142PlaysItsTimetableRowByRowEveryCycle) {
    struct Row {
        int T;
        bool charge;                       // charge 12 in white at (192, 224) and cast
        double radius;                     // RealArg[3] (with RealArg[5] = 100) for ...
        std::vector<int> radiusMembers;    // ... these members of every group
        double turn;                       // added to RealArg[2] (with RealArg[4] = divisor)
        std::vector<int> turnMembers;
        double divisor;
        std::vector<double> evenShots, oddShots;  // speeds along each even / odd zone's angle
    };
    const Row timetable[] = {
        {0, true, 0, {}, 0, {}, 0, {}, {}},
        {40, false, 127, {1, 2, 3}, 0, {}, 0, {0.24, 0.46, 0.68}, {0.46, 0.68}},
        {120, false, 190, {2}, 0, {}, 0, {}, {}},
        {180, false, 0, {}, -3.6651914291881003, {0}, 590, {}, {}},
        {220, false, 0, {}, 2 * Pi / 3, {1, 3}, 540, {}, {}},
        {260, false, 0, {}, -Pi / 2, {2}, 480, {}, {}},
        {550, false, 0, {}, 0, {}, 0, {0.29}, {0.29}},
        {650, false, 127, {2}, 0, {}, 0, {}, {}},
        {720, false, 65, {1, 2, 3}, 0, {}, 0, {0.38}, {0.38}},
        {900, true, 0, {}, 0, {}, 0, {}, {}},
        {940, false, 127, {0, 1, 2}, 0, {}, 0, {0.46, 0.68}, {0.24, 0.46, 0.68}},
        {1020, false, 190, {1}, 0, {}, 0, {}, {}},
        {1080, false, 0, {}, 4.1887902047864, {3}, 590, {}, {}},
        {1120, false, 0, {}, -2.6179938779915, {0, 2}, 540, {}, {}},
        {1160, false, 0, {}, Pi / 3, {1}, 480, {}, {}},
        {1450, false, 0, {}, 0, {}, 0, {0.29}, {0.29}},
        {1550, false, 127, {1}, 0, {}, 0, {}, {}},
        {1620, false, 65, {0, 1, 2}, 0, {}, 0, {0.38}, {0.38}},
    };
    Enemy& boss = BeginExtraPhase(14, 2, 150, 90);
    LayHueWheel();
    Zone expected[24];
    for (int z = 0; z < 24; ++z) expected[z] = Zones[z];
    int rowsPlayed = 0;
    for (int f = 1; f <= 3719; ++f) {
        for (Bullet& b : Bullets) b = Bullet{};
        BulletCursor[0] = 0;
        for (Effect& e : Effects) e = Effect{};
        ClearSoundRequests();
        boss.Pose = 0;
        boss.PoseTick = 9;
        boss.PoseFrame = 9;
        CallAt(f);
        if (f == 1) {
            ASSERT_EQ(BossState.SpellNumber, 142);
            ASSERT_EQ(BossState.PhaseSeconds, 77);
            ASSERT_EQ(boss.Hp, 20000) << "not multiplied";
        }
        int T = f % 1800 - 120;
        if (T < 0) T += 1800;
        const Row* row = nullptr;
        for (const Row& r : timetable) {
            if (f >= 120 && r.T == T) row = &r;
        }
        SCOPED_TRACE(testing::Message() << "F" << f << ", T " << T << (row ? " (a row)" : ""));
        rowsPlayed += row != nullptr;

        bool zonesChange = row && (!row->radiusMembers.empty() || !row->turnMembers.empty());
        if (row) {
            for (int g = 0; g < 6; ++g) {
                for (int m : row->radiusMembers) {
                    expected[4 * g + m].RealArg[3] = row->radius;
                    expected[4 * g + m].RealArg[5] = 100;
                }
                for (int m : row->turnMembers) {
                    expected[4 * g + m].RealArg[2] += row->turn;
                    expected[4 * g + m].RealArg[4] = row->divisor;
                }
            }
        }
        for (int z = 0; z < 24; ++z) {
            for (int i = 0; i < 6; ++i) {
                ASSERT_DOUBLE_EQ(Zones[z].RealArg[i], expected[z].RealArg[i]) << "zone " << z << " RealArg " << i;
            }
        }
        EXPECT_EQ(SoundRequest[SoundBubble], zonesChange ? 1 : 0);

        bool charge = row && row->charge;
        int effects = 0;
        for (const Effect& e : Effects) effects += e.State != 0;
        ASSERT_EQ(effects, charge ? 1 : 0);
        if (charge) {
            EXPECT_EQ(Effects[0].Type, 12);
            EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(255, 255, 255)));
            EXPECT_EQ(Effects[0].X, 192);
            EXPECT_EQ(Effects[0].Y, 224);
        }
        EXPECT_EQ(boss.Pose, charge ? 3 : 0);
        EXPECT_EQ(boss.PoseTick, charge ? 0 : 9);
        EXPECT_EQ(boss.PoseFrame, charge ? 0 : 9);

        // The shots: zone by zone in order, the zone's speeds in the row's order, each one
        // bullet of kind 10 in the zone's colour (x 254) from the boss along the zone's angle.
        std::vector<int> slots = UsedBulletSlots();
        size_t n = 0;
        for (int z = 0; row && z < 24; ++z) {
            const Zone& zone = Zones[z];
            for (double speed : z % 2 == 0 ? row->evenShots : row->oddShots) {
                ExpectedFan shot{10, 0,
                                 static_cast<int>(zone.Red * 254), static_cast<int>(zone.Green * 254),
                                 static_cast<int>(zone.Blue * 254), 0, 255, 1, 0, speed,
                                 zone.RealArg[0], true, 0, 150, 90};
                SCOPED_TRACE(testing::Message() << "zone " << z << " at " << speed);
                n = ExpectFanAt(slots, n, shot);
            }
        }
        ASSERT_EQ(slots.size(), n);
    }
    EXPECT_EQ(rowsPlayed, 2 * 18);
}
