// The final boss from her character card to the end of the main game: the tilting ring, the
// tumbling cube or the growing weed (by the player's character), the white circle that
// closes round the player, the last card in which that circle is the player's air and
// shrinks unless gauge items feed it, her exit, the stage clear, the fade and the ending.
//
// Shared slots in the character card: PatternArgInt[3..14] the ring's bullets (character 0),
// PatternArgInt[0..7] the cube's corners (character 1), -1 for one that was not made; in the
// last card PatternArgInt[0] its stage, [1] the pause between stages, [2..5] and
// PatternArgReal[0] the death fans of its small enemies.
#include <cmath>
#include <cstring>

#include "core/collision.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/stage_background.h"
#include "frontend/ending.h"
#include "scripts/script_helpers.h"
#include "scripts/stage5_boss.h"

namespace {

// ---- phase 9, character 0: the tilting ring ----

void StartRing() {
    // Slots [0] and [1] are set to 60 and 120 here, but the ring code below never reads them. [19]
    // is the bullet count of the ring's radial fans. For ranks 4 and 5 it is 0, so those ranks
    // fire no fans.
    PatternArgInt[0] = 60;
    PatternArgInt[1] = 120;
    PatternArgInt[19] = SelectByRank(5, 9, 13, 15, 0, 0);
    PatternArgReal[0] = 2.3;
    PatternArgReal[1] = 0.91;
    PatternArgReal[3] = 0;
    PatternArgReal[4] = SelectByRankReal(2.1, 2.1, 2.1, 2.2, 0, 0);
    // The twelve bullets sit π/6 apart, so they close a full circle. For example, k = 3 gives a =
    // π/2 and the unit vector (0, 1, 0). Every vector starts flat, with z = 0.
    for (int k = 0; k < 12; ++k) {
        double a = k * 0.5235987755983;
        // A bullet not made is remembered as -1, so that the turning skips it rather than
        // moving whatever bullet the word's older number names.
        Bullet* b = BulletAt(SpawnBullet(1, 0, 255, 0, 0, 2, 255, 1, 41));
        // The bullet is stored in PatternArgInt[3 + k], which is the slot that TurnRing reads
        // back.
        RememberBullet(3 + k, b);
        if (b) {
            b->Pattern = 102;
            b->CancelProof = 1;
            b->IntArg[0] = SelectByRank(64, 50, 44, 38, 0, 0);
            b->RealArg[0] = SelectByRankReal(2.2, 2.3, 2.4, 2.5, 0, 0);
            b->RealArg[1] = a;
        }
        SceneVectors[k] = KitVector{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)),
                                    0};
    }
}

// The radius in PatternArgReal[3] starts at 0 and eases toward 160, so the ring opens out from the
// boss's centre.
void TurnRing(const Enemy* boss) {
    EaseToward(&PatternArgReal[3], 160, 90);
    double r = PatternArgReal[3];
    for (int k = 0; k < 12; ++k) {
        // Each vector is turned by 0.008 rad about Y and then 0.013 rad about Z. Rotation keeps
        // its length at 1, so the ring tilts without shrinking.
        SceneVectors[k] = RotateVectorZ(RotateVectorY(SceneVectors[k], 0.008f), 0.013f);
        Bullet* b = RememberedBullet(3 + k);
        // The vectors keep turning even when a bullet or the boss is missing, so every surviving
        // bullet stays in step with the others.
        if (!b || !boss) continue;
        const KitVector& v = SceneVectors[k];
        b->X = 192 + v.x * r;
        b->Y = boss->Y + v.y * r;
        // A unit vector's z lies between −1 and 1, so this adds at most about ±69. For example, z
        // = 1 gives 269 and z = −1 gives 131.
        b->BlendParam = 200 + static_cast<int>(v.z * 120 / 1.732);
    }
}

void RunRingCard(Enemy* boss, int t) {
    if (t == 200) {
        StartRing();
        EndCastingPose(boss);
    }
    if (t < 200) return;
    TurnRing(boss);
    // 200 % 70 is 60, so the first fan fires on frame 200 itself, the same frame StartRing runs.
    // After that a fan fires every 70 frames.
    if (t % 70 == 60 && boss) {
        int n = PatternArgInt[19];
        double angle = Rank == 3 ? 0.001 * RandReal(6283) : 0;
        // This check stops the rank-4 and rank-5 count of 0 from reaching TwoPi / n.
        if (n > 0) {
            SpawnBulletFan(2, 0, 255, 0, 0, 2, 255, boss->X, boss->Y, n, TwoPi / n,
                           PatternArgReal[4], angle, 0, 1, 1, 43);
        }
    }
}

