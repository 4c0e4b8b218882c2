// Stage 5's boss, Miotsukushi Kagari, from the talk before the fight to her fourth ordinary
// attack: the sprinkler attack, the familiars called up away from the player, the circling
// emitters, the waves of bouncing sparks, the sprinkling turrets in a 300-frame cycle, the
// swaying lamp with its marker droppers and the figure-of-eight emitters. Her character card
// and what follows are in stage5_boss_finale.cpp.
//
// Shared slots: PatternArgInt[0], [1] the delayed start of motion code 2 (and 96) in most
// phases; the rest as each phase below names them.
#include "scripts/stage5_boss.h"

#include <cmath>
#include <initializer_list>

#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

KitVector SceneVectors[SceneVectorCount];

// With casting set, the charge goes through ShowCharge, which is handed the boss itself; otherwise
// only ShowChargeEffect plays at her position. The phases below follow each casting charge with
// EndCastingPose some frames later, for example 160 then 200 in the summoning card. Nothing
// happens without a boss record.
void FinalBossCharge(Enemy* boss, int red, int green, int blue, bool casting) {
    if (!boss) return;
    if (casting) {
        ShowCharge(boss, red, green, blue, boss->X, boss->Y);
    } else {
        ShowChargeEffect(red, green, blue, boss->X, boss->Y);
    }
}

// Turns an effect slot into a fresh enemy that takes its kind, hit points (also as HpMax),
// behaviour and position. With ordinary set, the stored kind drops by 100. An index outside the
// effect pool, or no free enemy slot, gives nullptr. The effect is only read, so ReleaseWave calls
// this many times on one effect.
Enemy* SummonFromEffect(int effect, bool ordinary) {
    if (!InRange(effect, EffectPoolSize)) return nullptr;
    Enemy* e = EnemyAt(SpawnEnemy());
    if (!e) return nullptr;
    const Effect& f = Effects[effect];
    e->Kind = ordinary ? f.EnemyKind - 100 : f.EnemyKind;
    e->Hp = f.EnemyHp;
    e->HpMax = f.EnemyHp;
    e->Pattern = f.EnemyPattern;
    e->X = f.X;
    e->Y = f.Y;
    return e;
}

namespace {

constexpr int MoverPattern = 14;
constexpr int EaseRatePattern = 17;

// Only hands the mover its destination, and the boss travels there over the following frames. The
// attacks below call PlaceBoss at frame 81 to snap her onto that same point, so each attack starts
// from an exact position whether or not the mover has arrived.
void Target(Enemy* boss, double x, double y) {
    if (!boss) return;
    boss->Pattern = MoverPattern;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
}

void PlaceBoss(Enemy* boss, double x, double y) {
    if (!boss) return;
    boss->X = x;
    boss->Y = y;
}

// An emitter at the boss: kind 18, additive, cancel-proof, its behaviour and colour given.
Bullet* Emitter(const Enemy* boss, int red, int green, int blue, int pattern) {
    if (!boss) return nullptr;
    Bullet* b = BulletAt(SpawnBullet(18, 0, red, green, blue, 2, 255, 0, 41));
    if (!b) return nullptr;
    b->X = boss->X;
    b->Y = boss->Y;
    b->Pattern = pattern;
    b->CancelProof = 1;
    return b;
}

// Phase 0: the scene eases to its boss view; the talk starts at frame 300.
void RunOpening() {
    // Runs every frame of the talk phase, easing background parameter 4 toward 150.
    EaseToward(&BackgroundParams[4], 150, 60);
    if (StageFrame == 300) StartConversation(12);
    // Called for its effect alone; the returned value is discarded.
    RandReal(0);
}

// Phase 1: the sprinkler attack.
void RunFirstNonSpell(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        Target(boss, 192, 80);
        StartBossCircle();
    }
    // Everything after this runs on frame 81 only. The boss's own pattern (109 for ranks 0 and 1,
    // 110 above) then reads the PatternArg slots set here.
    if (t != 81) return;
    PlaceBoss(boss, 192, 80);
    if (boss) {
        boss->Pattern = Rank <= 1 ? 109 : 110;
        boss->IntArg[0] = 1;
        boss->Age = 0;
    }
    // Slot 0 and slot 1 (120) are the delayed motion start named in the header comment. Slots 2,
    // 3, 4 and real 0 are the rank-tuned values for the sprinkler pattern.
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 120;
    PatternArgInt[2] = SelectByRank(11, 7, 9, 7, 0, 0);
    PatternArgInt[4] = SelectByRank(13, 11, 11, 11, 0, 0);
    PatternArgInt[3] = SelectByRank(220, 210, 200, 190, 0, 0);
    PatternArgReal[0] = SelectByRankReal(2.0, 2.3, 2.5, 2.6, 0, 0);
    BeginNonSpell(40, 15000 * HpMultiplier);
}

