// Whole stages played through the main loop's passes over the fake kit, for the stage
// end-to-end tests: a test class derives from StageRunTest and calls PlayStage.
//
//   StageRunRecord run = PlayStage({.stage = 2, .practice = 1, .roadTarget = FindLarge});
//
// The player is scripted: Shot taps through the conversations (a new press every other
// pass), Shot held on the roads (parts 0 and 2) steering under roadTarget(), and in each boss
// attack either Shot held under the boss until its hit points are gone or nothing at all
// until the time runs out, alternating from attack to attack (ShootsAttack, or the run's own
// shoots()).
//
// PlayStage sets PracticeMode, Matchless (Config[0]) and Stage, then enters the run through
// the start menu's last pass (GameState 99), or through enter() when given. It plays until
// Stage passes lastStage, a menu opens (PlayState != 0), stopWhen() holds before a pass or
// maxPasses have run, recording
// every part or phase end and every attack. onPass sees each pass after it ran, with what
// the script saw before it. Rank, PlayerCharacter and the rest are set by the test before.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/enemies.h"
#include "support/fake_kit.h"

namespace testsupport {

// One attack phase as the run went through it.
struct StageAttack {
    int stage, part, phase;
    int kind;          // 1 ordinary, 2 spell card
    int card;          // SpellNumber when it began
    int seconds;
    int beginFrame;    // the frame its script call saw when it began
    int beginPass, endPass;
    bool shotAt;       // the player fired at the boss in it
    int hpLeft;        // the boss's hit points when it ended
    int secondsLeft;   // PhaseSecondsLeft when it ended (-1: the time ran out)
};

// What the script saw in its last call of a part or phase.
struct StagePartEnd {
    int stage, part, phase, frame;
};

struct StageRunRecord {
    std::vector<StagePartEnd> ends;
    std::vector<StageAttack> attacks;
    std::vector<std::uint64_t> hashes;  // HashPlayState after every pass, when asked for
    int passes = 0;
};

// One pass as onPass sees it: the pass number and the stage, part, phase and frame the
// script saw before it ran (the globals hold what it left).
struct StagePass {
    int pass, stage, part, phase, seen;
};

struct StageRunOptions {
    int stage = 0;                          // where the run starts
    int practice = 1;                       // PracticeMode
    bool keepInvincible = false;            // the player cannot be hit: a run never lost
    int lastStage = -1;                     // -1: the starting stage
    bool hashEveryPass = false;
    int maxPasses = 60000;
    std::function<bool()> stopWhen;          // checked before each pass; empty: never
    const Enemy* (*roadTarget)() = nullptr;  // whom the player stays under on the roads
    bool (*shoots)(int attackIndex) = nullptr;  // which attacks are shot at; none: ShootsAttack
    std::function<void()> enter;            // in place of the start menu's last pass
    std::function<void(const StagePass&)> onPass;
};

// One battle of the boss challenge as the run went through it.
struct OmniverseBattle {
    int card = -1;           // SpellNumber when the card began
    int cardSeconds = 0;     // PhaseSeconds when the card began
    int cardBeginPass = -1;
    int cardEndPass = -1;    // the pass that moved BossPhase on from the card
    bool captured = false;   // SpellCaptured when it ended
    int fadePass = -1;       // FadeOut first non-zero
    int titlePass = -1;      // GameState 10 first seen
    int menuPass = -1;       // PlayState first non-zero (6 the end menu, 5 the run-lost one)
    int phaseAtMenu = -1;
    std::uint64_t finalHash = 0;  // HashPlayState when the battle ended
};

struct OmniverseBattleOptions {
    int opponent = 0, character = 0;
    bool protect = true;        // the player cannot be hit
    bool keepAir = false;       // the air the black rings drain kept up
    int bombAtCardFrame = -1;   // a bomb given and fired at this frame of the card; -1: none
    int maxPasses = 7000;
    // After each pass, once the card's beginning is noted and before its end is: the pass
    // and the BossPhase the pass began in.
    std::function<void(int pass, int phase)> onPass;
};

// A protected practice run of the Extra stage entered straight at phase `phase` of the boss
// part, the boss at her place above the field (192, 80), for at most `passes` passes.
StageRunOptions ExtraBossPhaseRun(int phase, int passes);

// Whether the player shoots at the run's attack of this index (0 the first): every other
// one, starting with the first at even Ranks and with the second at odd Ranks.
bool ShootsAttack(int index);

// The live enemy of the pattern in the lowest slot, or none.
const Enemy* FindLiveEnemy(int pattern);

class StageRunTest : public ::testing::Test {
protected:
    // The world reset, the start-up state and the default key bindings.
    void SetUp() override;
    void TearDown() override;

    static StageRunRecord PlayStage(const StageRunOptions& options);

    // A battle of the boss challenge from the start of the run at Rank 5 with Matchless on,
    // entered through the start menu's last pass with the opponent and the character
    // chosen; the player stands still and the battle is played until the title or a menu
    // comes (or maxPasses have run).
    static OmniverseBattle PlayOmniverseBattle(const OmniverseBattleOptions& options);

    // An attack ended as it was played: shot at, when the hit points are gone (before the
    // time runs out); left alone, when the time runs out, in the pass that completes its
    // seconds.
    static void ExpectEndedAsPlayed(const StageAttack& attack);

    // Two runs with the same options (each after a fresh SetUp and prepare()) give the same
    // world after every pass; the first runs more than minPasses.
    void ExpectSameRunTwice(const std::function<void()>& prepare, StageRunOptions options,
                            int minPasses);

    // A normal run handed over to the next stage: playing on, at its part 0 with the next
    // call seeing frame 1.
    static void ExpectHandedOverTo(int stage);
};

}  // namespace testsupport
