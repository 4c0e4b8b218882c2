// Omniverse opponent 7 (boss index 7): one survival card by PlayerCharacter, only the timer
// ends it. Card 164 (character 0) leaves a white orb that plays the whole card; card 165
// (character 1) is fought against a second body of the hidden boss that keeps coming back at
// the centre, while a white core sends out rings of bullets and small enemies; card 166
// (character 2) covers the field in drifting black shadows that only the player, the options,
// their shots and the effects light up.
//
// Shared words:
// - card 165: PatternArgInt[0] the enemy slot of the second body; [1] how many times it was
//   shot down; [2] the countdown to the next second body (41 at frame 0, 90 after each kill,
//   counting down from frame 200); [3] the turn sign of the core's next ring;
// - card 166: PatternArgInt[0] the shadows of the next slow ring of the front layer (10, up
//   to 26); [1] the same for the back layer (10, up to 14); [2] the side the next flyer
//   comes from (0 right, 1 left).
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "scripts/omniverse.h"

namespace {

constexpr int BossIndex = 7;
constexpr double AwayX = 999999, AwayY = -999999;  // the boss parked far outside the field

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }
int White() { return Colour(255, 255, 255); }
int Black() { return Colour(0, 0, 0); }

void ParkBossAway(Enemy* boss) {
    if (!boss) return;
    boss->Pattern = 0;
    boss->X = AwayX;
    boss->Y = AwayY;
}

// ---- card 164: the white orb ----

void RunOrbCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) BeginOmniverseCard(90, 0, 164);
    if (!boss) return;
    if (t == 100) SpawnEffect(12, White(), boss->X, boss->Y);
    if (t != 140) return;
    double x = boss->X, y = boss->Y;
    SpawnEffect(14, White(), x, y);
    if (Bullet* orb = BulletAt(SpawnBullet(18, 0, 255, 255, 255, 0, 255, 1, SoundBullet))) {
        orb->X = x;
        orb->Y = y;
        orb->RealArg[0] = 0.001 * RandReal(6283);
        orb->IntArg[0] = 0;
        orb->Pattern = 219;
        orb->CancelProof = 1;
    }
    // Twelve speeds from 3.5 to 9.0, each aimed at the player from the boss and four points
    // beside it.
    constexpr double Points[5][2] = {{0, 0}, {35, 8}, {-35, 8}, {80, 20}, {-80, 20}};
    for (int i = 0; i < 12; ++i) {
        for (const auto& p : Points) {
            SpawnBulletFan(11, 0, 240, 240, 240, 0, 255, x + p[0], y + p[1], 1, 0, 3.5 + 0.5 * i, 0, 0, 0, 1,
                           SoundBullet);
        }
    }
    ParkBossAway(boss);
}

// ---- card 165: the second body and the core ----

constexpr int BodySlotArg = 0;
constexpr int BodyKillsArg = 1;
constexpr int BodyCountdownArg = 2;
constexpr int RingTurnArg = 3;
constexpr double CentreX = 192, CentreY = 140;

// A second body of the boss at the centre, shadowing the player with its quickening fans.
// SpawnBoss makes it the fight's boss; the card goes on with the opponent's own boss.
void BringInSecondBody() {
    SpawnEffect(14, Black(), CentreX, CentreY);
    int ownBoss = BossState.BossSlot;
    int s = SpawnBoss(BossIndex);
    if (Enemy* body = EnemyAt(s)) {
        body->Pattern = 144;
        body->X = CentreX;
        body->Y = CentreY;
        body->Hp = 50;
        body->HpMax = 50;
        body->IntArg[0] = 45;
        body->IntArg[1] = 0;
        PatternArgInt[BodySlotArg] = s;
    }
    BossState.PhaseKind = 2;
    BossState.BossSlot = ownBoss;
}