// ---- phase 9, character 1: the tumbling cube ----

constexpr int CubeEdges[12][2] = {{0, 1}, {0, 2}, {0, 4}, {1, 3}, {1, 5}, {2, 3},
                                  {2, 6}, {3, 7}, {4, 5}, {4, 6}, {5, 7}, {6, 7}};

// Slots [0..2] are random phases for the per-axis wobble. [3] is the phase of the size pulse, and
// [5] is the eased size. [6] first holds the edge subdivision count and later becomes the size
// target. [10..12] are the constant spin rates, and ranks 2 and 3 spin the other way.
void StartCube() {
    PatternArgReal[0] = 0.001 * RandReal(6283);
    PatternArgReal[1] = 0.001 * RandReal(6283);
    PatternArgReal[2] = 0.001 * RandReal(6283);
    PatternArgReal[3] = Pi;
    PatternArgReal[5] = 0;
    PatternArgReal[6] = SelectByRankReal(4, 5, 7, 8, 0, 0);
    PatternArgReal[10] = SelectByRankReal(0.0035, 0.0048, -0.0061, -0.0074, 0, 0);
    PatternArgReal[11] = SelectByRankReal(0.004, 0.0053, -0.0066, -0.0079, 0, 0);
    PatternArgReal[12] = SelectByRankReal(0.0045, 0.0059, -0.007, -0.0081, 0, 0);
    for (int k = 0; k < 8; ++k) {
        // As the ring's: a corner not made is remembered as -1, and its edges copy that.
        Bullet* b = BulletAt(SpawnBullet(2, 0, 0, 0, 255, 2, 255, 1, 41));
        // The corner is stored in PatternArgInt[k], which is the index that CubeEdges and the edge
        // bullets refer to.
        RememberBullet(k, b);
        if (b) {
            b->X = 192;
            b->Y = 224;
            b->Pattern = 25;
            b->CancelProof = 1;
        }
        // Bit 2 of k sets the sign of x, bit 1 the sign of y, and bit 0 the sign of z. So each
        // pair in CubeEdges differs in one bit and joins two neighbouring corners. Every corner
        // has length √3 ≈ 1.732.
        SceneVectors[k] = KitVector{k < 4 ? 1.0f : -1.0f, (k & 2) == 0 ? 1.0f : -1.0f,
                                    (k & 1) == 0 ? 1.0f : -1.0f};
    }
}

// m is the truncated size. For a size of 5.x, m is 5, which gives four bullets on each of the 12
// edges (48 in all) at the fractions j / 5.x.
void LayCubeEdges() {
    int m = static_cast<int>(PatternArgReal[6]);
    for (const auto& edge : CubeEdges) {
        for (int j = 1; j <= m - 1; ++j) {
            Bullet* b = BulletAt(SpawnBullet(9, 0, 0, 0, 255, 2, 255, 1, 41));
            if (!b) continue;
            b->Pattern = 103;
            b->CancelProof = 1;
            // The edge stores the two corners' remembered indices. Either one can be −1 if that
            // corner was not made.
            b->IntArg[0] = PatternArgInt[edge[0]];
            b->IntArg[1] = PatternArgInt[edge[1]];
            b->RealArg[0] = j / PatternArgReal[6];
            b->X = 192;
            b->Y = 224;
        }
    }
}

