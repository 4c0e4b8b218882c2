// Stage 5's mid-bosses: two guardians of earlier waters come back. At Rank 3 the first plays
// one hide-and-seek card chosen by the player's character and explodes; then the second
// draws a white circle round the whole field that closes in until the player is inside it,
// and plays her bubble card, in which the player must keep inside the zone or one of the
// bubbles she keeps blowing. The part ends two parts on, straight into the final boss.
//
// Shared slots: PatternArgInt[0..3], PatternArgReal[0..3] as the card behaviours read them
// (the hide-and-seek cards); in the bubble card PatternArgInt[0] the bullets of each burst,
// PatternArgInt[1] the interval of the rising and falling bullets, PatternArgReal[0..2] the
// bubbles' colour.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int ReturningGuardian = 4;
constexpr int BubbleKeeper = 5;
constexpr int IdlePattern = 0;
constexpr int MoverPattern = 14;
constexpr int EaseRatePattern = 17;
constexpr int ClosingZonePattern = 87;
constexpr int BubblePattern = 88;
constexpr int DriftPattern = 86;

void Charge(Enemy* boss, int red, int green, int blue, bool casting) {
    if (!boss) return;
    if (casting) {
        ShowCharge(boss, red, green, blue, boss->X, boss->Y);
    } else {
        ShowChargeEffect(red, green, blue, boss->X, boss->Y);
    }
}

void SetPoint(Enemy* boss, double x, double y, double dx, double dy) {
    if (!boss) return;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
    boss->RealArg[2] = dx;
    boss->RealArg[3] = dy;
}

// Phase 0: at Ranks 0-2 the guardian does not come; at Rank 3 she enters.
void RunGuardianEntrance() {
    int t = StageFrame;
    if (Rank != 3) {
        BossPhase = 3;
        StageFrame = 0;
        return;
    }
    if (t == 1) {
        Enemy* boss = EnemyAt(SpawnBoss(ReturningGuardian));
        if (boss) {
            boss->Pattern = MoverPattern;
            boss->X = 192;
            boss->Y = -20;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 150;
            BossState.BossAlpha = 0;
            StartBossCircle();
        }
    }
    if (t == 80) AdvanceBossPhase();
}

// Phase 1: her card, by the player's character (any character past the second plays the
// third's).

void RunGuardianCard(Enemy* boss) {
    int t = StageFrame;
    int c = PlayerCharacter == 0 || PlayerCharacter == 1 ? PlayerCharacter : 2;
    if (t == 1 && boss) {
        boss->RealArg[0] = 192;
        boss->RealArg[1] = c == 2 ? 224 : 70;
    }
    if (t == 61) {
        const int hps[3] = {4000, 5500, 5700};
        BeginSpellCard(60, hps[c], 87 + c - Rank);
    }
    if (t == 100) {
        if (c == 0) Charge(boss, 255, 0, 128, true);
        if (c == 1) Charge(boss, 255, 0, 0, false);
        if (c == 2) Charge(boss, 255, 0, 255, true);
    }
    if (t == 120 && c == 1) Charge(boss, 0, 0, 255, true);
    if (t == 140) {
        if (c == 0 && boss) {
            boss->Pattern = 106;
            SetPoint(boss, 0, 0, 0, 0);
            PatternArgInt[3] = 0;
        }
        if (c == 1 && boss) {
            boss->Age = 0;
            boss->Pattern = 107;
            SetPoint(boss, 0, 0, 0, 0);
            PatternArgReal[0] = (boss->X - Player.X) / 384 * 50;
            PatternArgReal[1] = -6;
            PatternArgInt[0] = 0;
            PatternArgInt[3] = 0;
        }
        if (c == 2) {
            Bullet* marker = BulletAt(SpawnBullet(18, 2, 255, 255, 255, 0, 255, 1, 41));
            if (marker) {
                marker->X = 192;
                marker->Y = 224;
                marker->Pattern = 25;
                marker->CancelProof = 1;
            }
        }
    }
    if (t == 180 && c == 2 && boss) {
        boss->Pattern = 108;
        PatternArgReal[0] = 3.6415926535898;
        PatternArgReal[1] = 0;
        PatternArgReal[2] = 3.0;
        PatternArgReal[3] = 0.01;
    }
}

// Phases 2 and 6: the boss explodes at frame 32; the part moves on at the end frame.
void RunDeparture(int endFrame, bool lastBoss) {
    int t = StageFrame;
    if (t == 32) BossLeave(1);
    if (t != endFrame) return;
    if (lastBoss) {
        EndStagePart(2);
    } else {
        BossPhase = 3;
        StageFrame = 0;
    }
}

