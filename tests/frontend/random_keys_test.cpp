// The whole game from the title under a player who presses keys at random: every mode
// unlocked, so the dice reach the title's every item, the rank and selection screens, the
// practice and opponent lists, play, the pause and end menus and back. Under the sanitizer
// build this walks the screens through orders no scripted test takes; here it checks the
// game only ever asks to quit from the title and never leaves the states it has.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "frontend/frontend.h"
#include "menu_fixture.h"
#include "support/dice.h"

namespace {

using namespace menutest;

constexpr int Skip = KeyLeftControl, Slow = KeyLeftShift;

bool KnownGameState(int state) {
    return (state >= 10 && state <= 17) || (state >= 99 && state <= 102);
}

class RandomKeysTest : public MenuTest {};

TEST_F(RandomKeysTest, NoOrderOfKeysLeavesTheGameStatesOrQuitsOutsideTheTitle) {
    // Keys tapped or held for a while, one change every few passes; Shot the most often so
    // the dice get past the screens, Pause the least so play runs for a while.
    struct Choice {
        int key;
        int weight;
    } const choices[] = {{Up, 6}, {Down, 8}, {Left, 5}, {Right, 5}, {Shot, 14},
                         {Bomb, 4}, {Slow, 2}, {Skip, 2}, {Pause, 1}};
    int totalWeight = 0;
    for (const Choice& c : choices) totalWeight += c.weight;

    testsupport::Dice dice{12345};
    bool seen[103] = {};
    bool stagePlayed[8] = {};  // a frame of play ran in the stage
    bool rankPlayed[6] = {};
    bool omniverseCard = false;  // an Omniverse opponent's card began
    bool extraGate = false;      // the Extra road's gate guardians came
    // Episodes from a fresh start on the title with every mode unlocked, each with the cursor
    // on the next item, so every item is confirmed at least once, and the practice list's on
    // the next stage; an episode ends when the title's last item quits. The dice rarely keep
    // the practice list on Stages 1 and 4, so the last two episodes go there by Shot taps
    // alone (Practice Start, Normal, the first character and weapon, the list's row for the
    // stage) before they roll.
    constexpr int TappedStages[] = {1, 4};
    constexpr int DiceEpisodes = 40, Episodes = DiceEpisodes + static_cast<int>(std::size(TappedStages));
    for (int episode = 0; episode < Episodes; ++episode) {
        SetUp();
        for (auto& rank : ClearFlags)
            for (auto& character : rank)
                for (auto& weapon : character)
                    for (int& stage : weapon) stage = 2;
        GoToTitle();
        TitleCursor = episode % 8;
        StageCursor = episode % 6;
        Pass();  // every key up, so the Shot below is a new press
        if (episode >= DiceEpisodes) {
            const int stage = TappedStages[episode - DiceEpisodes];
            TitleCursor = 3;  // Practice Start
            StageCursor = stage;
            for (int tap = 0; tap < 400 && GameState != 100; ++tap) {
                Pass({Shot});
                Pass();
            }
            ASSERT_EQ(GameState, 100);
            ASSERT_EQ(Stage, stage);
        }
        int held = Shot, passesLeft = 2;
        for (int pass = 0; pass < 3000; ++pass) {
            if (passesLeft-- <= 0) {
                held = -1;
                if (dice.Roll(3) != 0) {  // a third of the time nothing is down
                    int r = dice.Roll(totalWeight);
                    for (const Choice& c : choices) {
                        if (r < c.weight) {
                            held = c.key;
                            break;
                        }
                        r -= c.weight;
                    }
                }
                passesLeft = held == Shot ? dice.Roll(60) : dice.Roll(6);
            }
            int stateBefore = GameState;
            int result = held < 0 ? Pass() : Pass({held});
            SCOPED_TRACE(testing::Message() << "episode " << episode << " pass " << pass);
            ASSERT_TRUE(KnownGameState(GameState)) << GameState;
            seen[GameState] = true;
            if (GameState == 100 && PlayState == 0 && InRange(Stage, 8) && InRange(Rank, 6)) {
                stagePlayed[Stage] = true;
                rankPlayed[Rank] = true;
                if (Stage == 7 && BossState.PhaseKind == 2) omniverseCard = true;
                if (Stage == 6 && StagePart == 0) {
                    for (const Enemy& e : Enemies) extraGate = extraGate || (e.State == 1 && e.Pattern == 118);
                }
            }
            if (result == -1) {
                ASSERT_EQ(stateBefore, 10);  // only the title quits
                break;
            }
        }
    }
    // The dice reached play and every screen that leads to it.
    for (int state : {10, 11, 12, 13, 17, 99, 100}) EXPECT_TRUE(seen[state]) << state;
    // Stages 0 to 5 were played, and the Ranks of the Extra stage and the Omniverse battle too.
    EXPECT_TRUE(stagePlayed[0]);
    EXPECT_TRUE(stagePlayed[1]);
    EXPECT_TRUE(stagePlayed[2]);
    EXPECT_TRUE(stagePlayed[3]);
    EXPECT_TRUE(stagePlayed[4]);
    EXPECT_TRUE(stagePlayed[5]);
    EXPECT_TRUE(rankPlayed[4]);
    EXPECT_TRUE(rankPlayed[5]);
    EXPECT_TRUE(omniverseCard);
    EXPECT_TRUE(stagePlayed[6]);
    EXPECT_TRUE(extraGate);
}

TEST_F(RandomKeysTest, AStageOnePracticeChosenFromTheTitlePlaysThroughUnderTheDice) {
    // A player with Stages 0 and 1 cleared at Normal and Matchless on chooses Practice
    // Start, Normal, the first character and weapon and the second stage of the list; from
    // then on the dice press every key but Pause until the practice ends, and every key
    // afterwards, through the end menu and on.
    ClearFlags[1][0][0][0] = 2;
    ClearFlags[1][0][0][1] = 2;
    Config[0] = 1;
    GoToTitle();
    auto tap = [this](int key) {
        Pass({key});
        Pass();
    };
    tap(Down);  // Practice Start
    Pass({Shot});
    Passes(20);
    Pass({Shot});  // Normal
    Passes(40);
    ASSERT_EQ(GameState, 12);
    tap(Shot);  // the first character
    tap(Shot);  // the first weapon
    tap(Down);  // Stage 1
    Pass({Shot});
    Passes(19);
    Pass();
    ASSERT_EQ(GameState, 99);
    ASSERT_EQ(Stage, 1);
    ASSERT_EQ(PracticeMode, 1);

    const int playKeys[] = {Up, Down, Left, Right, Shot, Shot, Shot, Bomb, KeyLeftShift, KeyLeftControl};
    const int allKeys[] = {Up, Down, Left, Right, Shot, Bomb, KeyLeftShift, KeyLeftControl, Pause};
    testsupport::Dice dice{2024};
    bool partSeen[4] = {}, phaseSeen[8] = {};
    int held = -1, passesLeft = 0, afterEnd = 0, pass = 0;
    bool ended = false;
    for (; pass < 40000 && afterEnd < 3000; ++pass) {
        if (passesLeft-- <= 0) {
            held = -1;
            if (dice.Roll(4) != 0) {
                held = ended ? allKeys[dice.Roll(static_cast<int>(std::size(allKeys)))]
                             : playKeys[dice.Roll(static_cast<int>(std::size(playKeys)))];
            }
            passesLeft = dice.Roll(held == Shot ? 90 : 20);
        }
        int result = held < 0 ? Pass() : Pass({held});
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        ASSERT_TRUE(KnownGameState(GameState)) << GameState;
        if (result == -1) break;
        if (!ended && GameState == 100 && Stage == 1) {
            if (StagePart >= 0 && StagePart < 4) partSeen[StagePart] = true;
            if (StagePart == 3 && BossPhase >= 0 && BossPhase < 8) phaseSeen[BossPhase] = true;
            for (const Bullet& b : Bullets) {
                if (b.State != 0) {
                    ASSERT_TRUE(std::isfinite(b.X) && std::isfinite(b.Y));
                }
            }
            for (const Enemy& e : Enemies) {
                if (e.State != 0) {
                    ASSERT_TRUE(std::isfinite(e.X) && std::isfinite(e.Y));
                }
            }
        }
        // The practice ends with its own menu once the stage is cleared.
        if (!ended && PlayState == 4) ended = true;
        if (ended) ++afterEnd;
    }
    EXPECT_TRUE(ended) << "after " << pass << " passes";
    for (int part = 0; part < 4; ++part) EXPECT_TRUE(partSeen[part]) << "part " << part;
    for (int phase = 0; phase < 8; ++phase) EXPECT_TRUE(phaseSeen[phase]) << "boss phase " << phase;
}

}  // namespace