void TurnCube() {
    PatternArgReal[0] += 0.0105;
    PatternArgReal[1] += 0.0138;
    PatternArgReal[2] += 0.0171;
    PatternArgReal[3] += 0.0152;
    // The size grows in two stages: [5] chases [6] while [6] chases 170.
    EaseToward(&PatternArgReal[5], PatternArgReal[6], 150);
    EaseToward(&PatternArgReal[6], 170, 150);
    // [3] starts at π, so the 30-pixel pulse starts at sin π = 0 and the cube's half-width starts
    // at [5].
    double s = 30 * std::sin(PatternArgReal[3]) + PatternArgReal[5];
    for (int k = 0; k < 8; ++k) {
        KitVector v = SceneVectors[k];
        // Each axis turns by its constant rate plus a wobble of at most ±0.0025 rad.
        v = RotateVectorX(v, static_cast<float>(0.0025 * std::sin(PatternArgReal[0]) + PatternArgReal[10]));
        v = RotateVectorY(v, static_cast<float>(0.0025 * std::sin(PatternArgReal[1]) + PatternArgReal[11]));
        v = RotateVectorZ(v, static_cast<float>(0.0025 * std::sin(PatternArgReal[2]) + PatternArgReal[12]));
        SceneVectors[k] = v;
        Bullet* b = RememberedBullet(k);
        if (!b) continue;
        b->X = 192 + v.x * s;
        b->Y = 224 + v.y * s;
        // Rotation keeps |z| ≤ 1.732, so this stays between about 81 and 254.
        b->BlendParam = 168 + static_cast<int>(v.z * 86.5 / 1.732);
    }
}

void RunCubeCard(Enemy* boss, int t) {
    if (t == 200) {
        StartCube();
        EndCastingPose(boss);
    }
    // The edges are laid with the size as frame 200 eased it, before this frame eases it again.
    if (t == 201) LayCubeEdges();
    // The cube turns around (192, 224) whatever the boss's position.
    if (t >= 200) TurnCube();
}

// ---- phase 9, character 2: the growing weed ----

void RunWeedCard(Enemy* boss, int t) {
    // [0] is the interval between side volleys and [1] the interval between falling bullets. [2]
    // is the height band of the side shots, and PatternArgReal[1] is that band's limit.
    if (t == 160) {
        PatternArgInt[0] = SelectByRank(15, 11, 16, 13, 0, 0);
        PatternArgInt[1] = SelectByRank(28, 22, 17, 14, 0, 0);
        PatternArgInt[2] = 128;
        PatternArgReal[0] = SelectByRankReal(1.8, 2.1, 2.3, 2.5, 0, 0);
        PatternArgReal[1] = SelectByRankReal(348, 378, 388, 398, 0, 0);
    }
    if (t == 200 && boss) boss->Pose = 0;
    if (t >= 200 && EveryN(t, PatternArgInt[0])) {
        // The band widens by 12 each volley until it reaches the limit. For example, at rank 0 it
        // goes 128, 140, … 356 and then stops above 348.
        if (PatternArgInt[2] < PatternArgReal[1]) PatternArgInt[2] += 12;
        // Ranks 2 and up fire from both edges; lower ranks fire from the left only.
        for (int side = 0; side < (Rank >= 2 ? 2 : 1); ++side) {
            Bullet* b = BulletAt(SpawnBullet(11, 1, 0, 255, 0, 0, 255, 0, 41));
            if (!b) continue;
            b->Pattern = 104;
            // Left shots start between x −28 and −26, and right shots between 410 and 412.
            b->X = side == 0 ? 0.01 * RandReal(200) - 28 : 412 - 0.01 * RandReal(200);
            // The start height falls anywhere from 32 down to 32 + the band.
            b->Y = 32 + 0.1 * RandReal(10 * PatternArgInt[2]);
            b->Vx = side == 0 ? 2 + 0.01 * RandReal(140) : -2 - 0.01 * RandReal(140);
            b->Angle = side == 0 ? 0 : Pi;
        }
    }
    // Falling bullets begin 100 frames after the side shots, each with a random red and blue.
    if (t >= 300 && EveryN(t, PatternArgInt[1])) {
        int blue = 128 + RandInt(127);
        int red = 128 + RandInt(127);
        Bullet* b = BulletAt(SpawnBullet(2, 2, red, 0, blue, 2, 255, 1, 41));
        if (b) {
            b->Pattern = 105;
            b->X = 0.1 * RandReal(4160) - 16;
            b->Y = RandReal(40) - 16;
            b->Vx = 0.001 * RandReal(400) - 0.2;
            b->Vy = PatternArgReal[0] + 0.01 * RandReal(150);
        }
    }
}