// Phase 2: familiars called up away from the player.
constexpr int FamiliarColours[6][3] = {{255, 0, 0},   {0, 0, 255},   {0, 255, 0},
                                       {0, 255, 255}, {255, 255, 0}, {255, 0, 255}};

void SummonFamiliar() {
    double x, y, dx, dy;
    // Rejection sampling: x is drawn across the 384-wide field and y down to PatternArgReal[0],
    // again and again until the point is more than 140 px from the player. The number of random
    // draws therefore varies from call to call.
    do {
        x = RandReal(384);
        y = RandReal(PatternArgReal[0]);
        dx = x - Player.X;
        dy = y - Player.Y;
    } while (std::sqrt(dx * dx + dy * dy) <= 140);
    // Rank 3 draws from a wider range. The value 5 gets 200 in place of 30 in the effect call.
    int n = Rank == 3 ? RandInt(5) : RandInt(4);
    Enemy* e = SummonFromEffect(SpawnColorEffect(14, n, n == 5 ? 200 : 30, 111, x, y), false);
    // The ring needs a positive count because its spacing is TwoPi divided by that count. A kind
    // outside 100..105 falls back to the first colour row.
    if (e && PatternArgInt[1] > 0) {
        int k = e->Kind - 100;
        const int* c = InRange(k, 6) ? FamiliarColours[k] : FamiliarColours[0];
        SpawnBulletFan(15, 1, c[0], c[1], c[2], 0, 255, e->X, e->Y, PatternArgInt[1],
                       TwoPi / PatternArgInt[1], 3.5, 0, 0, 2, 0, 41);
    }
    if (Rank >= 2) {
        // From rank 2, one extra bullet falls from just above the top edge: x from -20 to 404 and
        // y from -16 to -20. Its angle runs from 1.5108 to 1.6308, a narrow spread about straight
        // down, that is HalfPi.
        double angle = 1.5107963267949 + 0.001 * RandReal(120);
        double speed = 1.8 + 0.001 * RandReal(200);
        double y2 = -16 - 0.01 * RandReal(400);
        double x2 = 0.1 * RandReal(4240) - 20;
        SpawnBulletFan(4, 2, 255, 255, 255, 0, 255, x2, y2, 1, 0, speed, angle, 1, 0, 0, 41);
    }
}

void RunSummonCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1 && boss) {
        boss->Pattern = EaseRatePattern;
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 120;
        boss->RealArg[2] = 40;
        boss->RealArg[3] = 40;
    }
    if (t == 100) {
        // Slot 0 is the summoning period in frames and slot 1 the ring size per familiar. Real
        // slot 0 is the lowest y a familiar can appear at.
        BeginSpellCard(60, 13000 * HpMultiplier, 94);
        PatternArgInt[0] = SelectByRank(16, 14, 12, 10, 0, 0);
        PatternArgInt[1] = SelectByRank(6, 8, 10, 12, 0, 0);
        PatternArgReal[0] = SelectByRankReal(260, 280, 300, 320, 0, 0);
        PatternArgReal[1] = SelectByRankReal(2.7, 3.0, 3.3, 3.4, 0, 0);
    }
    if (t == 160) FinalBossCharge(boss, 255, 255, 255, true);
    if (t == 200) EndCastingPose(boss);
    // Summons start at frame 200, once the casting pose has ended.
    if (t < 200) return;
    if (EveryN(t, PatternArgInt[0])) SummonFamiliar();
    // Re-aims the mover every 480 frames. The new y lies in 90..150, and the new x is the player's
    // x clamped to 120..264 with ±10 jitter. The first match, 190, falls before the return at 200,
    // so the first re-aim happens at 670.
    if (t % 480 == 190 && boss) {
        boss->RealArg[1] = 90 + 0.1 * RandReal(600);
        boss->RealArg[0] = Player.X < 120 ? 120 : (Player.X > 264 ? 264 : Player.X);
        boss->RealArg[0] += RandReal(20) - 10;
    }
}