// Phase 3: the bubble keeper swoops in.
void RunKeeperEntrance(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        boss = EnemyAt(SpawnBoss(BubbleKeeper));
        if (boss) {
            boss->Pattern = EaseRatePattern;
            boss->X = 40;
            boss->Y = -20;
            SetPoint(boss, 344, 60, 40, 40);
        }
    }
    if (t == 40) {
        SetPoint(boss, 90, 130, 20, 40);
        StartBossCircle();
    }
    if (t == 80) SetPoint(boss, 192, 180, 20, 40);
    if (boss) {
        EaseToward(&boss->RealArg[2], 20, 16);
        EaseToward(&boss->RealArg[3], 15, 14);
    }
    if (t == 180) AdvanceBossPhase();
}

// Phase 4: a white circle round the whole field closes toward radius 96; the card waits for
// the player inside it.
void RunClosingCircle(Enemy* boss) {
    Zone& zone = Zones[0];
    if (StageFrame == 1) {
        zone = Zone{};
        zone.State = 1;
        zone.X = 192;
        zone.Y = 180;
        zone.Radius = 800;
        zone.TargetRadius = 96;
        zone.Red = zone.Green = zone.Blue = 1.0;
        zone.Pattern = ClosingZonePattern;
        zone.PlayerInside = 0;
        zone.Phase = 0;
        if (boss) {
            boss->Pose = 3;
            boss->PoseTick = 0;
            boss->PoseFrame = 0;
        }
        BossState.BossDamageMode = 2;
    }
    if (zone.TargetRadius + 1 > zone.Radius && CountZonesHoldingPlayer() != 0) {
        AdvanceBossPhase();
        zone.Phase = 1;
        zone.Radius = zone.TargetRadius;
    }
}

void BlowBubble(const Enemy& boss) {
    for (Zone& z : Zones) {
        if (z.State != 0) continue;
        z = Zone{};
        z.State = 1;
        z.X = boss.RealArg[0];
        z.Y = boss.RealArg[1];
        z.Radius = 0;
        z.TargetRadius = boss.RealArg[4];
        z.Red = PatternArgReal[0];
        z.Green = PatternArgReal[1];
        z.Blue = PatternArgReal[2];
        z.Pattern = BubblePattern;
        z.PlayerInside = 0;
        z.Phase = 0;
        return;
    }
}

// A slow drifting bullet from the bottom (rising) or the top (falling); draws X, Vx, Vy in
// that order, none when no bullet was made.
void LaunchDrifter(int kind, double y, double vyBase, double vyRange, double vySign) {
    Bullet* b = BulletAt(SpawnBullet(kind, 0, 255, 255, 255, 0, 255, 0, 40));
    if (!b) return;
    b->X = RandReal(4440) / 10 - 30;
    b->Y = y;
    b->Vx = 2 * std::cos(0.001 * RandReal(6283));
    b->Vy = vySign * (vyBase + RandReal(vyRange) / 200);
    b->Pattern = DriftPattern;
}

// Phase 5: the bubble card.
void RunBubbleCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        BeginSpellCard(44, 9000, 90);
        if (boss) {
            boss->Pattern = IdlePattern;
            SetPoint(boss, 192, 180, 1.9, SelectByRankReal(1.4, 1.4, -1.4, -1.4, 0, 0));
            boss->RealArg[4] = SelectByRankReal(64, 64, 64, 64, 0, 0);
            boss->Intangible = 1;
            boss->Pose = 4;
            boss->PoseTick = 0;
            boss->PoseFrame = 0;
        }
        PatternArgInt[0] = SelectByRank(0, 0, 0, 5, 0, 0);
        PatternArgInt[1] = SelectByRank(22, 16, 16, 15, 0, 0);
        PatternArgReal[0] = SelectByPlayerReal(1, 0.5, 0.5);
        PatternArgReal[1] = SelectByPlayerReal(0.5, 0.5, 1);
        PatternArgReal[2] = SelectByPlayerReal(0.5, 1, 0.5);
    }
    if (boss) {
        boss->RealArg[0] += boss->RealArg[2];
        boss->RealArg[1] += boss->RealArg[3];
        EaseToward(&boss->X, boss->RealArg[0], 140);
        if (boss->RealArg[0] < 20) {
            boss->RealArg[2] = 1.9;
        } else if (boss->RealArg[0] > 364) {
            boss->RealArg[2] = -1.9;
        }
        if (boss->RealArg[1] < 20) {
            boss->RealArg[3] = 1.4;
        } else if (boss->RealArg[1] > 428) {
            boss->RealArg[3] = -1.4;
        }
        if (t % 30 == 1) BlowBubble(*boss);
    }
    if (EveryN(t, PatternArgInt[1])) {
        LaunchDrifter(0, 456, 0.4, 300, -1);
        if (Rank == 2 || Rank == 3) LaunchDrifter(4, -8, 0.4, 200, 1);
    }
}

}  // namespace

void Stage5MidBosses() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunGuardianEntrance(); break;
    case 1: RunGuardianCard(boss); break;
    case 2: RunDeparture(128, false); break;
    case 3: RunKeeperEntrance(boss); break;
    case 4: RunClosingCircle(boss); break;
    case 5: RunBubbleCard(boss); break;
    case 6: RunDeparture(64, true); break;
    default: break;
    }
}