void RunCharacterCard(Enemy* boss) {
    int t = StageFrame;
    // Any character other than 1 or 2 uses the character-0 ring, which keeps c a valid index into
    // the three-entry tables.
    int c = PlayerCharacter == 1 || PlayerCharacter == 2 ? PlayerCharacter : 0;
    if (t == 70) {
        const int hps[3] = {16000, 23000, 14000};
        const int bases[3] = {106, 110, 114};
        BeginSpellCard(60, hps[c], bases[c]);
    }
    if (t == 160) {
        if (boss) {
            boss->Pattern = 0;
            boss->X = 192;
            // The weed card holds the boss high at y = 80; the ring and cube cards hold her at the
            // screen centre.
            boss->Y = c == 2 ? 80 : 224;
        }
        const int colours[3][3] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
        FinalBossCharge(boss, colours[c][0], colours[c][1], colours[c][2], true);
    }
    if (c == 0) RunRingCard(boss, t);
    if (c == 1) RunCubeCard(boss, t);
    if (c == 2) RunWeedCard(boss, t);
}

// ---- phase 10: the closing zone ----

void RunClosingZone(Enemy* boss) {
    int t = StageFrame;
    RandReal(0);
    // From frame 60 the boss runs pattern 90 with the arguments 192, 160 and 210.
    if (t == 60 && boss) {
        boss->Pattern = 90;
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 160;
        boss->RealArg[2] = 210;
    }
    Zone& zone = Zones[0];
    if (t == 160) {
        // The zone is reset whole so that nothing from an earlier use carries over.
        zone = Zone{};
        zone.State = 1;
        zone.X = 192;
        zone.Y = 330;
        // The radius starts at 800 and closes toward 120 around (192, 330).
        zone.Radius = 800;
        zone.TargetRadius = 120;
        zone.Red = zone.Green = zone.Blue = 1.0;
        zone.Pattern = 106;
        zone.Phase = 0;
        SoundRequest[SoundBubble] = 1;
        if (boss) {
            boss->Pose = 3;
            boss->PoseTick = 0;
            boss->PoseFrame = 0;
        }
    }
    // Once the radius is within 1 of its target and the player is inside a zone, the phase moves
    // on. The radius then snaps to the target, so the last card starts its gauge at exactly 120.
    if (zone.State == 1 && zone.TargetRadius + 1 > zone.Radius && CountZonesHoldingPlayer() != 0) {
        AdvanceBossPhase();
        zone.Phase = 1;
        zone.Radius = zone.TargetRadius;
    }
}

// ---- phase 11: the last card ----

void LowerGauge(double by) {
    Zones[0].TargetRadius -= by;
    // The gauge stops at 0 and never goes negative.
    if (Zones[0].TargetRadius < 0) Zones[0].TargetRadius = 0;
}

void KillSmallEnemies() {
    for (int i = 0; i < EnemyPoolSize; ++i) {
        Enemy& e = Enemies[i];
        // Only kinds 0 to 9 and 100 and up are killed, so the boss and any other kinds survive.
        if (e.State == 0 || !((e.Kind >= 0 && e.Kind <= 9) || e.Kind >= 100)) continue;
        e.Hp = 0;
        // With Drops set to 0, these kills leave no items.
        e.Drops = 0;
        KillEnemy(i);
    }
}

void GaugeRings(const Enemy& boss) {
    // The items start at the boss's x clamped into 0..384.
    double x = boss.X < 0 ? 0 : (boss.X > 384 ? 384 : boss.X);
    for (int g = 0; g < 3; ++g) {
        double base = 0.001 * RandReal(6283);
        for (int i = 0; i < 20; ++i) {
            int slot = FindFreeItem();
            // When the item pool is full, that item is skipped and the ring is left with a gap.
            if (!InRange(slot, ItemPoolSize)) continue;
            Item* item = &Items[slot];
            *item = Item{};
            item->State = 1;
            item->SubKind = 2;
            item->X = x;
            item->Y = boss.Y;
            // The three rings move at 2.4, 3.0 and 3.6 per frame.
            double v = (48 + 12 * g) / 20.0;
            item->Vx = v * std::cos(base + TwoPi * i / 20);
            item->Vy = v * std::sin(base + TwoPi * i / 20);
            item->FallSpeed = -3.0;
        }
        int slot = FindFreeItem();
        // A full pool drops only this ring's large item, and the next ring still tries.
        if (!InRange(slot, ItemPoolSize)) continue;
        Item* big = &Items[slot];
        *big = Item{};
        big->State = 1;
        big->SubKind = 2;
        big->Kind = 1;
        big->X = x;
        big->Y = boss.Y;
        big->FallSpeed = -3.0;
    }
}

