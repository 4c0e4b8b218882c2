// Every story conversation played through the engine with Skip held, line by line against
// the game's line lists: who speaks, with which expression, on how many rows, which
// portrait comes on, the name card, the boss theme, the entrance and the exit.
#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "frontend/conversation_fixture.h"
#include "frontend/conversation_lists.h"

namespace {

// What an entrance line must leave behind. Kind should be 10 plus bossIndex, with the given
// pattern and position. The first realArgs RealArg values come from realArg, and the rest stay at
// the -1 the test seeds. hold is the Conversation.Wait the entrance sets.
struct EntranceWant {
    int id, bossIndex, pattern;
    double x, y;
    double realArg[4];
    int realArgs;
    int hold;
};

// Only conversations 0, 2, 7, 12 and 13 have an E token in their line lists. These are the only
// ids with an entry here.
const EntranceWant Entrances[] = {
    {0, 0, 14, 172, -40, {192, 80}, 2, 85},
    {2, 1, 36, 172, -40, {192, 80}, 2, 64},
    {7, 4, 73, 192, 488, {0, 100, 160, 40}, 4, 128},
    {12, 6, 14, 192, -30, {192, 120}, 2, 128},
    {13, 7, 14, 192, -30, {192, 80}, 2, 128},
};

// Linear search by conversation id. A nullptr result also tells the end-of-conversation boss count
// to expect no boss.
const EntranceWant* EntranceOf(int id) {
    for (const EntranceWant& e : Entrances) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// The RightId expected once a boss portrait comes on, indexed by conversation id. It is -1 for ids
// 1, 3 and 6, whose line lists have no boss line.
const int BossRows[16] = {0, -1, 1, -1, 2, 3, -1, 4, 4, 5, 5, 5, 6, 7, 7, 7};

TEST_F(ConversationTest, EveryConversationPlaysItsLineListWithSkipHeld) {
    for (const ListCase& sheet : LineLists) {
        SCOPED_TRACE("conversation " + std::to_string(sheet.id) + " character " +
                     std::to_string(sheet.character));
        // TEST_F runs SetUp only once for the whole test, so it is called again to give each sheet
        // a fresh world and fresh draw and sound logs.
        SetUp();  // a fresh world for each conversation
        PlayerCharacter = sheet.character;
        Stage = 3;
        BossPhase = 2;
        StageFrame = 40;
        // Leftovers in the slot the boss will take: an entrance writes only its own fields.
        Enemies[0].IntArg[0] = 7;
        // Seeding IntArg[0] with 7 and every RealArg with -1 lets the entrance checks tell the
        // fields it writes from those it leaves alone.
        for (double& arg : Enemies[0].RealArg) arg = -1;
        StartConversation(sheet.id);
        std::vector<std::string> tokens = SplitTokens(sheet.list);
        const ConversationScript* script = FindConversationScript(sheet.id, sheet.character);
        ASSERT_NE(script, nullptr);

        // The portrait ids expected so far. Only tokens with ^ change them, and they are checked
        // after every line, entrances and exit included.
        int leftId = -1, rightId = -1;
        for (size_t i = 0; i < tokens.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + " " + tokens[i]);
            ExpectedLine want = ParseToken(tokens[i]);
            int speakerBefore = Conversation.Speaker;
            int timerBefore = BossTitleTimer;
            int bgmBefore = CurrentBgm;
            int startsBefore = MusicStarts();
            // Skip is held, so a waiting line is shown and passed in this one frame. An entrance
            // line still keeps its full hold.
            Frame(false, true);

            std::vector<std::string> texts = WhiteTexts();
            switch (want.kind) {
                case TalkKind::Player:
                case TalkKind::Boss: {
                    bool player = want.kind == TalkKind::Player;
                    EXPECT_EQ(Conversation.Speaker, player ? 1 : 2);
                    EXPECT_EQ(player ? Conversation.LeftFace[0] : Conversation.RightFace[0],
                              want.face);
                    if (want.portraitOn) {
                        if (player) leftId = sheet.character;
                        else rightId = BossRows[sheet.id];
                    }
                    // The row count is asserted before texts is indexed, so a missing row stops
                    // this line instead of reading past the vector.
                    ASSERT_EQ((int)texts.size(), want.rows);
                    const ConversationText* text = TextOfLine(*script, (int)i);
                    EXPECT_EQ(texts[0], text->Upper);
                    if (want.rows == 2) {
                        EXPECT_EQ(texts[1], text->Lower);
                    }
                    // With Skip held the line has already moved on within the frame. For the first
                    // token (i is 0), ConversationLine reads 2.
                    EXPECT_EQ(ConversationLine, (int)i + 2);
                    break;
                }
                case TalkKind::Entrance: {
                    const EntranceWant* entrance = EntranceOf(sheet.id);
                    ASSERT_NE(entrance, nullptr);
                    EXPECT_EQ(Conversation.Speaker, speakerBefore);
                    EXPECT_TRUE(texts.empty());
                    EXPECT_EQ(Conversation.Wait, entrance->hold);
                    const Enemy* boss = BossEnemy();
                    ASSERT_NE(boss, nullptr);
                    EXPECT_EQ(boss->State, 1);
                    EXPECT_EQ(boss->Kind, 10 + entrance->bossIndex);
                    EXPECT_EQ(boss->Pattern, entrance->pattern);
                    EXPECT_EQ(boss->X, entrance->x);
                    EXPECT_EQ(boss->Y, entrance->y);
                    // All 12 RealArg slots are checked. Conversation 7 writes four values {0, 100,
                    // 160, 40}, so slots 4 to 11 must still hold -1.
                    for (int k = 0; k < 12; ++k) {
                        EXPECT_EQ(boss->RealArg[k], k < entrance->realArgs ? entrance->realArg[k] : -1);
                    }
                    // Only conversation 2's entrance sets IntArg[0], to 0; the others leave the
                    // seeded 7. Only conversation 7's sets BossAlpha to 0.
                    EXPECT_EQ(boss->IntArg[0], sheet.id == 2 ? 0 : 7);
                    EXPECT_EQ(BossState.BossAlpha, sheet.id == 7 ? 0 : 255);
                    // The hold runs in full, then the next line comes by itself.
                    Frames(entrance->hold - 1, false, true);
                    EXPECT_EQ(ConversationLine, (int)i + 1);
                    EXPECT_TRUE(WhiteTexts().empty());
                    break;
                }
                case TalkKind::Exit:
                    EXPECT_EQ(Conversation.Speaker, 3);
                    EXPECT_TRUE(texts.empty());
                    break;
            }
            EXPECT_EQ(Conversation.LeftId[0], leftId);
            EXPECT_EQ(Conversation.RightId[0], rightId);
            // A name card restarts the timer at 400 with alpha 0. Any other line counts it down by
            // one per frame to a floor of 0. Entrance lines are left out because their hold runs
            // many frames.
            if (want.card) {
                EXPECT_EQ(BossTitleTimer, 400);
                EXPECT_EQ(BossTitleAlpha, 0);
            } else if (want.kind != TalkKind::Entrance) {
                EXPECT_EQ(BossTitleTimer, timerBefore > 0 ? timerBefore - 1 : 0);
            }
            // MusicStarts counts every Play call on channel 3 since SetUp. Comparing it with the
            // count before this frame shows whether exactly one theme started here.
            if (want.music != NoMusic) {
                EXPECT_EQ(CurrentBgm, want.music);
                EXPECT_EQ(MusicStarts(), startsBefore + 1);
            } else {
                EXPECT_EQ(CurrentBgm, bgmBefore);
                EXPECT_EQ(MusicStarts(), startsBefore);
            }
        }
        // Only the entrances make bosses.
        int bosses = 0;
        // A boss slot has State 1, so with nothing else running the sum equals the number of
        // bosses made.
        for (const Enemy& e : Enemies) bosses += e.State;
        EXPECT_EQ(bosses, EntranceOf(sheet.id) ? 1 : 0);

        int frames = 0;
        // The loop is capped at 60 frames so a conversation that never ends fails the test instead
        // of hanging. Until the end, BossPhase must stay at 2.
        while (ConversationLine != 0 && frames < 60) {
            EXPECT_EQ(BossPhase, 2);
            Frame(false, true);
            ++frames;
        }
        EXPECT_EQ(ConversationLine, 0);
        EXPECT_EQ(BossPhase, 3);
        EXPECT_EQ(StageFrame, 0);
        // Both sides slide 15 a frame; from the farthest resting places it takes 19 frames.
        EXPECT_LE(frames, 19);
        // Every story conversation shows a portrait before it exits.
        EXPECT_TRUE(leftId != -1 || rightId != -1);
    }
}

}  // namespace
