/*
 * Plays runs one main-loop pass at a time through RunPass over the fake kit. Before each pass it
 * snapshots what the script will see, queues one scripted InputFrame built from the globals the
 * last pass left, runs the pass and empties the draw log. It then compares the snapshot with the
 * globals to record attack beginnings and ends. PlayOmniverseBattle does the same for a boss
 * challenge battle, noting the card and the pass where play leaves for the title or a menu. The
 * Expect helpers then check those records.
 */
#include "support/stage_run.h"

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "support/extra_boss_entry.h"
#include "support/world.h"
#include "support/world_hash.h"

namespace testsupport {

namespace {

void SteerUnder(const Enemy* target, fakekit::InputFrame& in) {
    if (!target) return;
    // A dead zone of 3 pixels on each side: with Player.X at 100, only a target left of 97 or
    // right of 103 adds a key.
    if (target->X < Player.X - 3) in.keys.insert(KeyLeft);
    if (target->X > Player.X + 3) in.keys.insert(KeyRight);
}

bool Shoots(const StageRunOptions& o, int attackIndex) {
    return o.shoots ? o.shoots(attackIndex) : ShootsAttack(attackIndex);
}

// The inputs of one pass.
fakekit::InputFrame InputFor(const StageRunOptions& o, int pass, int attackIndex) {
    fakekit::InputFrame in;
    // Conversations come first and get only Shot, held on even passes and released on odd ones, so
    // each press follows a release.
    if (ConversationLine != 0) {
        if (pass % 2 == 0) in.keys.insert(KeyZ);  // a new press every other pass
        return in;
    }
    if (StagePart == 0 || StagePart == 2) {
        in.keys.insert(KeyZ);
        SteerUnder(o.roadTarget ? o.roadTarget() : nullptr, in);
    } else if (BossState.PhaseKind != 0 && Shoots(o, attackIndex)) {
        in.keys.insert(KeyZ);
        SteerUnder(BossEnemy(), in);
    }
    return in;
}

}  // namespace

StageRunOptions ExtraBossPhaseRun(int phase, int passes) {
    StageRunOptions o;
    o.stage = 6;
    o.practice = 1;
    o.keepInvincible = true;
    o.maxPasses = passes;
    o.enter = [phase] {
        // GameState 99 is the start menu's last pass: one pass with no input enters the run, and
        // only then does EnterExtraBossPhase move it to the phase.
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        EnterExtraBossPhase(phase, 0);
    };
    return o;
}

// At Rank 0, attacks 0, 2 and 4 are shot at; at Rank 1, attacks 1 and 3.
bool ShootsAttack(int index) { return (index + Rank) % 2 == 0; }

const Enemy* FindLiveEnemy(int pattern) {
    for (const Enemy& e : Enemies)
        if (e.State == 1 && e.Pattern == pattern) return &e;
    return nullptr;
}

void StageRunTest::SetUp() {
    ResetWorld();
    InitDefaults();  // bullet radii and the rest of the start-up state
    for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
}

void StageRunTest::TearDown() { ResetWorld(); }

StageRunRecord StageRunTest::PlayStage(const StageRunOptions& o) {
    StageRunRecord run;
    PracticeMode = o.practice;
    Config[0] = 1;
    Stage = o.stage;
    if (o.enter) {
        o.enter();
    } else {
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
    }
    const int lastStage = o.lastStage < 0 ? o.stage : o.lastStage;
    for (int pass = 1; pass <= o.maxPasses; ++pass) {
        // The stop conditions are checked before each pass, so the pass that opens a menu or
        // leaves lastStage is still recorded.
        if (PlayState != 0 || Stage > lastStage) break;
        if (o.stopWhen && o.stopWhen()) break;
        if (o.keepInvincible) Player.Invincible = 2;
        int stage = Stage, part = StagePart, phase = BossPhase, seen = StageFrame;
        int kind = BossState.PhaseKind;
        // With an attack under way (kind != 0), the index is the last recorded attack's; otherwise
        // it is the next one's. For example, two recorded attacks and kind 1 give 1.
        int attackIndex = static_cast<int>(run.attacks.size()) - (kind != 0 ? 1 : 0);
        fakekit::QueueInput(InputFor(o, pass, attackIndex));
        EXPECT_EQ(RunPass(), 0);
        // The draw log is emptied after every pass, so onPass and the test see no draws from the
        // run.
        fakekit::ClearDraws();
        if (o.hashEveryPass) run.hashes.push_back(HashPlayState());
        run.passes = pass;
        if (o.onPass) o.onPass({pass, stage, part, phase, seen});

        // An attack begins when PhaseKind goes from 0 to non-zero; beginFrame is the frame the
        // script call that started it saw.
        if (kind == 0 && BossState.PhaseKind != 0) {
            StageAttack a{};
            a.stage = Stage;
            a.part = StagePart;
            a.phase = BossPhase;
            a.kind = BossState.PhaseKind;
            a.card = BossState.SpellNumber;
            a.seconds = BossState.PhaseSeconds;
            a.beginFrame = seen;
            a.beginPass = pass;
            a.shotAt = Shoots(o, static_cast<int>(run.attacks.size()));
            run.attacks.push_back(a);
        }
        // Any change of stage, part or phase ends what the snapshot held. If an attack was
        // running, its end is filled in from what the pass left, with hpLeft 0 when no boss
        // remains.
        if (stage != Stage || part != StagePart || phase != BossPhase) {
            run.ends.push_back({stage, part, phase, seen});
            if (kind != 0 && !run.attacks.empty()) {
                StageAttack& a = run.attacks.back();
                const Enemy* boss = BossEnemy();
                a.endPass = pass;
                a.hpLeft = boss ? boss->Hp : 0;
                a.secondsLeft = BossState.PhaseSecondsLeft;
            }
        }
    }
    return run;
}

OmniverseBattle StageRunTest::PlayOmniverseBattle(const OmniverseBattleOptions& o) {
    OmniverseBattle run;
    Config[0] = 1;
    Rank = 5;
    Stage = 7;
    StageCursor = o.opponent;
    PlayerCharacter = o.character;
    PracticeMode = 0;
    GameState = 99;
    fakekit::QueueInput(fakekit::InputFrame{});
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(StagePart, o.opponent);
    EXPECT_EQ(Player.Lives, 0);
    EXPECT_EQ(Player.Bombs, 0);
    for (int pass = 1; pass <= o.maxPasses; ++pass) {
        if (o.protect) Player.Invincible = 2;
        if (o.keepAir && Player.Oxygen < 100) Player.Oxygen = 200;
        fakekit::InputFrame in;
        // The bomb is given in the same pass that holds X, so it fires at exactly that card frame.
        if (BossPhase == 1 && StageFrame == o.bombAtCardFrame) {
            Player.Bombs = 1;
            in.keys.insert(KeyX);
        }
        int phase = BossPhase, kind = BossState.PhaseKind;
        fakekit::QueueInput(in);
        EXPECT_EQ(RunPass(), 0);
        fakekit::ClearDraws();
        // Only the first change of PhaseKind from 0 to 2 is taken as the card.
        if (run.cardBeginPass < 0 && kind == 0 && BossState.PhaseKind == 2) {
            run.card = BossState.SpellNumber;
            run.cardSeconds = BossState.PhaseSeconds;
            run.cardBeginPass = pass;
        }
        if (o.onPass) o.onPass(pass, phase);
        // The card ends in the first pass that began in phase 1 and left BossPhase at 2 or more.
        if (phase == 1 && BossPhase >= 2 && run.cardEndPass < 0) {
            run.cardEndPass = pass;
            run.captured = BossState.SpellCaptured == 1;
        }
        if (FadeOut != 0 && run.fadePass < 0) run.fadePass = pass;
        // Reaching the title (GameState 10) or a menu (PlayState non-zero) ends the battle loop.
        if (GameState == 10) {
            run.titlePass = pass;
            break;
        }
        if (PlayState != 0) {
            run.menuPass = pass;
            run.phaseAtMenu = BossPhase;
            break;
        }
    }
    run.finalHash = HashPlayState();
    return run;
}

void StageRunTest::ExpectEndedAsPlayed(const StageAttack& r) {
    // Both end passes count: beginPass 10 and endPass 69 give 60 passes, which is what a 1-second
    // attack left alone must take.
    int passes = r.endPass - r.beginPass + 1;
    if (r.shotAt) {
        EXPECT_LT(r.hpLeft, 1);
        EXPECT_GE(r.secondsLeft, 0);
        EXPECT_LT(passes, r.seconds * 60);
    } else {
        EXPECT_GT(r.hpLeft, 0);
        EXPECT_EQ(r.secondsLeft, -1);
        EXPECT_EQ(passes, r.seconds * 60);
    }
}

void StageRunTest::ExpectSameRunTwice(const std::function<void()>& prepare,
                                      StageRunOptions options, int minPasses) {
    options.hashEveryPass = true;
    prepare();
    StageRunRecord first = PlayStage(options);
    // SetUp resets the world between the runs and prepare() is applied again, so both runs start
    // from the same state.
    SetUp();
    prepare();
    StageRunRecord second = PlayStage(options);
    ASSERT_GT(first.passes, minPasses);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "pass " << i + 1;
}

void StageRunTest::ExpectHandedOverTo(int stage) {
    EXPECT_EQ(PlayState, 0);
    ASSERT_EQ(Stage, stage);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 1) << "the next stage's first call sees frame 1";
}

}  // namespace testsupport