void RunSecondBodyCard(Enemy*) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(60, 0, 165);
        BossState.SpellCircleState = 0;
        PatternArgInt[BodyKillsArg] = 0;
        PatternArgInt[BodyCountdownArg] = 41;
        PatternArgInt[RingTurnArg] = 1;
    }
    if (t == 100 || t == 300) SpawnEffect(10, White(), CentreX, CentreY);
    if (t == 140) {
        SpawnEffect(14, White(), CentreX, CentreY);
        if (Bullet* core = BulletAt(SpawnBullet(30, 0, 255, 255, 255, 0, 255, 1, SoundBullet))) {
            core->X = CentreX;
            core->Y = CentreY;
            core->Pattern = 224;
            core->CancelProof = 1;
            core->Angle = 1.0;
        }
    }
    int& countdown = PatternArgInt[BodyCountdownArg];
    if (t >= 200 && countdown >= 1) {
        countdown -= 1;
        if (countdown == 40) SpawnEffect(10, Black(), CentreX, CentreY);
        if (countdown == 0) BringInSecondBody();
    }
}

// ---- card 166: the shadows ----

constexpr int FrontRingArg = 0;
constexpr int BackRingArg = 1;
constexpr int FlyerSideArg = 2;
constexpr int ShadowKind = 37;
constexpr int FrontGroup = 3, BackGroup = 2;
constexpr int FirstShadowSlot = 1000;   // groups 2 and 3
constexpr int FirstFrontSlot = 2000;    // group 3

// One shadow from the field's centre along a at the speed, in the group; its draws (the
// spin's sign and size, the picture's angle) only when it was made.
void SpawnShadow(int group, double a, double speed) {
    Bullet* s = BulletAt(SpawnBullet(ShadowKind, group, 0, 0, 0, 1, 255, 0, SoundBullet));
    if (!s) return;
    s->Pattern = 226;
    double sign = RandInt(1) != 0 ? 1 : -1;
    s->RealArg[0] = sign * (0.003 + 0.0001 * RandReal(100));
    s->X = 192;
    s->Y = 224;
    s->Vx = speed * std::cos(a);
    s->Vy = speed * std::sin(a);
    s->Angle = 0.001 * RandReal(6283);
    s->NoCollision = 1;
    s->CancelProof = 1;
}

// A ring of n shadows from a random angle; nothing for a count of 0 or below.
void SpawnShadowRing(int group, int n, double speed) {
    double b = 0.001 * RandReal(6283);
    for (int k = 0; k < n; ++k) SpawnShadow(group, k * TwoPi / n + b, speed);
}

// A flyer every 32 frames, from the sides in turn; the kinds of 149 and 150 only after
// frame 1800.
void SummonFlyer(int t) {
    int c = t <= 1800 ? RandInt(2) : RandInt(4);
    if (Enemy* e = EnemyAt(SpawnEnemy())) {
        e->Kind = 100 + c;
        e->Hp = 200;
        e->HpMax = 200;
        e->Drops = 0;
        e->Pattern = 146 + c;
        bool fromLeft = PatternArgInt[FlyerSideArg] != 0;
        e->X = fromLeft ? -20 : 404;
        e->Vx = fromLeft ? 1 : -1;
        e->Y = 10 + 0.01 * RandReal(t <= 1800 ? 26000 : 30000);
        e->Age = RandInt(99);
    }
    PatternArgInt[FlyerSideArg] = 1 - PatternArgInt[FlyerSideArg];
}

// Lowers the drawing strength of every live shadow of slots first..last - 1 that lies within
// reach of (x, y) by what amount(d) gives for its distance d (amount returns 0 beyond reach).
template <typename Amount>
void Light(int first, int last, double x, double y, Amount amount) {
    for (int i = first; i < last; ++i) {
        Bullet& b = Bullets[i];
        if (b.State != 1) continue;
        double d = std::sqrt((b.X - x) * (b.X - x) + (b.Y - y) * (b.Y - y));
        b.BlendParam -= amount(d);
    }
}

// A full light out to full, fading to nothing at fade (both distances).
int FadingLight(double d, double full, double fade) {
    if (d <= full) return 255;
    if (d <= fade) return 255 - static_cast<int>((d - full) / (fade - full) * 255);
    return 0;
}

