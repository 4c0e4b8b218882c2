// The Omniverse challenge: at Rank 5 the player meets one opponent (StagePart 0..7), who
// enters and plays a single card. A capture fades the play screen out and returns to the
// title; a card ended without capture sends the opponent away and opens the end menu 170
// frames after the card's end. A hit ends the run by itself (the run-lost menu).
//
// BossPhase: 0 the entrance, 1 the card, 2 the card has ended (captured), 3 it ended without
// capture. The entrance ends with StageFrame -1, so every card's set-up is keyed to frame 0.
// The cards' shared words are listed with them.
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/stage_background.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "scripts/omniverse.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int OpponentCount = 8;
constexpr int MovePattern = 14;
constexpr int ExitPattern = 17;
constexpr int SecondBodyKind = 17;  // the boss index 7 opponent, who may bring a second body

// Draws thrown away for each held key, every frame of the battle.
constexpr HeldKeyDraws StirDraws = {0, 7, 1, 3, 10, 5, 6};

struct Entrance {
    int track;
    double x, y;
    int pattern;
    bool writesTarget;
    double targetX, targetY;
    int circleFrame;  // 0: no boss circle
    int lastFrame;    // the card begins in the call after it
};

Entrance EntranceOf(int opponent) {
    switch (opponent) {
    case 0: return {2, 192, -30, MovePattern, true, 192, 150, 10, 60};
    case 1: return {4, 192, -30, MovePattern, true, 192, 50, 10, 60};
    case 2: return {5, 192, -30, MovePattern, true, 192, 100, 10, 60};
    case 3: return {6, 192, -30, MovePattern, true, 192, 50, 10, 60};
    case 4: return {8, 192, -30, MovePattern, true, 192, 80, 10, 60};
    case 6:
        return {12, 192, static_cast<double>(SelectByPlayer(-30, -30, 478)), MovePattern, true, 192,
                static_cast<double>(SelectByPlayer(80, 80, 368)), 10, 60};
    case 7: {
        bool hidden = PlayerCharacter == 1;
        return {14,
                static_cast<double>(SelectByPlayer(192, 999999, 192)),
                static_cast<double>(SelectByPlayer(-30, -999999, -30)),
                hidden ? 0 : MovePattern,
                !hidden,
                192,
                static_cast<double>(SelectByPlayer(80, 80, 224)),
                hidden ? 0 : 10,
                60};
    }
    default: return {};
    }
}

// Frame 1 of every entrance: the music on the first attempt, the boss at its start.
Enemy* BringInBoss(int opponent, int track, double x, double y, int pattern) {
    if (Player.ContinuesUsed == 0) PlayBgm(track, 1);
    Enemy* boss = EnemyAt(SpawnBoss(opponent));
    if (!boss) return nullptr;
    boss->Pattern = pattern;
    boss->X = x;
    boss->Y = y;
    return boss;
}

void RunEntrance(int opponent) {
    Entrance e = EntranceOf(opponent);
    if (StageFrame == 1) {
        Enemy* boss = BringInBoss(opponent, e.track, e.x, e.y, e.pattern);
        if (boss && e.writesTarget) {
            boss->RealArg[0] = e.targetX;
            boss->RealArg[1] = e.targetY;
        }
    }
    if (e.circleFrame > 0 && StageFrame == e.circleFrame) StartBossCircle();
    if (StageFrame == e.lastFrame) {
        BossPhase = 1;
        StageFrame = -1;
    }
}

// ---- the cards of opponents 0..4 ----

void RunBladeCard(Enemy* boss) {  // opponent 0: everything in its enemy behaviour
    if (StageFrame != 0) return;
    BeginOmniverseCard(60, 6000, 153);
    if (boss) {
        boss->Pose = 0;
        boss->Pattern = 139;
        boss->Age = 260;
    }
    PatternArgInt[0] = 0;
}

void RunStreamCard(Enemy* boss) {  // opponent 1
    if (StageFrame == 0) {
        BeginOmniverseCard(60, 36000, 154);
        BossState.PhaseGraceSeconds = 5;
    }
    RunOmniverseMirroredStream(boss);
}

void RunSparkCard(Enemy* boss) {  // opponent 2: everything in its enemy behaviour
    if (StageFrame != 0) return;
    BeginOmniverseCard(60, 37000, 155);
    if (!boss) return;
    boss->Pattern = 141;
    boss->RealArg[0] = 192;
    boss->RealArg[1] = 1.2;
    boss->IntArg[0] = 0;
}

void RunOrbCard(Enemy* boss) {  // opponent 3
    if (StageFrame == 0) {
        BeginOmniverseCard(60, 14000, 156);
        BossState.PhaseGraceSeconds = 6;
    }
    RunOmniverseOrbsAndStreams(boss);
}

