// Stage 3's boss, her last card, one for each character; the boss stands still while the
// script's bullets do the work.
//
// Shared slots (bullet slots, valid during this phase only). Character 0: PatternArgInt[3],
// [4] the delayed start of the shots, [5] and [8] the rings' sizes minus one, [6] and [7]
// their firing periods, [20 ..] the first ring's bullets, [30 ..] the second's. Character
// 1: PatternArgInt[3] the centre bullet, [4] the volley period, [5 .. 10] the six corners.
// Character 2: PatternArgInt[3], [4] the delayed start, [5] shots per burst, [6] the age a
// pulsing emitter starts again from, PatternArgReal[0] the shots' base speed.
// A remembered word of a bullet that got no slot holds -1, so the per-frame steps leave it
// out (the word may otherwise still hold a colour from earlier in the fight).
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/stage3_boss.h"

namespace {

constexpr int IdlePattern = 0;
constexpr int StillPattern = 25;
constexpr int MarkEffect = 10;

// The common opening: a move at frame 1, the card and the boss still at frame 81.
void RunOpening(Enemy* boss, double x, double y, int hp, int spellBase) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, x, y);
    if (t != 81) return;
    BeginSpellCard(60, hp, spellBase);
    if (boss) {
        boss->Pattern = IdlePattern;
        boss->X = x;
        boss->Y = y;
    }
}

// ---- character 0: two rings of emitters circling the player ----

struct PlayerRing {
    int sizeWord;     // PatternArgInt word holding the ring's size minus one
    int periodWord;   // its firing period
    int firstWord;    // the first remembered slot
    double radius;
    double wobble;    // RealArg[2] at the start
    double turnSign;  // +1 turns one way, -1 the other
    double wobbleStep;
    struct Shot {
        int red, green, blue;
        double speed, angle;
    } shots[2];       // by IntArg[1], which toggles after each shot
};

constexpr PlayerRing InnerRing = {5, 6, 20, 128, -HalfPi, 1, 0.008,
                                  {{255, 0, 0, 1.4, 0}, {220, 0, 220, 2.1, HalfPi}}};
constexpr PlayerRing OuterRing = {8, 7, 30, 192, HalfPi, -1, 0.0131,
                                  {{255, 128, 0, 1.4, 0}, {0, 128, 255, 2.1, -HalfPi}}};

void PlaceRing(const PlayerRing& ring) {
    int n = PatternArgInt[ring.sizeWord] + 1;
    int period = PatternArgInt[ring.periodWord];
    for (int i = 0; i < n; ++i) {
        Bullet* b = SpawnStage3Emitter(1, Stage3ColourA(), 1);
        RememberBullet(ring.firstWord + i, b);
        if (!b) continue;
        b->IntArg[0] = 0;
        b->IntArg[1] = 0;
        b->RealArg[0] = i * (TwoPi / n) - HalfPi;
        b->RealArg[1] = ring.radius;
        b->RealArg[2] = ring.wobble;
        b->X = Player.X + ring.radius * std::cos(b->RealArg[0]);
        b->Y = Player.Y + ring.radius * std::sin(b->RealArg[0]);
        b->Pattern = StillPattern;
        b->Age = period / n * i;  // the ring's shots spread over the period
    }
}

void StepRing(const PlayerRing& ring) {
    int last = PatternArgInt[ring.sizeWord];
    int period = PatternArgInt[ring.periodWord];
    for (int i = 0; i <= last && InRange(ring.firstWord + i, PatternArgCount); ++i) {
        Bullet* b = RememberedBullet(ring.firstWord + i);
        if (!b) continue;
        b->X = Player.X + b->RealArg[1] * std::cos(b->RealArg[0]);
        b->Y = Player.Y + b->RealArg[1] * std::sin(b->RealArg[0]);
        b->RealArg[0] += ring.turnSign * (0.04 + 0.035 * std::sin(b->RealArg[2]));
        b->RealArg[2] += ring.wobbleStep;
        if (StageFrame < 300 || !EveryN(b->Age, period)) continue;
        const PlayerRing::Shot& s = ring.shots[b->IntArg[1] == 0 ? 0 : 1];
        SpawnBulletFan(16, 2, s.red, s.green, s.blue, 0, 255, b->X, b->Y, 1, 0, s.speed, s.angle, 0, 53, 1,
                       SoundBullet);
        b->IntArg[1] = 1 - b->IntArg[1];
    }
}

