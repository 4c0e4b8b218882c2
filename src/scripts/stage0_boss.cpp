// Stage 0's boss: Namima Yurara talks, fights two ordinary attacks and two cards, talks
// again, and the run goes on to Stage 1.
//
// Shared slots of the ordinary attacks: PatternArgInt[2] the bullets of the current row
// minus one; phase 1: PatternArgInt[0] the move counter, [1] the heading in degrees;
// phase 3: PatternArgReal[0] the heading in degrees, PatternArgInt[3] its offset (-30, 0,
// 30), [4] the move counter. The cards' slots are listed with them.
#include <algorithm>
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage0_boss.h"

namespace {

// Bullets in each frame's row, minus one, for the 8 frames of a burst.
constexpr int RowSizes[8] = {0, 1, 2, 3, 3, 2, 1, 0};
// Within a cycle the first burst takes frames 0..7, the second 14..21.
constexpr int SecondBurstStart = 14;

// Which burst frame c of a cycle is: 0..7 of a burst, or -1 between bursts.
int BurstStep(int c) {
    if (c >= 0 && c < CountOf(RowSizes)) return c;
    int second = c - SecondBurstStart;
    if (second >= 0 && second < CountOf(RowSizes)) return second;
    return -1;
}

// One frame's row: bullets side by side across the heading (degrees), all starting
// together, faster in each later frame of the burst, so that every bullet of the burst
// reaches the Age of its turn in the same frame.
void FireRow(const Enemy& boss, int step, double heading, int turn, bool keepsHeading) {
    int n = RowSizes[step];
    PatternArgInt[2] = n;
    double r = DegToRad(heading - 90);
    double speed = step + 1.5;
    double angle = DegToRad(heading);
    for (int k = 0; k <= n; ++k) {
        Bullet* b = BulletAt(SpawnBullet(10, 0, 0, 255, 10, 0, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = boss.X + std::cos(r) * (0.5 * n - k) * 50;
        b->Y = boss.Y + std::sin(r) * (0.5 * n - k) * 50;
        b->Angle = angle;
        b->Vx = speed * std::cos(angle);
        b->Vy = speed * std::sin(angle);
        b->IntArg[0] = turn;
        if (keepsHeading) b->RealArg[2] = heading;
        b->Age = step;
        b->Pattern = 17;
    }
}

// Every second time the cycle reaches moveAt the boss takes a new place.
bool CountMove(int counterArg) {
    PatternArgInt[counterArg] += 1;
    if (PatternArgInt[counterArg] != 2) return false;
    PatternArgInt[counterArg] = 0;
    return true;
}

// ---- phase 1 ----

// Toward the player's side, kept inside the field.
void MoveNearPlayer(Enemy& boss) {
    boss.Age = 0;
    double px = std::clamp(Player.X, 120.0, 264.0);
    if (boss.X > px) {
        boss.RealArg[0] = boss.X - RandReal(80) + 20;
    } else {
        boss.RealArg[0] = boss.X + RandReal(80) - 20;
    }
    if (boss.RealArg[0] < 60) {
        boss.RealArg[0] = 60 + RandReal(30);
    } else if (boss.RealArg[0] > 324) {
        boss.RealArg[0] = 324 - RandReal(30);
    }
    boss.RealArg[1] = 110 + RandReal(70);
}

}  // namespace

void RunStage0BossUpwardBursts(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) StartBossCircle();
    if (t == 12 && boss) ShowCharge(boss, 0, 255, 0, boss->X, boss->Y);
    if (t == 33) {
        BeginNonSpell(30, 11000 * HpMultiplier);
        // The first cycle starts a few frames from now.
        StageFrame = SelectByRank(229, 179, 79, 51, 51, 51);
        PatternArgInt[0] = 0;
        if (boss) {
            boss->Pattern = 14;
            boss->Age = 40;
            boss->Pose = 0;
        }
    }
    if (t <= 33 || !boss) return;
    int c = t % SelectByRank(250, 200, 100, 80, 80, 80);
    if (c == 0 || c == SecondBurstStart) PatternArgInt[1] = 250 + RandInt(40);
    int step = BurstStep(c);
    if (step >= 0) FireRow(*boss, step, PatternArgInt[1], step == c ? 0 : 1, false);
    if (c == SelectByRank(148, 112, 26, 8, 8, 8) && CountMove(0)) MoveNearPlayer(*boss);
}

void RunStage0BossReturningBursts(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 140);
    if (t == 60) ShowCharge(boss, 0, 255, 0, 192, 140);
    if (t == 100) {
        BeginNonSpell(30, 11000 * HpMultiplier);
        StageFrame = 40 + SelectByRank(194, 154, 86, 63, 63, 63);
        PatternArgInt[4] = 0;
        PatternArgInt[3] = -30;
        if (boss) {
            boss->Age = 40;
            boss->Pattern = 14;
            boss->RealArg[0] = boss->X;  // she holds still
            boss->RealArg[1] = boss->Y;
            boss->Pose = 0;
        }
    }
    if (t <= 100 || !boss) return;
    int c = (t - 40) % SelectByRank(195, 155, 87, 64, 64, 64);
    if (c == 0) {
        // Away from the player, turned by an offset that steps through its cycle.
        double f = SelectByRankReal(1.0, 0.7, 1.1, 1.0, 1.0, 1.0);
        double away = RadToDeg(std::atan2(Player.Y - boss->Y, Player.X - boss->X)) + 180;
        PatternArgReal[0] = f * away + PatternArgInt[3];
        PatternArgInt[3] += SelectByRank(60, 60, 30, 30, 30, 30);
        if (PatternArgInt[3] >= 60) PatternArgInt[3] = -30;
    }
    if (c == SecondBurstStart) PatternArgReal[0] = 250 + RandReal(40);
    int step = BurstStep(c);
    if (step >= 0) {
        bool first = step == c;
        FireRow(*boss, step, PatternArgReal[0], first ? 2 : 1, first);
    }
    if (c == SelectByRank(118, 102, 26, 8, 8, 8) && CountMove(4)) {
        boss->Age = 0;
        boss->RealArg[0] = 142 + RandReal(100);
        boss->RealArg[1] = 110 + RandReal(60);
    }
}

void Stage0Boss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0:
        // A line of the conversation brings her in and starts her theme.
        if (StageFrame == 1) StartConversation(0);
        break;
    case 1: RunStage0BossUpwardBursts(boss); break;
    case 2: RunStage0BossRainCard(boss); break;
    case 3: RunStage0BossReturningBursts(boss); break;
    case 4: RunStage0BossTideCard(boss); break;
    case 5: RunBossClosing(1); break;
    case 6: RunStageClear(1); break;
    default: break;
    }
}