void RunWallCard(Enemy* boss) {  // opponent 4
    if (StageFrame == 0) {
        BeginOmniverseCard(60, 10000, 157);
        PatternArgInt[0] = 0;
        PatternArgInt[1] = 65;
        PatternArgInt[2] = 1;
        PatternArgInt[3] = 120;
        PatternArgInt[4] = 1;
        BossState.BossAlpha = 0;
        BossState.BossDamageMode = 1;
    }
    RunOmniversePhasingWalls(boss);
}

using CardScript = void (*)(Enemy*);
constexpr CardScript Cards[OpponentCount] = {
    RunBladeCard, RunStreamCard, RunSparkCard, RunOrbCard, RunWallCard,
    RunOmniverseOpponent5Card, RunOmniverseOpponent6Card, RunOmniverseOpponent7Card,
};

void RunOpponent(int opponent, Enemy* boss) {
    if (BossPhase == 0) {
        if (opponent == 5) {
            RunOmniverseOpponent5Entrance(boss);
        } else {
            RunEntrance(opponent);
        }
    } else if (BossPhase == 1) {
        Cards[opponent](boss);
    }
}

// ---- the endings ----

// The second body the boss-index-7 opponent leaves in PatternArgInt[0]: only a live slot of
// the pool that is not the boss's own counts.
Enemy* SecondBody() {
    int slot = PatternArgInt[0];
    if (!InRange(slot, EnemyPoolSize) || slot == BossState.BossSlot) return nullptr;
    return EnemyAt(slot);
}

bool BossHasSecondBody(const Enemy* boss) { return boss && boss->Kind == SecondBodyKind; }

void RunCardEnded(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        if (BossState.SpellCaptured == 0) BossPhase = 3;
        BossState.BossAlpha = 255;
        BossState.BossDamageMode = 0;
        if (BossHasSecondBody(boss) && PlayerCharacter == 1) {
            if (Enemy* body = SecondBody()) {
                body->Pattern = 0;
                body->Intangible = 1;
                body->Pose = 0;
            }
        }
    }
    if (t == 32) {
        if (BossHasSecondBody(boss)) {
            int black = static_cast<int>(ColorFromRgb(0, 0, 0));
            if (PlayerCharacter == 0) {
                SpawnEffect(1, black, 192, 80);
            } else if (PlayerCharacter == 1) {
                Enemy* body = SecondBody();
                if (body && body->State == 1) {
                    body->Hp = 0;
                    body->Drops = 0;
                    body->State = 0;
                    SpawnEffect(1, black, body->X, body->Y);
                }
            }
        }
        BossLeave(0);
    }
}

void RunCapturedEnding() {
    if (StageFrame == 256) FadeOut = 1;
    if (StageFrame == 511) {
        PauseStageMovie();
        StopBgm();
        GameState = 10;
        GoToTitle();
        InitTitleBackground();
    }
}

// Where the boss flies off to after a card it was not beaten on, away from the field.
void SendBossAway(Enemy& boss) {
    double x = boss.X, y = boss.Y;
    if (y > 214 && y < 234 && x > 182 && x < 202) {
        boss.RealArg[0] = Player.X < x ? 544 : -160;
        boss.RealArg[1] = y - 60 + 0.1 * RandReal(1200);
    } else if (x < 96 || x > 288) {
        boss.RealArg[0] = x < 96 ? -160 : 544;
        boss.RealArg[1] = y > 324 ? y + 0.1 * RandReal(500) : y - 0.1 * RandReal(500);
    } else {
        boss.RealArg[0] = x - 60 + 0.1 * RandReal(1200);
        boss.RealArg[1] = y < 324 ? -160 : 608;
    }
    boss.RealArg[2] = 30 + 0.1 * RandReal(100);
    boss.RealArg[3] = 30 + 0.1 * RandReal(100);
    boss.Pattern = ExitPattern;
}

void RunUncapturedEnding(Enemy* boss) {
    if (StageFrame == 32 && boss) SendBossAway(*boss);
    if (StageFrame == 140) BossLeave(2);
    if (StageFrame == 170) {
        PlayState = 6;
        MenuSubState = 0;
        MenuTimer = 0;
        PauseCursor = 0;
    }
}

}  // namespace

void BeginOmniverseCard(int seconds, int hp, int card) {
    CopySpellCardNameOf(card);
    BeginBossPhase(1, seconds, hp, card);
}

void OmniverseBossBattle() {
    StirRandomByHeldKeys(StirDraws);
    // A free boss slot is no boss: before the entrance brings it and after it has gone.
    if (InRange(StagePart, OpponentCount)) RunOpponent(StagePart, LiveBossEnemy());
    // The ending runs for the boss as it stands after the opponent's code.
    Enemy* boss = LiveBossEnemy();
    if (BossPhase == 2) RunCardEnded(boss);
    if (BossPhase == 2) RunCapturedEnding();
    if (BossPhase == 3) RunUncapturedEnding(boss);
}
