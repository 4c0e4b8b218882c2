// What every stage-part script shares: the frame tests of its timetable, the end of a part,
// the kill-skips and gates over remembered enemies, the boss-phase set-up steps (charge,
// card name, phase begin, moves, closing) and the random draws stirred by held keys.
//
// A script keeps nothing of its own between calls: whatever it must remember lives in
// PatternArgInt / PatternArgReal and in the records it made.
#pragma once

#include "core/bullets.h"
#include "core/enemies.h"

// ---- the timetable's frame tests (all on StageFrame) ----------------------------------------

// first <= StageFrame <= last.
bool InFrames(int first, int last);
// first, first + step, first + 2 step ... while not above last; a step of 0 or below fires
// nothing.
bool FramesEvery(int first, int last, int step);
// The frames of first..last whose remainder by period is phase; a period of 0 or below fires
// nothing.
bool FramesAt(int first, int last, int period, int phase);

// ---- parts and phases -------------------------------------------------------------------------

// The part is over: StagePart += step (1; 2 where a stage skips a part), BossPhase 0 and
// StageFrame 0, so the next part's first call sees frame 1.
void EndStagePart(int step);
// A road section's last frames: EraseBullets(100) at eraseFrame, then the end of the part
// at endFrame (the erase first when both fall in one call).
void RunRoadSectionEnd(int eraseFrame, int endFrame);
// The stage's road theme, 2 x Stage + 1, announced.
void PlayRoadMusic();
// A script moves the fight on itself: BossPhase += 1, StageFrame 0.
void AdvanceBossPhase();

// ---- enemies ----------------------------------------------------------------------------------

// A new enemy with the fields every timetable row writes: Kind, hit points (into both Hp and
// HpMax), behaviour, item set and place; nullptr when every slot is in use (the enemy is
// simply missing and the timetable goes on). Other fields keep what the slot held.
Enemy* SpawnScriptEnemy(int kind, int hp, int pattern, int drops, double x, double y);

// ---- remembered enemies: kill-skips and gates --------------------------------------------------

// The live record of the enemy whose slot is remembered in PatternArgInt[argSlot]; nullptr
// when it is gone: its slot is free, or the remembered value is no enemy slot at all (a
// spawn that failed left an older value there).
Enemy* RememberedEnemy(int argSlot);
bool RememberedEnemyGone(int argSlot);

// ---- remembered bullets -------------------------------------------------------------------------

// The live bullet in the slot a script kept; nullptr for a slot outside the pool (a spawn
// that failed) or a bullet already gone.
Bullet* LiveBullet(int slot);
// The live bullet whose slot is remembered in PatternArgInt[word]; nullptr when the word is
// outside the shared words, names no bullet slot (a spawn that failed) or its bullet is gone.
Bullet* RememberedBullet(int word);
// The bullet's slot, or -1 (no slot) for a bullet that was not placed: what a script keeps
// for it, so that a failed spawn never leaves an older slot that names some other bullet.
int BulletSlotOrNone(const Bullet* b);
// Remembers the bullet's slot in PatternArgInt[word], or -1 (no slot) for a bullet that was
// not placed; a word outside the shared words is left alone.
void RememberBullet(int word, const Bullet* b);
// Kill-skip: in every frame of first..last, once the remembered enemy is gone, StageFrame
// jumps to jumpTo (the next call sees jumpTo + 1).
void RunKillSkip(int argSlot, int first, int last, int jumpTo);
// Gates over the count enemies remembered in PatternArgInt[firstArg ..]: all of them gone,
// or any one of them gone.
bool AllRememberedGone(int firstArg, int count);
bool AnyRememberedGone(int firstArg, int count);

// ---- boss phases --------------------------------------------------------------------------------

// The charge before an attack: a type-12 effect in (red, green, blue) at (x, y), and the
// boss (when there is one) in its casting pose from the start.
void ShowCharge(Enemy* boss, int red, int green, int blue, double x, double y);
// The charge effect alone, for bosses whose attacks set their own poses.
void ShowChargeEffect(int red, int green, int blue, double x, double y);
// The boss back to its idle pose.
void EndCastingPose(Enemy* boss);
// An orb of kind 18 at the boss in (red, green, blue), additive, appearing and cancel-proof,
// on the given bullet pattern; none, and nothing written, when the pool is full.
Bullet* SpawnBossOrb(const Enemy& boss, int red, int green, int blue, int pattern);
// The boss eases toward (x, y) by one twentieth a frame (EnemyPattern014).
void MoveBossTo(Enemy* boss, double x, double y);
// An ordinary attack: BeginBossPhase without a card number.
void BeginNonSpell(int seconds, int hp);
// A spell card: its name copied into SpellCardName (the card of number spellBase + Rank at
// Ranks 0..3; other Ranks keep the name as it is), then BeginBossPhase.
void BeginSpellCard(int seconds, int hp, int spellBase);
// The name step alone: the name of card spellBase + Rank into SpellCardName at Ranks 0..3.
void CopySpellCardName(int spellBase);
// The name of card number itself into SpellCardName, whatever the Rank (the Extra cards).
void CopySpellCardNameOf(int number);
// The name of spell card number 1..166; "" for a number without one.
const char* SpellCardNameOf(int number);

// The closing of a stage boss, in the phase after its last attack: at frame 32 the boss
// leaves with its explosion (falling items fly to the player), at frame 196 the closing
// conversation starts; its end moves BossPhase on.
void RunBossClosing(int conversationId);
// The last phase of a stage boss: the stage clear at frame 1, the next stage at frame 200
// (its background loaded; resumeMovie non-zero also starts its movie from the start).
void RunStageClear(int resumeMovie);

// ---- the colour cycle ---------------------------------------------------------------------

// A colour that runs red, yellow, green, cyan, blue, magenta and back, 51 frames a leg, kept
// in PatternArgInt[0] (the state, 0..5) and [1..3] (red, green, blue).
// The start: state 5 at (255, 0, 5), so the first step brings it to red and state 0.
void StartColourCycle();
// One step: the state's channel moves by 5; on reaching its end (0 or 255) the next state.
// A state outside 0..5 steps nothing.
void StepColourCycle();

// ---- input-stirred random draws -------------------------------------------------------------

// Draws taken for each key held this frame, in the order the keys are tested.
struct HeldKeyDraws {
    int unconditional;  // draws taken before any key is tested
    int left, right, up, down, slow, shot;
};
// The unconditional draws, then for Left, Right, Up, Down, Slow and Shot in that order, while
// the key is held, its number of RandReal(1) draws (results thrown away).
void StirRandomByHeldKeys(const HeldKeyDraws& draws);
