// A busy frame of play built straight into the pools, for the play-screen screenshot and the
// drawing benchmark: rings of bullets of many kinds in all three layers, ordinary enemies
// and a boss fighting a spell card, items, effects and the player with two options.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/stage_title.h"

namespace playscene {

// The marker bullet: a red kind-19 ball alone at field (60, 380), on top of everything.
constexpr int MarkerSlot = 2999;
constexpr double MarkerX = 60, MarkerY = 380;

// Which bullets fill the rings: every kind in turn, big balls included (the worst case for
// the drawing), or the mix the stage patterns throw: mostly 12-16 pixel balls and rice, a
// few 24-64 pixel ones.
enum class BulletMix { EveryKind, Patterns };

inline void BuildPlayScene(int bullets, int enemies, int items, int effects,
                           BulletMix mix = BulletMix::EveryKind) {
    std::memset(Bullets, 0, sizeof Bullets);
    std::memset(Zones, 0, sizeof Zones);
    std::memset(Enemies, 0, sizeof Enemies);
    std::memset(Items, 0, sizeof Items);
    std::memset(Effects, 0, sizeof Effects);
    std::memset(MainShots, 0, sizeof MainShots);
    std::memset(OptionShots, 0, sizeof OptionShots);
    std::memset(Options, 0, sizeof Options);
    Player = PlayerRecord{};
    BossState = BossStateRecord{};
    StageTitleCard = StageTitleCardRecord{};
    BgmBanner.Timer = 0;
    Shake = ShakeRecord{};
    Brightness = 255;
    FadeOut = 0;
    GameState = 100;
    PlayState = 0;
    PracticeMode = 0;
    ConversationLine = 0;
    Stage = 0;
    StagePart = 3;
    BossPhase = 1;
    Rank = 1;
    PlayerCharacter = 0;
    Weapon = 0;

    Player.X = 192;
    Player.Y = 400;
    Player.Score = 1234567;
    Player.Lives = 3;
    Player.Bombs = 2;
    Player.Power = 250;
    Player.Graze = 345;
    Player.Oxygen = 120;
    Player.Hydrogen = 60;
    Player.Frame = 100;
    for (int o = 0; o < 2; o++) {
        Options[o].X = 192 + (o == 0 ? -24 : 24);
        Options[o].Y = 410;
    }
    for (int i = 0; i < 6; i++) {
        MainShots[i].State = 1;
        MainShots[i].X = 186 + 12 * (i % 2);
        MainShots[i].Y = 380 - 40 * (i / 2);
    }

    // The boss fights a spell card at the top of the field.
    int boss = SpawnBoss(0);
    if (boss >= 0) {
        Enemies[boss].X = 192;
        Enemies[boss].Y = 110;
        Enemies[boss].PosePrevX = 192;
        BeginBossPhase(1, 30, 1000, 1);
        Enemies[boss].Hp = 600;
        std::snprintf(BossState.SpellCardName, sizeof BossState.SpellCardName, "%s",
                      "Ember Sign \"Lattice of Sparks\"");
        BossState.SpellsLeft = 3;
        // A moment into the card: the name has risen to the top, the cut-in lingers.
        BossState.SpellNameY = 19;
        BossState.CutInX = 200;
        BossState.CutInAlpha = 160;
    }
    for (int i = 0; i < enemies - 1; i++) {
        int slot = SpawnEnemy();
        if (slot < 0) break;
        Enemy& e = Enemies[slot];
        e.Kind = i % 6;
        e.HpMax = 100;
        e.Hp = 20 + (i * 37) % 80;
        e.AnimFrame = i % 4;
        e.Facing = i % 3;
        e.X = 24 + (i * 53) % 336;
        e.Y = 40 + (i * 29) % 120;
    }

    // Rings about the middle of the field, spread over the three layers.
    static const int EveryKind[] = {0, 1, 2, 3, 4, 9, 10, 11, 12, 17, 18, 26, 27, 30, 31, 33, 35, 36};
    static const int PatternKinds[] = {0, 0, 3, 4, 9, 10, 0, 11, 4, 12, 3, 9, 0, 1, 4, 9, 0, 2, 10, 5};
    static const int Colours[][3] = {{255, 64, 64}, {64, 128, 255}, {64, 255, 96},
                                     {255, 224, 64}, {224, 64, 255}, {64, 255, 255}};
    for (int i = 0; i < bullets && i < BulletPoolSize - 1; i++) {
        int slot = static_cast<int>(static_cast<long long>(i) * (BulletPoolSize - 1) / bullets);
        Bullet& b = Bullets[slot];
        int ring = i / 40;
        double angle = TwoPi * (i % 40) / 40 + ring * 0.2;
        double radius = 40 + (ring * 23) % 110;
        b.State = 1;
        b.Kind = mix == BulletMix::Patterns ? PatternKinds[ring % CountOf(PatternKinds)]
                                            : EveryKind[ring % CountOf(EveryKind)];
        b.X = 192 + radius * std::cos(angle);
        b.Y = 200 + radius * std::sin(angle);
        b.Angle = angle;
        b.Scale = 1.0;
        b.Red = Colours[ring % 6][0];
        b.Green = Colours[ring % 6][1];
        b.Blue = Colours[ring % 6][2];
        b.BlendMode = ring % 3 == 2 ? 2 : 0;
        b.BlendParam = 255;
    }
    Bullet& marker = Bullets[MarkerSlot];
    marker = Bullet{};
    marker.State = 1;
    marker.Kind = 19;
    marker.X = MarkerX;
    marker.Y = MarkerY;
    marker.Red = 255;
    marker.BlendMode = 0;
    marker.BlendParam = 255;

    for (int i = 0; i < items && i < ItemPoolSize; i++) {
        Item& item = Items[i];
        item.State = 1;
        item.Kind = i % ItemKindCount;
        item.X = 250 + (i % 10) * 12;
        item.Y = 300 + (i / 10) * 12;
    }
    static const int Types[] = {0, 1, 2, 11, 14};
    for (int i = 0; i < effects && i < EffectPoolSize; i++) {
        Effect& e = Effects[i];
        e.State = 1;
        e.Type = Types[i % CountOf(Types)];
        e.Age = 2 + i % 5;
        e.X = 300 + (i % 5) * 10;
        e.Y = 60 + (i / 5) * 10;
        e.Value = static_cast<int>(ColorFromRgb(255, 160, 64));
    }
}

}  // namespace playscene
