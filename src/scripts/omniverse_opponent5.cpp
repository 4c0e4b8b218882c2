// Omniverse opponent 5 (boss index 5): one card by PlayerCharacter. Card 158 (character 0)
// and card 159 (character 1) are played inside safe zone 0, which the entrance closes in;
// card 160 (character 2) sends three snakes of bullets.
//
// Shared words:
// - card 158: PatternArgReal[0] the angle the reopening ring bullets turn about; [1] the
//   angle offset each new ring bullet takes; [2] the angle of the next red ring bullet;
//   PatternArgInt[0] how many yellow bullets have left the centre;
// - card 159: PatternArgInt[0] the kind of the next falling item (0, 1, 2 in turn); [1] the
//   small items taken and not yet answered; [2] which large item comes next; [3] the large
//   items' answers still to fire (3 an item);
// - card 160: PatternArgReal[0] the angle from the boss to the player; PatternArgInt[0] the
//   slot of the last snake bullet made (the next one's leader).
// The boss record of card 160 keeps its sway in RealArg[2] (an angle) and RealArg[3] (its
// growth a frame).
#include <algorithm>
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "scripts/omniverse.h"
#include "scripts/script_helpers.h"

namespace {

constexpr int BossIndex = 5;
constexpr int ZoneOpenSound = 18;
constexpr int CastingPose = 3;
constexpr double ThirdTurn = 2.0943951023932;  // 2 pi / 3

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }

// ---- the entrance ----

struct SafeZone {
    int pattern;
    double y, targetRadius;
    double red, green, blue;
    int holdingPhase;  // the Phase the zone takes when the card is about to begin
};

void OpenSafeZone(const SafeZone& s) {
    Zone& z = Zones[0];
    z.State = 1;
    z.Pattern = s.pattern;
    z.X = 192;
    z.Y = s.y;
    z.Radius = 800;
    z.TargetRadius = s.targetRadius;
    z.Red = s.red;
    z.Green = s.green;
    z.Blue = s.blue;
    z.PlayerInside = 0;
    z.Phase = 0;
}

constexpr SafeZone SafeZones[2] = {
    {80, 224, 176, 1.0, 0.3, 0.3, 1},  // character 0: holds its place and size
    {208, 384, 32, 0.3, 0.5, 1.0, 0},  // character 1: rises once the card lets it
};

}  // namespace

void RunOmniverseOpponent5Entrance(Enemy*) {
    int t = StageFrame;
    bool zoned = PlayerCharacter == 0 || PlayerCharacter == 1;
    if (t == 1) {
        if (Player.ContinuesUsed == 0) PlayBgm(10, 1);
        if (Enemy* boss = EnemyAt(SpawnBoss(BossIndex))) {
            boss->Pattern = 14;
            boss->X = 192;
            boss->Y = -30;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = SelectByPlayer(224, 120, 54);
        }
    }
    if (!zoned) {
        if (t == 10) StartBossCircle();
        if (t == 60) {
            BossPhase = 1;
            StageFrame = -1;
        }
        return;
    }
    const SafeZone& zone = SafeZones[PlayerCharacter];
    if (t == 60) {
        OpenSafeZone(zone);
        RequestSound(ZoneOpenSound);
        if (Enemy* boss = LiveBossEnemy()) {
            boss->Pose = CastingPose;
            boss->PoseTick = 0;
            boss->PoseFrame = 0;
        }
    }
    if (t == 140) StartBossCircle();
    if (t == 190) {
        if (zone.holdingPhase == 1) Zones[0].Phase = 1;
        Zones[0].Radius = Zones[0].TargetRadius;
        BossPhase = 1;
        StageFrame = -1;
    }
}

// ---- card 158: rings that fall inward and burst from the centre ----

namespace {

constexpr double CentreX = 192, CentreY = 224;
constexpr double RingStep = 0.4587989505128286;

// A ring bullet on the circle of the radius about the centre at the angle, with what it does
// once it reaches the centre.
void SpawnRingBullet(int red, int green, int blue, double angle, double radius, int then) {
    Bullet* b = BulletAt(SpawnBullet(9, 0, red, green, blue, 2, 255, 1, SoundBullet));
    if (!b) return;
    b->RealArg[0] = angle;
    b->RealArg[1] = radius;
    b->RealArg[2] = PatternArgReal[1];
    b->RealArg[3] = 0;
    b->RealArg[4] = 0;
    b->IntArg[0] = 0;
    b->IntArg[1] = then;
    b->X = CentreX + radius * std::cos(angle);
    b->Y = CentreY + radius * std::sin(angle);
    b->Pattern = 207;
    b->CancelProof = 1;
}

void RunFallingRingCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(60, 28000, 158);
        PatternArgReal[0] = -HalfPi;
        PatternArgReal[1] = 0;
        PatternArgReal[2] = -HalfPi;
        PatternArgInt[0] = 0;
    }
    if (t == 60) {
        if (boss) SpawnEffect(12, Colour(255, 0, 0), boss->X, boss->Y);
        SpawnEffect(13, Colour(255, 0, 255), Player.X, Player.Y);
    }
    if (t < 100) return;
    if (EveryN(t, 5)) {
        SpawnRingBullet(255, 0, 0, PatternArgReal[2], 176, EveryN(t, 10) ? 0 : 1);
        PatternArgReal[2] -= RingStep;
    }
    if (EveryN(t, 25)) {
        double aim = std::atan2(Player.Y - CentreY, Player.X - CentreX);
        SpawnRingBullet(255, 0, 255, aim, 170, 2);
    }
    PatternArgReal[0] -= 0.04;
    PatternArgReal[1] += 0.025;
}