void LightTheShadows() {
    constexpr int Front = FirstFrontSlot, End = BulletPoolSize, Back = FirstShadowSlot;
    Light(Back, End, Player.X, Player.Y, [](double d) { return d <= 64 ? 192 - static_cast<int>(3 * d) : 0; });
    bool shot = InputFrames(InputShot) > 0;
    bool slow = InputFrames(InputSlow) > 0;
    if (Weapon == 0 && shot) {
        for (int k = 0; k < 3; ++k) {
            const Option& o = Options[k];
            if (!slow) {
                // 255 out to 50, then fading by 255 over 175 (past 225 it brightens a little).
                Light(Back, End, o.X, o.Y, [](double d) {
                    if (d <= 50) return 255;
                    return d <= 255 ? 255 - static_cast<int>((d - 50) / 175 * 255) : 0;
                });
            } else {
                Light(Back, Front, o.X, o.Y, [](double d) { return d <= 250 ? 250 - static_cast<int>(d) : 0; });
                Light(Front, End, o.X, o.Y, [](double d) { return d <= 250 ? 90 - static_cast<int>(d / 25 * 9) : 0; });
            }
        }
    }
    if (Weapon == 0) {
        for (const OptionShot& s : OptionShots) {
            if (s.State == 0) continue;
            int near = s.Y - Player.Y <= 60 ? 15 : 0;
            auto amount = [near](double d) { return d <= 100 ? 20 - static_cast<int>(d / 5) + near : 0; };
            Light(Back, Front, s.X, s.Y, amount);
            Light(Front, End, s.X, s.Y, amount);
        }
    }
    if (Weapon == 1 && shot) {
        for (const Option& o : Options) {
            double r = o.OffsetCurY;
            Light(Front, End, Player.X, Player.Y, [r](double d) {
                double v = std::fabs(r - d);
                return FadingLight(v, 15, 30);
            });
        }
    }
    if (Weapon == 2) {
        for (int k = 0; k < 16; ++k) {
            const OptionShot& s = OptionShots[k];
            if (s.State == 0) continue;
            double sc = s.Scale;
            Light(Back, Front, s.X, s.Y, [sc](double d) { return d <= 60 * sc ? static_cast<int>((60 * sc - d) * 0.3) : 0; });
            Light(Front, End, s.X, s.Y, [sc](double d) { return FadingLight(d, 50 * sc, 100 * sc); });
        }
    }
    for (const Effect& e : Effects) {
        if (e.State == 0) continue;
        double reach = 6.0 * e.Age;
        Light(Front, End, e.X, e.Y, [reach](double d) { return d <= reach ? 255 : 0; });
    }
}

void RunShadowCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) BeginOmniverseCard(60, 0, 166);
    if (t == 100 && boss) SpawnEffect(12, White(), boss->X, boss->Y);
    if (t < 140) return;
    if (t == 140) {
        SpawnShadowRing(FrontGroup, 30, 3);
        SpawnShadowRing(BackGroup, 30, 1.5);
        ParkBossAway(boss);
        PatternArgInt[FrontRingArg] = 10;
        PatternArgInt[BackRingArg] = 10;
        PatternArgInt[FlyerSideArg] = RandInt(1);
    }
    if (EveryN(t, 32)) SummonFlyer(t);
    if (EveryN(t, 140)) {
        SpawnShadowRing(FrontGroup, PatternArgInt[FrontRingArg], 0.3);
        if (PatternArgInt[FrontRingArg] < 26) PatternArgInt[FrontRingArg] += 1;
    } else if (EveryNAt(t, 140, 70) && t >= 1800) {
        SpawnShadowRing(BackGroup, PatternArgInt[BackRingArg], 0.3);
        if (PatternArgInt[BackRingArg] < 14) PatternArgInt[BackRingArg] += 1;
    }
    LightTheShadows();
}

}  // namespace

void RunOmniverseOpponent7Card(Enemy* boss) {
    switch (PlayerCharacter) {
    case 0: RunOrbCard(boss); break;
    case 1: RunSecondBodyCard(boss); break;
    case 2: RunShadowCard(boss); break;
    default: break;
    }
}