void RunRingsCard(Enemy* boss) {
    int t = StageFrame;
    RunOpening(boss, 192, 50, 20000, 55);
    if (t == 81) ShowStage3Charge(boss, Stage3ColourA());
    bool outer = Rank == 2 || Rank == 3;
    if (t == 121) {
        PatternArgInt[3] = 60;
        PatternArgInt[4] = 120;
        PatternArgInt[5] = SelectByRank(1, 2, 2, 7, 0, 0);
        PatternArgInt[8] = SelectByRank(1, 1, 2, 7, 0, 0);
        PatternArgInt[6] = SelectByRank(16, 12, 12, 33, 0, 0);
        PatternArgInt[7] = SelectByRank(17, 17, 21, 41, 0, 0);
        PlaceRing(InnerRing);
        if (outer) PlaceRing(OuterRing);
    }
    if (t < 121) return;
    StepRing(InnerRing);
    if (outer) StepRing(OuterRing);
}

// ---- character 1: a spinning hexagon about a wandering centre ----

constexpr int CentreWord = 3;
constexpr int PeriodWord = 4;
constexpr int FirstCornerWord = 5;
constexpr int CornerColours[6][3] = {{255, 0, 255}, {255, 0, 0}, {255, 255, 0},
                                     {0, 255, 0},   {0, 255, 255}, {0, 0, 255}};

struct CentreTarget {
    double x, y;
    double yDivisor;
};

constexpr CentreTarget LowTargets[4] = {{132, 60, 60}, {32, 120, 60}, {252, 60, 60}, {352, 120, 60}};
constexpr CentreTarget HighTargets[4] = {{344, 40, 50}, {40, 40, 60}, {344, 408, 50}, {40, 408, 60}};

void PlaceHexagon() {
    Bullet* c = SpawnStage3Emitter(1, Stage3ColourA(), 1);
    RememberBullet(CentreWord, c);
    if (c) {
        c->IntArg[0] = 1;
        c->IntArg[1] = 0;
        c->RealArg[0] = 192;
        c->RealArg[1] = 120;
        c->RealArg[2] = 0;
        c->RealArg[3] = 0;
        c->RealArg[4] = 0.1;
        c->X = 192;
        c->Y = 120;
        c->Pattern = StillPattern;
        c->NoCollision = 1;
    }
    for (int i = 0; i < 6; ++i) {
        const int* rgb = CornerColours[i];
        Bullet* b = BulletAt(SpawnBullet(25, 2, rgb[0], rgb[1], rgb[2], 0, 255, 1, SoundBullet));
        RememberBullet(FirstCornerWord + i, b);
        if (!b) continue;
        b->RealArg[0] = 192;
        b->RealArg[1] = 120;
        b->Pattern = StillPattern;
        b->CancelProof = 1;
        b->NoCollision = 1;
    }
    PatternArgInt[PeriodWord] = SelectByRank(52, 40, 30, 22, 0, 0);
}