// ---- card 159: items that feed the zone and the boss's counter-fire ----

// A gauge item (SubKind 3) falling from (x, y).
Item* DropGaugeItem(int kind, double x, double y) {
    int slot = FindFreeItem();
    if (!InRange(slot, ItemPoolSize)) return nullptr;
    Item& item = Items[slot];
    item.State = 1;
    item.SubKind = 3;
    item.Age = 50;
    item.Mode = 0;
    item.Kind = kind;
    item.X = x;
    item.Y = y;
    item.Vx = 0;
    item.Vy = 0;
    item.FallSpeed = 1.5;
    return &item;
}

// One bullet falling straight down at 1.5 from (x, y).
void DropBullet(int kind, int red, int green, int blue, double x, double y) {
    SpawnBulletFan(kind, 2, red, green, blue, 2, 255, x, y, 1, 0, 1.5, HalfPi, 1, 0, 0, SoundBullet);
}

// Which side the boss comes in from at the bottom: the side away from where the options
// spread (weapon 0), or a random one.
void BringBossInAtTheBottom(Enemy* boss) {
    double d = 0;
    if (Weapon == 0) {
        double hi = 0, lo = 384;
        for (const Option& o : Options) {
            hi = std::max(hi, o.X);
            lo = std::min(lo, o.X);
        }
        d = (hi - 192) - (192 - lo);
        if (d == 0) d = 2 * RandReal(1) - 1;
    } else {
        d = 2 * RandReal(1) - 1;
    }
    if (!boss) return;
    if (d > 0) {
        boss->X = -200;
        boss->RealArg[0] = 30;
    } else {
        boss->X = 584;
        boss->RealArg[0] = 354;
    }
    boss->Y = 416;
    boss->RealArg[1] = 416;
    BossState.SpellCircleX = boss->X;
    BossState.SpellCircleY = boss->Y;
}

void RunItemCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(60, 600, 159);
        BossState.PhaseGraceSeconds = 4;
    }
    if (t == 60) {
        SpawnEffect(10, Colour(0, 0, 255), 192, 384);
        if (boss) boss->RealArg[1] = -200;
    }
    if (t == 100) {
        Zones[0].Phase = 1;
        constexpr int ColumnKinds[5] = {3, 0, 4, 0, 3};
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) DropGaugeItem(ColumnKinds[i], 172 + 10 * i, -20 - 10 * j);
        }
        for (int k = 0; k < 4; ++k) PatternArgInt[k] = 0;
    }
    if (t < 160) return;
    if (t == 160 && boss) {
        boss->X = -200;
        boss->RealArg[0] = -200;
    }
    if (t == 260) BringBossInAtTheBottom(boss);

    if (EveryN(t, 20)) {
        struct Drop {
            int kind, red, green, blue;
        };
        constexpr Drop Drops[3] = {{0, 255, 0, 0}, {3, 0, 0, 255}, {4, 0, 255, 0}};
        int which = PatternArgInt[0];
        const Drop& drop = Drops[InRange(which, 3) ? which : 2];
        DropGaugeItem(drop.kind, Player.X, -20);
        DropBullet(9, drop.red, drop.green, drop.blue, Player.X, -20);
        PatternArgInt[0] = InRange(which, 2) ? which + 1 : 0;
    }
    if (EveryNAt(t, 80, 40)) {
        bool first = PatternArgInt[2] == 0;
        if (Item* item = DropGaugeItem(first ? 5 : 7, first ? 100 : 284, -100)) {
            int red = first ? 0 : 255, green = 255, blue = first ? 255 : 0;
            double a = 0.001 * RandReal(6283);
            for (int k = 0; k < 9; ++k) {
                DropBullet(1, red, green, blue, item->X + 60 * std::cos(a), item->Y + 60 * std::sin(a));
                a += 0.6981317007977333;
            }
            DropBullet(2, red, green, blue, item->X, item->Y);
        }
        PatternArgInt[2] = 1 - PatternArgInt[2];
    }
    // The answers: one aimed fan for each small item taken, three for each large one.
    for (double speed = 2.0; PatternArgInt[1] >= 1; speed += 0.3) {
        if (boss) SpawnBulletFan(10, 1, 255, 0, 127, 0, 255, boss->X, boss->Y, 4, 0.65, speed, 0, 0, 0, 0, SoundBullet);
        PatternArgInt[1] -= 1;
    }
    for (double speed = 1.7; PatternArgInt[3] >= 1; speed += 0.7) {
        if (boss) {
            SpawnBulletFan(11, 1, 127, 0, 255, 0, 255, boss->X, boss->Y, 3, 0.5, speed, 0, 0, 0, 0, SoundBullet);
            boss->RealArg[1] -= 0.7;
        }
        PatternArgInt[3] -= 1;
    }
}

