/*
 * Implements the helpers that stage scripts share: window tests on StageFrame, part and phase
 * changes that reset StageFrame, enemy spawning, lookups through slots kept in PatternArgInt,
 * boss-phase set-up, a six-leg colour cycle, and random draws that depend on held keys. Scripts
 * keep no state of their own, so each remembered slot or counter is read back from PatternArgInt.
 * Before use it is range-checked and, for records, checked for a non-zero State. Where one helper
 * runs two steps in the same call, the order is fixed, as in RunRoadSectionEnd.
 */
#include "scripts/script_helpers.h"

#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/text.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

constexpr int CastingPose = 3;
constexpr int ChargeEffect = 12;
constexpr int MovePattern = 14;
constexpr int NoCardNumber = -10;

}  // namespace

bool InFrames(int first, int last) { return StageFrame >= first && StageFrame <= last; }

bool FramesEvery(int first, int last, int step) {
    // The step is counted from first, not from frame 0, so FramesEvery(100, 200, 30) fires at 100,
    // 130, 160 and 190.
    return InFrames(first, last) && EveryN(StageFrame - first, step);
}

bool FramesAt(int first, int last, int period, int phase) {
    // Unlike FramesEvery, the remainder is taken on StageFrame itself, so FramesAt(10, 100, 40, 0)
    // fires at 40 and 80, not at 10.
    return InFrames(first, last) && EveryNAt(StageFrame, period, phase);
}

void EndStagePart(int step) {
    StagePart += step;
    BossPhase = 0;
    StageFrame = 0;
}

void RunRoadSectionEnd(int eraseFrame, int endFrame) {
    if (StageFrame == eraseFrame) EraseBullets(100);
    if (StageFrame == endFrame) EndStagePart(1);
}

void PlayRoadMusic() { PlayBgm(2 * Stage + 1, 1); }

void AdvanceBossPhase() {
    BossPhase += 1;
    StageFrame = 0;
}

Enemy* SpawnScriptEnemy(int kind, int hp, int pattern, int drops, double x, double y) {
    Enemy* e = EnemyAt(SpawnEnemy());
    if (!e) return nullptr;
    e->Kind = kind;
    e->Hp = hp;
    e->HpMax = hp;
    e->Pattern = pattern;
    e->Drops = drops;
    e->X = x;
    e->Y = y;
    return e;
}

Enemy* RememberedEnemy(int argSlot) {
    // InRange keeps argSlot inside PatternArgInt; the stored value itself is left to EnemyAt,
    // whose null result covers a value that names no enemy slot.
    if (!InRange(argSlot, PatternArgCount)) return nullptr;
    Enemy* e = EnemyAt(PatternArgInt[argSlot]);
    // State 0 marks a free slot, so an enemy that has died reads as gone.
    return e && e->State != 0 ? e : nullptr;
}

bool RememberedEnemyGone(int argSlot) { return RememberedEnemy(argSlot) == nullptr; }

Bullet* LiveBullet(int slot) {
    Bullet* b = BulletAt(slot);
    return b && b->State != 0 ? b : nullptr;
}

Bullet* RememberedBullet(int word) {
    return InRange(word, PatternArgCount) ? LiveBullet(PatternArgInt[word]) : nullptr;
}

// Pointer difference from the pool base gives the slot, so &Bullets[42] yields 42, and null yields
// -1.
int BulletSlotOrNone(const Bullet* b) { return b ? static_cast<int>(b - Bullets) : -1; }

void RememberBullet(int word, const Bullet* b) {
    if (InRange(word, PatternArgCount)) PatternArgInt[word] = BulletSlotOrNone(b);
}

void RunKillSkip(int argSlot, int first, int last, int jumpTo) {
    // The test repeats on every frame of the window, so an enemy killed before first still causes
    // the jump once frame first arrives.
    if (InFrames(first, last) && RememberedEnemyGone(argSlot)) StageFrame = jumpTo;
}

bool AllRememberedGone(int firstArg, int count) {
    for (int k = 0; k < count; ++k) {
        // With count 0 the loop never runs, so this returns true, while AnyRememberedGone returns
        // false.
        if (!RememberedEnemyGone(firstArg + k)) return false;
    }
    return true;
}

bool AnyRememberedGone(int firstArg, int count) {
    for (int k = 0; k < count; ++k) {
        if (RememberedEnemyGone(firstArg + k)) return true;
    }
    return false;
}

