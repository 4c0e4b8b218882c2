// The Extra boss: Himuro Rikka talks, then ordinary attacks and cards alternate (the card by
// the player's character), with interludes between; she leaves, comes back as three figures
// with the player's two companions beside the player, the last card is fought against the
// three, and after the closing talk the game returns to the title.
//
// Shared slots: the conversation in the middle leaves the companion pictures' bullet slots in
// PatternArgInt[0], [1] and the three figures' enemy slots in [2] (centre, also BossSlot),
// [3] (right) and [4] (left); the last card counts the fallen figures in [5]. Each attack
// lists its own slots.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/stage_background.h"
#include "frontend/conversation.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage6_boss.h"

namespace {

constexpr int CastingPose = 3;
constexpr int EasePattern = 17;
constexpr int FigurePattern = 137;

constexpr int CentreFigureArg = 2;
constexpr int FallenFiguresArg = 5;

// The held keys stir the random table in the opening talk and in the wait before the scene.
constexpr HeldKeyDraws TalkDraws = {0, 1, 2, 3, 4, 5, 0};

// The three figures in PatternArgInt[2..4] (centre, right, left); nullptr for a figure the
// scene could not make (its slot is outside the pool) or one already freed.
Enemy* Figure(int k) {
    Enemy* e = EnemyAt(PatternArgInt[CentreFigureArg + k]);
    return e && e->State != 0 ? e : nullptr;
}

Bullet* CompanionPicture(int k) {
    Bullet* b = BulletAt(PatternArgInt[k]);
    return b && b->State != 0 ? b : nullptr;
}

}  // namespace

// ---- the rules ----

void ApplyExtraBombRule() {
    bool bombing = Player.BombFrames != 0;
    BossState.BossDamageMode = bombing ? 1 : 0;
    BossState.BossMarkerOn = bombing ? 0 : 1;
}

void BeginExtraCard(Enemy* boss, const ExtraCard& card) {
    CopySpellCardNameOf(card.Number);
    int hp = card.ByHpMultiplier != 0 ? card.Hp * HpMultiplier : card.Hp;
    BeginBossPhase(1, card.Seconds, hp, card.Number);
    if (card.GraceSeconds != 0) BossState.PhaseGraceSeconds = card.GraceSeconds;
    if (card.Intangible != 0 && boss) boss->Intangible = 1;
}

void MoveExtraBoss(Enemy* boss, double x, double y, double dx, double dy) {
    if (!boss) return;
    boss->Pattern = EasePattern;
    TargetExtraBoss(boss, x, y, dx, dy);
}

void TargetExtraBoss(Enemy* boss, double x, double y, double dx, double dy) {
    if (!boss) return;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
    boss->RealArg[2] = dx;
    boss->RealArg[3] = dy;
}

void CastExtra(Enemy* boss) {
    if (!boss) return;
    boss->Pose = CastingPose;
    boss->PoseTick = 0;
    boss->PoseFrame = 0;
}

void ChargeExtra(Enemy* boss, int type, int red, int green, int blue, double x, double y,
                 bool cast) {
    SpawnEffect(type, static_cast<int>(ColorFromRgb(red, green, blue)), x, y);
    if (cast) CastExtra(boss);
}

void RetargetExtraBoss(Enemy* boss, double base, double range) {
    if (!boss) return;
    double x = Player.X;
    if (x < 130) {
        x = 130;
    } else if (x > 254) {
        x = 254;
    }
    boss->RealArg[1] = RandReal(range) * 0.1 + base;
    boss->RealArg[0] = x + (RandReal(60) - 30);
}

// ---- the talks and the wait before the scene ----

void RunExtraOpening(Enemy*) {
    // The talk brings her in and starts her theme.
    if (StageFrame == 1) StartConversation(13);
    StirRandomByHeldKeys(TalkDraws);
}

