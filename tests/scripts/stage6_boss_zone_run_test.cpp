// The Extra boss's zone phases played through the main loop's passes with every character and
// the player protected as under Matchless: each interlude (phases 8 and 13) from its start
// until its zone has closed round the player, who steps into it once it opens, and the card
// after it (phases 9 and 14) to its emptied hit points when shot at, or to its time-out when
// an attack before it was shot at and the card is left alone.
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "scripts/stage6_boss.h"
#include "support/fake_kit.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageRunRecord;

// The zone whose closing round the player ends a zone interlude.
const Zone* AwaitedZone(int phase) {
    if (phase == 8) return &Zones[0];
    if (phase == 13) return &Zones[PlayerCharacter == 0 ? 1 : PlayerCharacter == 1 ? 15 : 23];
    return nullptr;
}

// The frame on which each interlude ends with the player standing at its zone's centre: the
// zone is laid from radius 800 at its frame and eases a twentieth of the way to its target a
// frame; the first call after n eases with (800 - target) (19/20)^n < 1 ends it.
constexpr int FirstInterludeEnd = 60 + 130;                             // 768
constexpr int SecondInterludeEnds[3] = {60 + 129, 210 + 130, 198 + 130};  // 720, 780, 770

class ExtraZoneRun : public testsupport::StageRunTest {
protected:
    // A practice run of the Extra stage entered straight at the boss part's phase, the boss at
    // her place above the field; in the interludes the player steps to the centre of the
    // awaited zone once it is open.
    static testsupport::StageRunOptions Options(int phase, int passes) {
        testsupport::StageRunOptions o = testsupport::ExtraBossPhaseRun(phase, passes);
        o.onPass = [](const testsupport::StagePass&) {
            const Zone* z = AwaitedZone(BossPhase);
            if (z && z->State == 1) {
                Player.X = z->X;
                Player.Y = z->Y;
            }
        };
        return o;
    }
    static void Prepare(int character) {
        Rank = 4;
        PlayerCharacter = character;
    }
};

const ExtraCard& CardOf(int phase, int character) { return *ExtraCardOf(phase, character); }

}  // namespace

// From the interlude: it ends on its computed frame, and the card after it, shot at, ends
// with its hit points gone before its time.
TEST_F(ExtraZoneRun, EachInterludeEndsInItsZoneAndItsCardIsShotDown) {
    testsupport::ScopedWorkingDir dir;
    for (int interlude : {8, 13}) {
        for (int character = 0; character < 3; ++character) {
            SCOPED_TRACE(testing::Message() << "phase " << interlude << ", character " << character);
            const ExtraCard& card = CardOf(interlude + 1, character);
            SetUp();
            Prepare(character);
            StageRunRecord run = PlayStage(Options(interlude, 400 + card.Seconds * 60));
            ASSERT_GE(run.ends.size(), 2u);
            EXPECT_EQ(run.ends[0].phase, interlude);
            EXPECT_EQ(run.ends[0].frame,
                      interlude == 8 ? FirstInterludeEnd : SecondInterludeEnds[character]);
            ASSERT_FALSE(run.attacks.empty());
            const testsupport::StageAttack& a = run.attacks[0];
            EXPECT_EQ(a.phase, interlude + 1);
            EXPECT_EQ(a.card, card.Number);
            EXPECT_EQ(a.beginFrame, 1);
            EXPECT_TRUE(a.shotAt);
            ExpectEndedAsPlayed(a);
            EXPECT_EQ(run.ends[1].phase, interlude + 1);
        }
    }
}

// From the ordinary attack before the interlude, which is shot at: the card is then left
// alone and runs to its time-out.
TEST_F(ExtraZoneRun, EachZoneCardLeftAloneRunsToItsTimeOut) {
    testsupport::ScopedWorkingDir dir;
    for (int before : {7, 12}) {
        for (int character = 0; character < 3; ++character) {
            SCOPED_TRACE(testing::Message() << "phase " << before << ", character " << character);
            const ExtraCard& card = CardOf(before + 2, character);
            SetUp();
            Prepare(character);
            testsupport::StageRunOptions o = Options(before, 4200 + 400 + card.Seconds * 60);
            o.stopWhen = [before] { return BossPhase > before + 2; };  // the card is over
            StageRunRecord run = PlayStage(o);
            ASSERT_GE(run.attacks.size(), 2u);
            const testsupport::StageAttack& a = run.attacks[1];
            EXPECT_EQ(a.phase, before + 2);
            EXPECT_EQ(a.card, card.Number);
            EXPECT_FALSE(a.shotAt);
            EXPECT_EQ(a.secondsLeft, -1);
            EXPECT_EQ(a.endPass - a.beginPass + 1, card.Seconds * 60);
            ExpectEndedAsPlayed(a);
            EXPECT_EQ(BossPhase, before + 3);
        }
    }
}

TEST_F(ExtraZoneRun, TheSameRunTwiceGivesTheSameWorldEveryPass) {
    testsupport::ScopedWorkingDir dir;
    struct Case {
        int phase, character, passes;
    };
    for (Case c : {Case{8, 0, 1200}, Case{8, 2, 1600}, Case{13, 1, 1400}, Case{13, 2, 1800}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", character " << c.character);
        SetUp();
        ExpectSameRunTwice([c] { Prepare(c.character); }, Options(c.phase, c.passes), c.passes - 1);
    }
}
