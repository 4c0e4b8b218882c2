// Stage 0's mid-boss: Namima Yurara comes in without a word, fires her rings, plays a second
// attack (a card with a die at Ranks 2 and 3) and flies off the field.
//
// Shared slots, phase 1: PatternArgInt[0..2] the firing Ages, [3] the cycle length, [4] the
// bullets per ring minus one, PatternArgReal[0], [1] the first target, [2] the ring spacing
// in degrees, [3] the speed factor of the bullets' later aim. Phase 2 as an ordinary attack:
// PatternArgInt[0] bullets per ring minus one, PatternArgReal[0], [1], [3] as in phase 1.
// Phase 2 as a card: PatternArgInt[0] the side the last die chose (0 left, 1 right).
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int BossIndex = 0;
constexpr int Green[3] = {0, 255, 0};

void ChargeGreen(Enemy* boss, double x, double y) {
    ShowCharge(boss, Green[0], Green[1], Green[2], x, y);
}

// Phase 0: in from above the field; the first attack begins at frame 60.
void RunEntrance(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        // A full pool: no boss this frame, and nothing written in a slot it did not get.
        Enemy* spawned = EnemyAt(SpawnBoss(BossIndex));
        if (spawned) {
            spawned->Pattern = 14;
            spawned->X = 192;
            spawned->Y = -30;
            spawned->RealArg[0] = 192;
            spawned->RealArg[1] = 80;
        }
    }
    if (t == 10) StartBossCircle();
    if (t == 60) {
        AdvanceBossPhase();
        ChargeGreen(boss, 192, 80);
    }
}

// Phase 1: rings at three Ages of each cycle, a new place at its end.
void RunRings(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        BeginNonSpell(30, 11000);
        if (boss) {
            boss->Pattern = 15;
            boss->Age = 0;
        }
        PatternArgInt[0] = 40;
        PatternArgInt[1] = SelectByRank(130, 100, 70, 60, 60, 60);
        PatternArgInt[2] = SelectByRank(220, 160, 100, 80, 80, 80);
        PatternArgInt[3] = SelectByRank(310, 220, 130, 100, 100, 100);
        PatternArgInt[4] = SelectByRank(4, 6, 12, 16, 16, 16);
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 80;
        PatternArgReal[2] = 360.0 / (PatternArgInt[4] + 1);
        PatternArgReal[3] = SelectByRankReal(1.1, 1.4, 1.9, 2.0, 2.0, 2.0);
    }
    if (t == 40) EndCastingPose(boss);
}

// Phase 2 at Ranks 0 and 1: double rings, crossing from side to side.
void RunDoubleRings(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        MoveBossTo(boss, 192, 80);
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 80;
    }
    if (t == 40) ChargeGreen(boss, 192, 80);
    if (t == 80) {
        BeginNonSpell(32, 9500);
        if (boss) {
            boss->Pattern = 16;
            boss->Age = 150;  // so it fires at once
        }
        PatternArgInt[0] = SelectByRank(4, 6, 6, 6, 6, 6);
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 80;
        PatternArgReal[3] = SelectByRankReal(1.1, 1.4, 1.4, 1.4, 1.4, 1.4);
        EndCastingPose(boss);
    }
}

// ---- the card (phase 2 at Ranks 2 and 3) ----

// Blue bullets bounce about until the die has chosen a side; those on that side then fall.
void ThrowBouncer(const Enemy& boss, int c) {
    Bullet* b = BulletAt(SpawnBullet(1, 1, 0, 0, 255, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->X = boss.X;
    b->Y = boss.Y;
    double a = DegToRad(RandReal(359));
    b->Vx = 30 * std::cos(a);
    b->Vy = std::sin(a);
    b->Age = c;  // every bullet of a cycle reaches the vote's Age together
    b->Pattern = 14;
}

void ThrowDie(const Enemy& boss) {
    Bullet* b = BulletAt(SpawnBullet(2, 2, 255, 0, 0, 2, 255, 0, SoundBullet));
    if (!b) return;
    b->X = boss.X;
    b->Y = boss.Y;
    double d = RandReal(90) - 45;
    if (RandInt(1) != 0) d += 180;
    b->Vx = 15 * std::cos(DegToRad(d));
    b->Vy = 0.25 * std::sin(DegToRad(d));
    b->Age = 86;
    b->CancelProof = 1;
    b->Pattern = 13;
}

// Rank 2: a column of slow bullets hanging below the boss; the first of them stays put.
void DropColumn(const Enemy& boss) {
    for (int i = 0; i <= 20; ++i) {
        Bullet* b = BulletAt(SpawnBullet(0, 3, 255, 0, 255, 0, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = boss.X;
        b->Y = boss.Y;
        b->Vx = 0;
        b->Vy = 0.14 * i;
        b->Pattern = 3;
    }
}

// Rank 3: a steady drip down the middle.
void DropFromTop() {
    Bullet* b = BulletAt(SpawnBullet(0, 3, 255, 0, 255, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->X = 192;
    b->Y = -20;
    b->Vx = 0;
    b->Vy = 2;
    b->Pattern = 3;
}

void RunDieCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1 && boss) {
        boss->Pattern = 14;
        boss->Age = 0;
    }
    if (t == 8) {
        BeginSpellCard(40, Rank == 2 ? 14000 : 9000, -1);
        if (boss) boss->Age = 0;
        PatternArgInt[0] = 0;
    }
    if (t == 20) ChargeGreen(boss, 192, 70);
    if (t == 60) EndCastingPose(boss);
    if (t <= 32) return;
    int c = t % 180;
    if (boss && c >= 60 && c <= 85) ThrowBouncer(*boss, c);
    if (boss && c == 86) ThrowDie(*boss);
    if (boss && Rank == 2 && c == 150) DropColumn(*boss);
    if (Rank == 3 && EveryN(t, 17)) DropFromTop();
}

// Phase 3: off the field toward the nearer upper corner, then gone.
void RunDeparture(Enemy* boss) {
    int t = StageFrame;
    if (t == 32 && boss) {
        boss->RealArg[0] = boss->X < 192 ? -100 : 484;
        boss->RealArg[1] = -160;
        boss->RealArg[2] = 45;
        boss->RealArg[3] = 35;
        boss->Age = 0;
        boss->Pattern = 17;
    }
    if (t == 114) BossLeave(2);
    if (t == 128) EndStagePart(1);
}

}  // namespace

void Stage0MidBoss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunEntrance(boss); break;
    case 1: RunRings(boss); break;
    case 2:
        if (Rank == 0 || Rank == 1) {
            RunDoubleRings(boss);
        } else {
            RunDieCard(boss);
        }
        break;
    case 3: RunDeparture(boss); break;
    default: break;
    }
}