void RunExtraSceneWait(Enemy*) {
    if (StageFrame == 32) BossLeave(0);
    if (StageFrame == 128) StartConversation(14);
    StirRandomByHeldKeys(TalkDraws);
}

void RunExtraClosingTalk(Enemy*) {
    if (StageFrame == 128) StartConversation(15);
}

// ---- the last card: three figures ----

void RunExtraLastCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == 1) {
        StartBossCircle();
        BossState.BossCircleMulti = 1;
    }
    if (t == 30) {
        // Right and left figures spread out and down, the centre one comes down a little.
        if (Enemy* right = Figure(1)) {
            right->RealArg[0] += 30;
            right->RealArg[1] += 50;
        }
        if (Enemy* left = Figure(2)) {
            left->RealArg[0] -= 30;
            left->RealArg[1] += 50;
        }
        if (Enemy* centre = Figure(0)) centre->RealArg[1] += 40;
    }
    if (t == card.BeginFrame) {
        PatternArgInt[FallenFiguresArg] = 0;
        BeginExtraCard(boss, card);
        for (int k = 1; k <= 2; ++k) {
            if (Enemy* side = Figure(k)) side->HpMax = side->Hp = 13000;
        }
    }
    if (t == 160) {
        for (int k = 2; k <= 4; ++k) {
            Enemy* e = Figure(k - 2);
            // The draws of a missing figure are not taken.
            if (!e) continue;
            e->Pattern = FigurePattern;
            e->IntArg[1] = 0;
            e->IntArg[2] = 1;
            e->RealArg[0] = RandReal(6283) * 0.001;
            e->RealArg[1] = RandReal(6283) * 0.001;
            e->RealArg[2] = Pi + 0.021 + 0.0065 * k;
            e->RealArg[3] = Pi + 0.021 + 0.0042 * k;
            e->Age = k == 2 ? 0 : 60;
        }
        for (int k = 0; k < 2; ++k) {
            if (Bullet* picture = CompanionPicture(k)) picture->IntArg[1] = 1;
        }
    }
}

// ---- clean-up and the return to the title ----

void RunExtraCleanUp(Enemy*) {
    int t = StageFrame;
    if (t == 1) {
        for (int k = 0; k < 3; ++k) {
            if (Enemy* e = Figure(k)) e->Pattern = 0;
        }
        EraseBullets(100);
    }
    if (t == 32) {
        BossState.BossPresent = 0;
        BossState.BossCircleState = 0;
        StartShake(10, 8);
        for (Enemy& e : Enemies) {
            if (e.State != 1) continue;
            SpawnEffect(1, static_cast<int>(ColorFromRgb(0, 0, 0)), e.X, e.Y);
            e.State = 0;
        }
        EraseBullets(100);
    }
    if (t == 33) EraseBullets(100);
    if (t == 196) AdvanceBossPhase();
}

void RunExtraReturnToTitle(Enemy*) {
    int t = StageFrame;
    if (t == 1) RecordStageClear();
    if (t == 256) FadeOut = 1;
    if (t == 511) {
        PauseStageMovie();
        StopBgm();
        GameState = 10;
        GoToTitle();
        InitTitleBackground();
    }
}

// ---- dispatch ----

void Stage6Boss() {
    if (!InRange(BossPhase, ExtraPhaseCount)) return;
    Enemy* boss = BossEnemy();
    const ExtraPhase& phase = ExtraPhases[BossPhase];
    switch (phase.Kind) {
        case ExtraPhaseKind::Card: {
            ApplyExtraBombRule();
            const ExtraCard* card = ExtraCardOf(BossPhase, InRange(PlayerCharacter, 3) ? PlayerCharacter : 0);
            if (card && card->Run) card->Run(boss, *card);
            return;
        }
        case ExtraPhaseKind::ZoneInterlude:
            RandReal(0);
            [[fallthrough]];
        default:
            if (phase.Run) phase.Run(boss);
            return;
    }
}