struct Summon {
    // c picks the colour template and its column in SummonHp. r is the height above y 160. phase
    // is the summon's offset in the 42-frame cycle, and fromStage is the first stage that uses it.
    int c, pattern;
    double r;
    int life, phase, fromStage;
};
constexpr Summon Summons[6] = {{0, 116, 40, 336, 0, 0},  {1, 117, 60, 336, 14, 0},
                               {2, 116, 80, 336, 28, 0}, {3, 117, 100, 420, 0, 1},
                               {4, 116, 120, 462, 14, 2}, {5, 117, 140, 504, 28, 3}};
// Each stage's gauge rate is added on top of the 0.02 per frame that RunLastCard takes.
constexpr double GaugeRates[5] = {0.006, 0.032, 0.11, 0.18, 0.2};
// Rows are stages and columns are c. A 0 falls in a column that is not yet summoned at that stage.
constexpr int SummonHp[5][6] = {{160, 160, 160, 0, 0, 0},    {120, 120, 120, 320, 0, 0},
                                {80, 80, 80, 160, 320, 0},   {20, 20, 20, 40, 60, 330},
                                {40, 40, 40, 100, 200, 500}};
// These are the boss HP thresholds that end stages 0, 1 and 2.
constexpr int StageLimits[3] = {18000, 12000, 6000};

void SummonSmallEnemies(int t, int stage) {
    for (const Summon& s : Summons) {
        // For example, at stage 1 both summon 0 and summon 3 appear when t % 42 is 0.
        if (t % 42 != s.phase || stage < s.fromStage) continue;
        int effect = SpawnColorEffect(14, s.c, SummonHp[stage][s.c], s.pattern, 192, 160 - s.r);
        Enemy* e = SummonFromEffect(effect, true);
        if (!e) continue;
        e->X = 192;
        e->Y = 160 - s.r;
        // The angle −π/2 and radius r agree with the place set above: 160 + r·sin(−π/2) = 160 − r.
        e->RealArg[0] = -HalfPi;
        e->RealArg[1] = s.r;
        e->IntArg[0] = s.life;
    }
}

void RunStageBlock(Enemy& boss, int t) {
    int stage = PatternArgInt[0];
    // Any stage outside 0..4 does nothing this frame.
    if (!InRange(stage, 5)) return;
    LowerGauge(GaugeRates[stage]);
    // Stage 4 waits out its 40-frame pause before it summons or fires.
    if (stage == 4 && PatternArgInt[1] != 0) {
        PatternArgInt[1] -= 1;
        return;
    }
    SummonSmallEnemies(t, stage);
    if (stage == 4) {
        const int colours[3][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}};
        int k = t % 360;
        // Three fans fire in each 360-frame cycle: blue at 0, green at 120 and red at 240.
        if (k == 0 || k == 120 || k == 240) {
            const int* c = colours[k / 120];
            SpawnBulletFan(11, 0, c[0], c[1], c[2], 0, 255, boss.X, boss.Y, 9, 0.08, 5.0, 0, 0, 0, 1,
                           41);
        }
        return;
    }
    // Stages 3 and 4 never advance on HP.
    if (stage > 2) return;
    // Summons keep coming during the pause. When the pause ends, the stage advances. For example,
    // HP ≤ 18000 at stage 0 gives 40 frames of pause and then stage 1, and stage 2 leads on to
    // stage 3.
    if (PatternArgInt[1] != 0) {
        PatternArgInt[1] -= 1;
        if (PatternArgInt[1] == 0) PatternArgInt[0] += 1;
    } else if (boss.Hp <= StageLimits[stage]) {
        KillSmallEnemies();
        PatternArgInt[1] = 40;
        if (stage == 0) {
            FinalBossCharge(&boss, 0, 255, 255, false);
        } else {
            FinalBossCharge(&boss, 255, 0, 255, false);
        }
    }
}

