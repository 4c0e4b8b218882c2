// The Extra stage's mid-boss: she glides in without a word and casts three cards in a row.
// First a blue cannonball shuttles from wall to wall, bursting into debris that sinks slowly
// under a falling water line while she wanders above the player; then the stopped ball
// sets off again, quicker, with a red ball that hunts the player and eats the debris near
// it; last a rain of changing colour sweeps to and fro across the field. Then she explodes
// and road section B begins.
//
// Shared slots: PatternArgReal[0] the water line (card 1 from frame 200, card 2 from 300) or
// the rain's sweep phase (card 3); PatternArgReal[1] the phase of the rain's speed;
// PatternArgReal[2] a third phase that only advances; PatternArgInt[0] the colour cycle's
// step and PatternArgInt[1..3] the rain's red, green and blue (card 3).
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int BossIndex = 6;
constexpr int EntrancePattern = 14;
constexpr int EaseRatePattern = 17;
constexpr int OrbKind = 18;
constexpr int ParkedPattern = 25;
constexpr int WaterLine = 0;  // PatternArgReal word

void StartCasting(Enemy* boss) {
    if (!boss) return;
    boss->Pose = 3;
    boss->PoseTick = 0;
    boss->PoseFrame = 0;
}

// The boss eases toward (x, y), by the remaining distance over 40 each way.
void EaseBossTo(Enemy* boss, double x, double y) {
    if (!boss) return;
    boss->Pattern = EaseRatePattern;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
    boss->RealArg[2] = 40;
    boss->RealArg[3] = 40;
}

// A card of this part: its own name (the Extra stage is played at one Rank only), then the
// phase.
void BeginCard(int seconds, int hp, int card) {
    CopySpellCardNameOf(card);
    BeginBossPhase(1, seconds, hp, card);
}

// A new point to wander to, over the player's side of the field: the height first, then the
// sideways offset (two draws).
void Wander(Enemy* boss) {
    if (!boss) return;
    boss->RealArg[1] = 70 + 0.1 * RandReal(500);
    double x = Player.X;
    if (x < 130) x = 130;
    if (x > 254) x = 254;
    // The offset is worked out whole and then added, so the point is the same to the last bit.
    boss->RealArg[0] = x + (RandReal(60) - 30);
}

// Phase 0: in from above the field.
void RunEntrance(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        // A full pool: no boss this frame, and nothing written in a slot it did not get.
        if (Enemy* spawned = EnemyAt(SpawnBoss(BossIndex))) {
            spawned->Pattern = EntrancePattern;
            spawned->X = 192;
            spawned->Y = -30;
            spawned->RealArg[0] = 192;
            spawned->RealArg[1] = 140;
        }
    }
    if (t == 10) StartBossCircle();
    if (t == 60) AdvanceBossPhase();
    (void)boss;
}

// Card 1: the blue cannonball and its debris under the sinking water line.
void RunBlueCannonball(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) EaseBossTo(boss, 192, 90);
    if (t == 100) BeginCard(60, 27000, 122);
    if (t == 160) {
        SpawnEffect(10, static_cast<int>(ColorFromRgb(0, 0, 255)), 192, 90);
        StartCasting(boss);
    }
    if (t == 200 && boss) {
        boss->Y = 90;
        PatternArgReal[WaterLine] = 328;
        if (Bullet* orb = SpawnBossOrb(*boss, 0, 0, 255, 109)) {
            orb->Speed = 0;
            orb->IntArg[0] = RandInt(1);
            orb->RealArg[0] = orb->IntArg[0] != 0 ? Pi : 0;
            orb->RealArg[1] = 0.1;
        }
        EndCastingPose(boss);
    }
    if (t >= 200) {
        PatternArgReal[WaterLine] -= 0.06;
        if (t % 300 == 199) Wander(boss);
    }
}

// Card 2: the stopped ball sets off again, quicker, and the red eater hunts the player.
void RunRedEater(Enemy* boss) {
    int t = StageFrame;
    if (t == 200) {
        EaseBossTo(boss, 192, 110);
        BeginCard(60, 8000, 123);
    }
    if (t == 260 && boss) {
        ShowCharge(boss, 255, 0, 0, boss->X, boss->Y);
    }
    if (t == 300) {
        for (int i = 0; i < BulletPoolSize; ++i) {
            Bullet& b = Bullets[i];
            if (b.State != 0 && b.Kind == OrbKind && b.Pattern == ParkedPattern) {
                b.Pattern = 111;
                b.RealArg[1] = 0.1;
                break;
            }
        }
        PatternArgReal[WaterLine] = 140;
        if (boss) {
            if (Bullet* orb = SpawnBossOrb(*boss, 255, 0, 0, 112)) orb->RealArg[0] = 0;
        }
        EndCastingPose(boss);
    }
    if (t >= 300 && t % 300 == 299) Wander(boss);
}

void FireRain(int t) {
    int r = PatternArgInt[1], g = PatternArgInt[2], b = PatternArgInt[3];
    double x = 192 + 192 * std::cos(PatternArgReal[0]);
    double s = 2.5 + 0.5 * std::sin(PatternArgReal[1]);
    SpawnBulletFan(4, 2, r, g, b, 0, 255, x, -8, 1, 0, s, HalfPi, 1, 0, 0, SoundBullet);
    if (t % 68 == 0) SpawnBulletFan(2, 1, r, g, b, 2, 255, x, -35, 1, 0, 2 * s, HalfPi, 1, 0, 0, SoundBullet);
    PatternArgReal[0] += 0.12;
    PatternArgReal[1] += 0.033;
    PatternArgReal[2] += 0.188;
}

// Card 3: the rain of changing colour.
void RunRain(Enemy* boss) {
    int t = StageFrame;
    if (t == 200) {
        EaseBossTo(boss, 192, 120);
        BeginCard(60, 21000, 124);
        StartCasting(boss);
    }
    if (t == 260) {
        PatternArgReal[0] = HalfPi;
        PatternArgReal[1] = 0;
        StartColourCycle();
        EndCastingPose(boss);
    }
    if (t >= 260) {
        StepColourCycle();
        FireRain(t);
    }
}

// Phase 4: she explodes, and the road goes on.
void RunExit() {
    if (StageFrame == 32) BossLeave(1);
    if (StageFrame == 64) EndStagePart(1);
}

}  // namespace

void Stage6MidBoss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunEntrance(boss); break;
    case 1: RunBlueCannonball(boss); break;
    case 2: RunRedEater(boss); break;
    case 3: RunRain(boss); break;
    case 4: RunExit(); break;
    default: break;
    }
}