// Phase 3: emitters circling the centre.
void CirclingEmitter(Enemy* boss, int red, int blue, int flag, double radius, double turn,
                     double angle) {
    // Emitter already returns nullptr without a boss, so boss is not null below.
    Bullet* b = Emitter(boss, red, 0, blue, 94);
    if (!b) return;
    b->IntArg[0] = flag;
    // Vertical offset from the field's centre row at the moment of the call. With the boss at y
    // 100 it is 124; at rank 3, where she sits at 224, it is 0.
    b->RealArg[0] = 224 - boss->Y;
    b->RealArg[1] = radius;
    b->RealArg[2] = 0;
    b->RealArg[3] = turn;
    b->RealArg[4] = angle;
}

void RunSecondNonSpell(Enemy* boss) {
    int t = StageFrame;
    // Rank 3 fights from the field centre, the others from y 100.
    double y = SelectByRankReal(100, 100, 100, 224, 0, 0);
    if (t == 1) Target(boss, 192, y);
    if (t == 81) {
        PlaceBoss(boss, 192, y);
        PatternArgInt[0] = 0;
        PatternArgInt[1] = 120;
        PatternArgInt[2] = SelectByRank(15, 13, 7, 7, 0, 0);
        PatternArgInt[3] = SelectByRank(19, 15, 13, 13, 0, 0);
        PatternArgReal[0] = SelectByRankReal(2.0, 2.3, 2.7, 2.7, 0, 0);
        BeginNonSpell(45, 15000 * HpMultiplier);
    }
    // Scales both emitters' turn rates, so lower ranks circle more slowly.
    double pace = SelectByRankReal(0.7, 0.8, 1, 1, 0, 0);
    if (t == 100) FinalBossCharge(boss, 0, 0, 255, true);
    if (t == 140) {
        // Rank 3 gets two blue emitters half a turn apart, the others a single one starting
        // straight up.
        if (Rank == 3) {
            CirclingEmitter(boss, 0, 255, 1, 190, pace * 0.021, 0);
            CirclingEmitter(boss, 0, 255, 1, 190, pace * 0.021, Pi);
        } else {
            CirclingEmitter(boss, 0, 255, 1, 190, pace * 0.021, -HalfPi);
        }
        EndCastingPose(boss);
    }
    // Changes only the mover's target y. At rank 3 this lifts her from 224 to 100 after the blue
    // emitters have taken their offset of 0.
    if (t == 200 && boss) boss->RealArg[1] = 100;
    if (t == 360) FinalBossCharge(boss, 255, 0, 0, true);
    if (t == 400) {
        // The red emitter turns the other way (flag -1, negative rate) on a tighter radius of 90.
        CirclingEmitter(boss, 255, 0, -1, 90, pace * -0.033, -HalfPi);
        EndCastingPose(boss);
    }
}

// Phase 4: waves of bouncing sparks.
void ReleaseWave(Enemy* boss) {
    // Callers check the boss first, because its position is read here without a test.
    bool low = Rank <= 1;
    int effect = SpawnColorEffect(14, 1, low ? 120 : 100, 112, boss->X, boss->Y);
    // Runs PatternArgInt[1] + 1 times. The angle and speed are drawn even when no enemy slot is
    // free.
    for (int i = 0; i <= PatternArgInt[1]; ++i) {
        double a = 0.001 * RandReal(6283);
        double v = 1.2 + 0.01 * RandReal(100);
        Enemy* e = SummonFromEffect(effect, false);
        if (!e) continue;
        e->Vx = v * std::cos(a);
        e->Vy = v * std::sin(a);
        e->Pattern = 112;
        if (low) {
            // At low ranks the first spark is a tough kind 105, and the rest cycle through kinds
            // 100..104. With 15 in slot 1 at rank 0, that is one 1000-hp spark and fifteen 80-hp
            // ones.
            e->Kind = i == 0 ? 105 : 100 + i % 5;
            e->Hp = i == 0 ? (Rank == 0 ? 1000 : 1200) : (Rank == 0 ? 80 : 90);
            e->HpMax = e->Hp;
            e->Age = 1000;
            e->IntArg[0] = 60;
        } else {
            e->Age = 0;
            e->IntArg[0] = 90;
        }
    }
    // A spacing of 2.5 / n keeps each fan about 2.5 radians wide whatever n is; n = 10 gives 0.25
    // apart. The higher ranks lay three fans at 0.15, 0.3 and 0.45 with alternating spacing signs.
    int n = PatternArgInt[2];
    if (n > 0) {
        if (low) {
            SpawnBulletFan(11, 0, 32, 32, 255, 0, 255, boss->X, boss->Y, n, 2.5 / n, 0.3, 0, 0, 0,
                           0, 41);
        } else {
            SpawnBulletFan(11, 0, 0, 0, 255, 0, 255, boss->X, boss->Y, n, -2.5 / n, 0.15, 0, 0, 0, 0,
                           41);
            SpawnBulletFan(11, 0, 32, 32, 255, 0, 255, boss->X, boss->Y, n, 2.5 / n, 0.3, 0, 0, 0,
                           0, 41);
            SpawnBulletFan(11, 0, 64, 64, 255, 0, 255, boss->X, boss->Y, n, -2.5 / n, 0.45, 0, 0, 0,
                           0, 41);
        }
    }
    EndCastingPose(boss);
}

void RunSparkCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        Target(boss, 192, 100);
        // Slot 9 is a frame counter. Set to 1 here and raised at the end of every frame, it equals
        // t at the start of each frame, so it reads 200 at frame 200 and fires the first wave
        // charge there.
        PatternArgInt[9] = 1;
    }
    if (t == 100) {
        BeginSpellCard(60, 14000 * HpMultiplier, 98);
        PatternArgInt[0] = 0;
        PatternArgInt[1] = SelectByRank(15, 20, 20, 25, 0, 0);
        PatternArgInt[2] = SelectByRank(9, 15, 10, 12, 0, 0);
    }
    if (t >= 200 && boss) {
        int period = Rank <= 1 ? 400 : 600;
        // Slot 0 is 0 while idle. Otherwise it counts the frames since the charge began, and the
        // wave goes out when it had reached 40, 40 frames after the charge.
        if (PatternArgInt[0] == 0) {
            bool clear = CountEnemiesOnField() == 1 && Player.BombFrames == 0;
            // A charge begins when the counter hits 200 modulo the period, or at once when the
            // field holds a single enemy and no bomb is running.
            if (PatternArgInt[9] % period == 200 || clear) {
                PatternArgInt[0] = 1;
                FinalBossCharge(boss, 255, 255, 255, true);
                // Resetting to 200 puts the next timed charge a full period away. With period 400
                // the counter goes 201 … 600, and 600 % 400 is 200, so that is exactly 400 frames
                // later.
                PatternArgInt[9] = 200;
            }
        } else {
            int old = PatternArgInt[0];
            PatternArgInt[0] += 1;
            if (old == 40) {
                PatternArgInt[0] = 0;
                ReleaseWave(boss);
            }
        }
    }
    PatternArgInt[9] += 1;
}

// Phase 5: sprinkling turrets in a 300-frame cycle.
// Its heading, side and size are drawn only once it has a slot, as every other emitter's.
void SprinklingTurret(Enemy* boss, int red, int blue, int flag, double x, double y, double speed) {
    Bullet* b = Emitter(boss, red, 0, blue, 95);
    if (!b) return;
    b->IntArg[0] = flag;
    b->RealArg[0] = x;
    b->RealArg[1] = y;
    b->RealArg[2] = 0.001 * RandReal(6283);
    // Picks the turn's sign at random, with a size from 0.111 to 0.161.
    b->RealArg[3] = RandInt(1) != 0 ? 0.111 + 0.0005 * RandReal(100) : -0.111 - 0.0005 * RandReal(100);
    b->RealArg[4] = speed;
}