void ShowChargeEffect(int red, int green, int blue, double x, double y) {
    SpawnEffect(ChargeEffect, static_cast<int>(ColorFromRgb(red, green, blue)), x, y);
}

void ShowCharge(Enemy* boss, int red, int green, int blue, double x, double y) {
    ShowChargeEffect(red, green, blue, x, y);
    if (!boss) return;
    // PoseTick and PoseFrame are cleared with the pose, so the casting animation plays from its
    // first frame.
    boss->Pose = CastingPose;
    boss->PoseTick = 0;
    boss->PoseFrame = 0;
}

void EndCastingPose(Enemy* boss) {
    if (boss) boss->Pose = 0;
}

Bullet* SpawnBossOrb(const Enemy& boss, int red, int green, int blue, int pattern) {
    Bullet* b = BulletAt(SpawnBullet(18, 0, red, green, blue, 2, 255, 1, SoundBullet));
    if (!b) return nullptr;
    b->X = boss.X;
    b->Y = boss.Y;
    b->Pattern = pattern;
    b->CancelProof = 1;
    return b;
}

void MoveBossTo(Enemy* boss, double x, double y) {
    if (!boss) return;
    boss->Pattern = MovePattern;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
}

void BeginNonSpell(int seconds, int hp) { BeginBossPhase(0, seconds, hp, NoCardNumber); }

void BeginSpellCard(int seconds, int hp, int spellBase) {
    CopySpellCardName(spellBase);
    BeginBossPhase(1, seconds, hp, spellBase);
}

void CopySpellCardName(int spellBase) {
    if (!InRange(Rank, 4)) return;
    FormatText(BossState.SpellCardName, sizeof BossState.SpellCardName, "%s",
               SpellCardNameOf(spellBase + Rank));
}

void CopySpellCardNameOf(int number) {
    FormatText(BossState.SpellCardName, sizeof BossState.SpellCardName, "%s",
               SpellCardNameOf(number));
}

void RunBossClosing(int conversationId) {
    if (StageFrame == 32) BossLeave(0);
    if (StageFrame == 196) StartConversation(conversationId);
}

void RunStageClear(int resumeMovie) {
    if (StageFrame == 1) RecordStageClear();
    if (StageFrame == 200) {
        Stage += 1;
        StagePart = 0;
        BossPhase = 0;
        StageFrame = 0;
        LoadStageBackground(Stage);
        if (resumeMovie != 0) ResumeStageMovie(1);
    }
}

void StartColourCycle() {
    // From state 5 (blue leg, step -5), one step takes blue from 5 to 0 and moves to state 0,
    // which then raises green by 5 per frame: 51 steps reach 255 (yellow).
    PatternArgInt[0] = 5;
    PatternArgInt[1] = 255;
    PatternArgInt[2] = 0;
    PatternArgInt[3] = 5;
}

void StepColourCycle() {
    // By state: the channel (1 red, 2 green, 3 blue), its step and where that leg ends.
    constexpr struct {
        int channel, step, end;
    } Legs[6] = {{2, 5, 255}, {1, -5, 0}, {3, 5, 255}, {2, -5, 0}, {1, 5, 255}, {3, -5, 0}};
    int state = PatternArgInt[0];
    // The range check stops a state written elsewhere from indexing past Legs.
    if (!InRange(state, CountOf(Legs))) return;
    int& value = PatternArgInt[Legs[state].channel];
    value += Legs[state].step;
    // The end is tested by equality, so channels must stay on multiples of 5; 255 is 51 × 5, so
    // both ends are reached exactly.
    if (value == Legs[state].end) PatternArgInt[0] = (state + 1) % CountOf(Legs);
}

void StirRandomByHeldKeys(const HeldKeyDraws& draws) {
    const struct {
        int input;
        int count;
    } keys[] = {
        {InputLeft, draws.left}, {InputRight, draws.right}, {InputUp, draws.up},
        {InputDown, draws.down}, {InputSlow, draws.slow},   {InputShot, draws.shot},
    };
    // Results are thrown away; each draw only advances the random sequence, so later draws depend
    // on the count and order of these calls.
    for (int k = 0; k < draws.unconditional; ++k) RandReal(1);
    for (const auto& key : keys) {
        if (key.count <= 0 || InputFrames(key.input) <= 0) continue;
        for (int k = 0; k < key.count; ++k) RandReal(1);
    }
}