void StepHexagon() {
    Bullet* c = RememberedBullet(CentreWord);
    if (!c) return;  // without its centre the hexagon has nowhere to be
    bool high = Rank == 2 || Rank == 3;
    if (InRange(c->IntArg[1], 4)) {
        const CentreTarget& target = (high ? HighTargets : LowTargets)[c->IntArg[1]];
        EaseToward(&c->RealArg[0], target.x, high ? 60 : 40);
        EaseToward(&c->RealArg[1], target.y, target.yDivisor);
    }
    c->RealArg[2] -= 0.07 + 0.028 * std::sin(c->RealArg[4]);
    c->RealArg[4] += 0.016;
    c->RealArg[3] += 0.0125;
    EaseToward(&c->X, c->RealArg[0], 60);
    EaseToward(&c->Y, c->RealArg[1], high ? 60 : 40);
    double s = 128 * std::sin(c->RealArg[3]);
    double cornerX[6], cornerY[6];
    for (int i = 0; i < 6; ++i) {
        cornerX[i] = c->X + s * std::cos(i * 1.0471975511966 + c->RealArg[2]);
        cornerY[i] = c->Y + s * std::sin(i * 1.0471975511966 + c->RealArg[2]);
        Bullet* b = RememberedBullet(FirstCornerWord + i);
        if (!b) continue;
        b->X = cornerX[i];
        b->Y = cornerY[i];
    }
    int from = high ? 260 : 180;
    if (StageFrame >= from && EveryN(StageFrame, PatternArgInt[PeriodWord])) {
        double a = std::atan2(Player.Y - c->Y, Player.X - c->X);
        for (int i = 0; i < 6; ++i) {
            const int* rgb = CornerColours[i];
            Bullet* b = BulletAt(SpawnBullet(25, 2, rgb[0], rgb[1], rgb[2], 1, 128, 1, SoundBullet));
            if (!b) continue;
            b->X = cornerX[i];
            b->Y = cornerY[i];
            b->Vx = 1.4 * std::cos(a);
            b->Vy = 1.4 * std::sin(a);
            b->Pattern = 63;
        }
    }
    if (EveryN(StageFrame, 200)) {
        c->IntArg[1] += 1;
        if (c->IntArg[1] == 4) c->IntArg[1] = 0;
    }
}

void RunHexagonCard(Enemy* boss) {
    int t = StageFrame;
    RunOpening(boss, 192, 170, 17000, 59);
    if (t == 81) ShowStage3Charge(boss, Stage3ColourA());
    if (t == 121) PlaceHexagon();
    if (t >= 121) StepHexagon();
}

// ---- character 2: pulsing emitters placed once ----

struct Pulser {
    double x, height, twist;
};

constexpr Pulser LowPulsers[] = {{192, 224, 2.7}};
constexpr Pulser RankTwoPulsers[] = {{82, 200, 2.7}, {302, 200, 2.7}};
constexpr Pulser RankThreePulsers[] = {{192, 224, -2.7}, {52, 90, 2.7}, {332, 90, 2.7}};

void PlacePulsers() {
    const Pulser* rows = LowPulsers;
    int count = CountOf(LowPulsers);
    if (Rank == 2) {
        rows = RankTwoPulsers;
        count = CountOf(RankTwoPulsers);
    } else if (Rank == 3) {
        rows = RankThreePulsers;
        count = CountOf(RankThreePulsers);
    }
    for (int k = 0; k < count; ++k) {
        const Pulser& p = rows[k];
        Bullet* b = SpawnStage3Emitter(1, Stage3ColourA(), 0);
        if (b) {
            b->IntArg[0] = 2;
            b->X = p.x;
            b->Y = 9000;  // out of sight until its behaviour brings it to its height
            b->RealArg[0] = p.height;
            b->RealArg[2] = p.twist;
            b->Pattern = 64;
        }
        ShowStage3Effect(MarkEffect, Stage3ColourA(), p.x, p.height);
    }
}

void RunPulsersCard(Enemy* boss) {
    int t = StageFrame;
    RunOpening(boss, 192, 100, 22000, 63);
    if (t == 60 && boss) {
        boss->Pose = 3;
        boss->PoseTick = 0;
        boss->PoseFrame = 0;
    }
    if (t == 81) {
        PatternArgInt[3] = 40;
        PatternArgInt[4] = PatternArgInt[3] + 150;
        PatternArgInt[5] = SelectByRank(16, 24, 15, 17, 0, 0);
        PatternArgInt[6] = -SelectByRank(120, 120, 200, 200, 0, 0);
        PatternArgReal[0] = SelectByRankReal(1.5, 1.8, 1.8, 1.8, 0, 0);
    }
    if (t == 100) PlacePulsers();
}

}  // namespace

void RunStage3BossLastCard(Enemy* boss) {
    switch (PlayerCharacter) {
    case 1: RunHexagonCard(boss); break;
    case 2: RunPulsersCard(boss); break;
    default: RunRingsCard(boss); break;
    }
}