void RunThirdNonSpell(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) Target(boss, 192, 224);
    if (t == 81) {
        PlaceBoss(boss, 192, 224);
        PatternArgInt[2] = SelectByRank(7, 5, 3, 3, 0, 0);
        PatternArgInt[3] = SelectByRank(8, 7, 5, 4, 0, 0);
        PatternArgInt[4] = 1;
        PatternArgInt[5] = SelectByRank(23, 25, 27, 29, 0, 0);
        PatternArgReal[0] = 2.8;
        PatternArgReal[1] = 0.942;
        BeginNonSpell(60, 18000 * HpMultiplier);
    }
    // From frame 90 the phase runs a 300-frame cycle: charge at 90 mod 300, turrets 40 frames
    // later at 130.
    if (t < 90) return;
    if (t % 300 == 90) {
        // Restarts the two delayed-start counters, which the lines at the end count down by one
        // each frame.
        PatternArgInt[0] = 340;
        PatternArgInt[1] = 400;
        // Slot 4 was 1 at frame 81, so the first cycle flips it to 0 and lays the blue pair at the
        // sides. The red pair above and below comes next, and the two alternate from then on.
        PatternArgInt[4] = 1 - PatternArgInt[4];
        if (PatternArgInt[4] == 0) {
            FinalBossCharge(boss, 0, 0, 255, true);
        } else {
            FinalBossCharge(boss, 255, 0, 0, true);
        }
    } else if (t % 300 == 130) {
        double s = PatternArgReal[0];
        if (PatternArgInt[4] == 0) {
            SprinklingTurret(boss, 0, 255, 0, 292, 224, s);
            SprinklingTurret(boss, 0, 255, 0, 92, 224, s);
        } else {
            SprinklingTurret(boss, 255, 0, 1, 192, 324, 1.18 * s);
            SprinklingTurret(boss, 255, 0, 1, 192, 124, 0.83 * s);
        }
        EndCastingPose(boss);
    }
    PatternArgInt[0] -= 1;
    PatternArgInt[1] -= 1;
}

// Phase 6: the swaying lamp and the marker droppers.
void Dropper(double x, double y, int pattern, int hp, double target, double divisor, double age,
             int interval) {
    Enemy* e = EnemyAt(SpawnEnemy());
    if (!e) return;
    // The kind and the starting Age are drawn only once a slot is found. The random Age in 0 ..
    // interval - 1 staggers each dropper's firing.
    e->Kind = 100 + RandInt(4);
    e->Hp = hp;
    e->HpMax = hp;
    e->Pattern = pattern;
    e->X = x;
    e->Y = y;
    e->RealArg[0] = target;
    e->RealArg[1] = divisor;
    e->RealArg[2] = age;
    e->IntArg[0] = interval;
    e->Age = RandInt(interval - 1);
}

void RunLampCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) Target(boss, 192, 60);
    if (t == 100) {
        BeginSpellCard(60, 16000 * HpMultiplier, 102);
        // Real slot 0 is the sway phase, starting at 1 so that sin(p - 1) places the lamp at x
        // 192. Real slot 1 is the rank-3 side droppers' phase.
        PatternArgReal[0] = 1.0;
        PatternArgReal[1] = 0;
    }
    if (t == 160) FinalBossCharge(boss, 0, 0, 255, true);
    if (t < 200 || !boss) return;
    bool fast = Rank >= 2;
    PatternArgReal[0] += fast ? 0.01 : 0.006;
    if (Rank == 3) PatternArgReal[1] += 0.007;
    double p = PatternArgReal[0];
    double a = fast ? 80 : 120;
    // The two sines have a 1 : 2.3 ratio, so the path never settles into a simple loop. Ranks 2
    // and 3 swing 80 px each way, the lower ranks 120.
    boss->X = 192 + a * std::sin(p - 1);
    boss->Y = 60 + 20 * std::sin(2.3 * (p - 1));
    if (Rank == 0 && t % 100 == 0) {
        SpawnBulletFan(11, 2, 220, 0, 255, 0, 255, boss->X, boss->Y, 7, 0.2, 2.0, 0, 0, 0, 1, 41);
    } else if (Rank == 1 && t % 100 == 0) {
        double aim = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
        SpawnBulletFan(11, 2, 220, 0, 255, 0, 255, boss->X, boss->Y, 1, 0, 2.2, aim, 1, 0, 1, 41);
        // Rank 1 fires a line of seven aimed bullets across the aim direction. The side offsets
        // are 32 px in x and 28 in y per step.
        for (int k = 1; k <= 3; ++k) {
            for (double side : {HalfPi, -HalfPi}) {
                SpawnBulletFan(11, 2, 220, 0, 255, 0, 255, boss->X + k * 32 * std::cos(aim + side),
                               boss->Y + k * 28 * std::sin(aim + side), 1, 0, 2.2, aim, 1, 0, 1, 41);
            }
        }
    } else if (fast && t % (Rank == 3 ? 8 : 16) == 0) {
        SpawnBulletFan(10, 2, 0, 220, 0, 0, 255, boss->X - 6, boss->Y - 8, 1, 0, 1.4, 0, 0, 0, 1, 41);
    }
    // Every 60 frames, droppers enter from both top corners. Their target x follows sin(p) without
    // the lamp's -1 shift, so it leads her sway. Rank 3 adds a pair from the right edge whose
    // target y swings with real slot 1.
    if (t % 60 == 0) {
        if (Rank == 0) {
            Dropper(12, -30, 113, 500, 192 + 90 * std::sin(p) - 45, 20, 65, 8);
            Dropper(372, -30, 113, 500, 192 + 90 * std::sin(p) + 45, 20, 65, 8);
        } else if (Rank == 1) {
            Dropper(12, -30, 113, 500, 192 + 100 * std::sin(p) - 40, 20, 80, 7);
            Dropper(372, -30, 113, 500, 192 + 100 * std::sin(p) + 40, 20, 80, 7);
        } else if (Rank == 2) {
            Dropper(6, -30, 113, 500, 192 + 60 * std::sin(p), 60, 190, 12);
            Dropper(378, -30, 113, 500, 192 + 60 * std::sin(p), 60, 190, 12);
        } else {
            Dropper(6, -30, 113, 500, 192 + 60 * std::sin(p), 70, 250, 25);
            Dropper(378, -30, 113, 500, 192 + 60 * std::sin(p), 70, 250, 25);
            double y = 224 + 60 * std::sin(PatternArgReal[1]);
            Dropper(414, 10, 114, 100, y, 70, 250, 25);
            Dropper(414, 440, 114, 100, y, 70, 250, 25);
        }
    }
    // Held at 0 every frame from 200 while the boss exists.
    boss->Pose = 0;
}