void RunLastCard(Enemy* boss) {
    int t = StageFrame;
    // The gauge drops 0.02 on every frame the player is not bombing.
    if (Player.BombFrames == 0) LowerGauge(0.02);
    if (t == 1) {
        BeginSpellCard(180, 26000, 118);
        if (boss) {
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 160;
            boss->RealArg[2] = 60;
        }
        PatternArgInt[0] = 0;
        PatternArgInt[1] = 0;
        // Slots [2..5] and PatternArgReal[0] are the death-fan settings of the small enemies.
        PatternArgInt[2] = SelectByRank(1, 1, 3, 3, 0, 0);
        PatternArgInt[3] = SelectByRank(1, 2, 3, 5, 0, 0);
        PatternArgInt[4] = SelectByRank(1, 2, 2, 3, 0, 0);
        PatternArgInt[5] = SelectByRank(1, 1, 3, 3, 0, 0);
        PatternArgReal[0] = SelectByRankReal(2.35, 2.45, 2.55, 2.65, 0, 0);
    }
    if (t == 61) FinalBossCharge(boss, 255, 0, 0, false);
    if (t == 101 && boss) {
        boss->X = 192;
        boss->Y = 160;
        GaugeRings(*boss);
    }
    if (t == 240) FinalBossCharge(boss, 255, 255, 255, false);
    // Before frame 280 the gauge also drops 0.12 per frame. Without bombing, 279 × 0.14 ≈ 39 is
    // taken off the 120 target unless items raise it.
    if (t < 280) {
        LowerGauge(0.12);
        return;
    }
    bool bombing = Player.BombFrames != 0;
    // While the player bombs, the boss switches damage mode and hides her marker.
    BossState.BossDamageMode = bombing ? 1 : 0;
    BossState.BossMarkerOn = bombing ? 0 : 1;
    if (!boss) return;
    double dx = boss->X - Player.X, dy = boss->Y - Player.Y;
    // At rank 1 and up, staying within 70 pixels of the boss brings a 1-HP enemy every 25 frames.
    // These come alternately from x 40 and x 344.
    if (Rank >= 1 && std::sqrt(dx * dx + dy * dy) <= 70) {
        if (t % 50 == 0 || t % 50 == 25) {
            double x = t % 50 == 0 ? 40 : 344;
            Enemy* e = SummonFromEffect(SpawnColorEffect(14, 5, 1, 138, x, 20), true);
            if (e) {
                e->Kind = 5;
                e->Hp = 1;
                e->HpMax = 1;
                e->RealArg[0] = 2.0;
            }
        }
    }
    RunStageBlock(*boss, t);
    // If stage is still 2 or less with 29 seconds left, it skips to stage 4 with the same kill,
    // pause and charge as an HP stage change.
    if (PatternArgInt[0] <= 2 && BossState.PhaseSecondsLeft <= 29) {
        PatternArgInt[0] = 4;
        KillSmallEnemies();
        PatternArgInt[1] = 40;
        FinalBossCharge(boss, 255, 0, 255, false);
    }
}

// ---- phases 12 and 13: the exit and the end of the main game ----

void RunExit() {
    if (StageFrame == 32) BossLeave(0);
    if (StageFrame == 196) {
        // Setting the phase and frame here moves straight to RunEnd.
        BossPhase = 13;
        StageFrame = 0;
    }
}

void RunEnd() {
    int t = StageFrame;
    // The clear is recorded at frame 1 and the fade starts at 256. The hand-over to the ending
    // happens at 511.
    if (t == 1) RecordStageClear();
    if (t == 256) FadeOut = 1;
    if (t != 511) return;
    PauseStageMovie();
    PlayBgm(15, 1);
    GameState = 101;
    bool continued = Player.ContinuesUsed != 0;
    // Each character has two endings, the odd one when continues were used. For example, character
    // 1 with a continue gives ending 3.
    EndingBlock.EndingNumber = 2 * PlayerCharacter + (continued ? 1 : 0);
    EndingBlock.EndingPicture = continued ? 3 : 0;
    FadeOut = 300;
    EndingBlock.EndingTimer = 0;
    EndingBlock.EndingLine = 0;
    // Each text row is emptied by writing its first character as the terminator.
    for (char* row : EndingBlock.EndingText) row[0] = '\0';
}

}  // namespace

void RunFinalBossFinale(Enemy* boss) {
    // Phases outside 9 to 13 do nothing here.
    switch (BossPhase) {
    case 9: RunCharacterCard(boss); break;
    case 10: RunClosingZone(boss); break;
    case 11: RunLastCard(boss); break;
    case 12: RunExit(); break;
    case 13: RunEnd(); break;
    default: break;
    }
}