// ---- card 160: three arrowheads and three snakes ----

struct Arm {
    int red, green, blue;
    double angle;
};
constexpr Arm Arms[3] = {{0, 127, 255, -ThirdTurn}, {127, 255, 0, 0}, {255, 0, 127, ThirdTurn}};

struct ArrowPoint {
    double r, o;
};
constexpr ArrowPoint ArrowPoints[10] = {
    {72.8, 0.54}, {72.8, -0.54}, {80.6, 0.315}, {80.6, -0.315}, {91.0, 0.14},
    {91.0, -0.14}, {26, 0},      {52, 0},       {78, 0},        {104, 0},
};

struct Snake {
    int frame;
    int red, green, blue;
    double angle, wave, length, speed;
    int fireAt, lag;
};
constexpr Snake Snakes[3] = {
    {170, 16, 32, 64, -ThirdTurn, 0.2, 3.5, 5.7, 0, 1},
    {220, 32, 64, 16, 0, 0.4, 5.0, 5.6, 72, 2},
    {270, 64, 16, 32, ThirdTurn, 0.3, 8.0, 5.5, 144, 7},
};

void SpawnArrowheads(const Enemy& boss) {
    for (const Arm& arm : Arms) {
        for (const ArrowPoint& p : ArrowPoints) {
            Bullet* b = BulletAt(SpawnBullet(11, 1, arm.red, arm.green, arm.blue, 0, 255, 0, SoundBullet));
            if (!b) continue;
            b->RealArg[0] = p.r;
            b->RealArg[1] = p.o;
            b->RealArg[2] = arm.angle;
            b->X = boss.X + p.r * std::cos(PatternArgReal[0] + arm.angle + p.o);
            b->Y = boss.Y + p.r * std::sin(PatternArgReal[0] + arm.angle + p.o);
            b->Pattern = 156;
            b->CancelProof = 1;
        }
    }
}

void SpawnSnake(const Snake& s, const Enemy* boss) {
    double a0 = RandInt(1) != 0 ? 0 : Pi;
    if (!boss) return;  // nowhere for the snake to leave from
    for (int k = 0; k < 50; ++k) {
        int slot = SpawnBullet(15, 0, s.red, s.green, s.blue, 2, 255, 0, SoundBullet);
        Bullet* b = BulletAt(slot);
        if (b) {
            b->RealArg[0] = a0;
            b->RealArg[1] = s.angle;
            b->RealArg[2] = s.wave;
            b->RealArg[3] = s.length;
            b->X = boss->X;
            b->Y = boss->Y;
            b->Speed = s.speed;
            b->Angle = PatternArgReal[0] + s.angle;
            b->Pattern = k == 0 ? 209 : 210;
            b->IntArg[0] = k == 0 ? s.fireAt : PatternArgInt[0];
            b->Age = -s.lag * k;
            b->CancelProof = 1;
        }
        PatternArgInt[0] = slot;
    }
}

void RunSnakeCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(60, 20000, 160);
        if (boss) {
            boss->RealArg[2] = -HalfPi;
            boss->RealArg[3] = 0;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 224 + 170 * std::sin(boss->RealArg[2]);
        }
    }
    if (t >= 100 && boss) {
        if (t >= 380) {
            EaseToward(&boss->RealArg[0], Player.X, 120);
            boss->RealArg[1] = 224 + 170 * std::sin(boss->RealArg[2]);
            boss->RealArg[2] += boss->RealArg[3];
            if (boss->RealArg[3] <= 0.015) boss->RealArg[3] += 0.0001;
        }
        PatternArgReal[0] = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
    }
    if (t == 60 && boss) SpawnEffect(12, Colour(255, 255, 255), boss->X, boss->Y);
    if (t == 100 && boss) SpawnArrowheads(*boss);
    for (int k = 0; k < 3; ++k) {
        if (t == 130 + 50 * k && boss) {
            SpawnEffect(12, Colour(Arms[k].red, Arms[k].green, Arms[k].blue), boss->X, boss->Y);
        }
        if (t == Snakes[k].frame) SpawnSnake(Snakes[k], boss);
    }
}

}  // namespace

void RunOmniverseOpponent5Card(Enemy* boss) {
    switch (PlayerCharacter) {
    case 0: RunFallingRingCard(boss); break;
    case 1: RunItemCard(boss); break;
    case 2: RunSnakeCard(boss); break;
    default: break;
    }
}