// Phase 7: the figure-of-eight emitters and the one that follows the player.
void RunFourthNonSpell(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) Target(boss, 192, 130);
    if (t == 81) {
        PlaceBoss(boss, 192, 130);
        PatternArgInt[0] = 0;
        PatternArgInt[1] = 140;
        PatternArgInt[2] = SelectByRank(15, 15, 9, 7, 0, 0);
        PatternArgInt[3] = SelectByRank(19, 19, 13, 11, 0, 0);
        PatternArgReal[0] = SelectByRankReal(2.3, 2.6, 3.4, 3.6, 0, 0);
        // The shared angle starts at 4.7123889803847, the same value as three times HalfPi. From
        // frame 170 it advances by 0.015 less two cosine wobbles, so each step stays within 0.0115
        // to 0.0185.
        PatternArgReal[1] = 4.7123889803847;
        PatternArgReal[2] = 0;
        PatternArgReal[3] = 0;
        BeginNonSpell(60, 13000 * HpMultiplier);
    }
    if (t == 90) FinalBossCharge(boss, 0, 0, 255, true);
    // The red charge is the effect alone, with no casting pose, and comes 30 frames after the blue
    // one.
    if (t == 120) FinalBossCharge(boss, 255, 0, 0, false);
    if (t == 160) {
        // A blue emitter with side 1 starts at angle 0 and a red one with side -1 at Pi, mirror
        // images of each other.
        for (int side : {1, -1}) {
            Bullet* b = Emitter(boss, side == 1 ? 0 : 255, 0, side == 1 ? 255 : 0, 97);
            if (!b) continue;
            b->IntArg[0] = side;
            b->RealArg[0] = -HalfPi;
            b->RealArg[1] = side == 1 ? 0 : Pi;
        }
        EndCastingPose(boss);
    }
    if (t == 350) FinalBossCharge(boss, 0, 255, 0, true);
    if (t == 390) {
        Bullet* b = Emitter(boss, 0, 255, 0, 98);
        if (b) b->RealArg[0] = -HalfPi;
        EndCastingPose(boss);
    }
    if (t >= 170) {
        PatternArgReal[1] += 0.015 - 0.002 * std::cos(PatternArgReal[2]) -
                             0.0015 * std::cos(PatternArgReal[3]);
        PatternArgReal[2] += 0.025;
        PatternArgReal[3] += 0.009;
    }
}

}  // namespace

void Stage5Boss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunOpening(); break;
    case 1: RunFirstNonSpell(boss); break;
    case 2: RunSummonCard(boss); break;
    case 3: RunSecondNonSpell(boss); break;
    case 4: RunSparkCard(boss); break;
    case 5: RunThirdNonSpell(boss); break;
    case 6: RunLampCard(boss); break;
    case 7: RunFourthNonSpell(boss); break;
    // Takes a single frame: it gives the mover a target whose y depends on the player choice, then
    // advances at once. Every later phase goes to RunFinalBossFinale.
    case 8:
        Target(boss, 192, SelectByPlayer(224, 224, 80));
        AdvanceBossPhase();
        break;
    default: RunFinalBossFinale(boss); break;
    }
}
