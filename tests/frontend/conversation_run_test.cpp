// Conversations played through frame by frame: advancing by Shot and by Skip, holds, the
// exit handing the fight back, and pausing during holds and exits.
#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "frontend/conversation.h"
#include "frontend/conversation_fixture.h"
#include "frontend/conversation_lists.h"

namespace {

// The frames (counted from 1, the frame of StartConversation) on which each line is set up,
// by the engine's timing: a waiting line stays until Shot is pressed (on every multiple of
// pressEvery) and the next line comes on the frame after; an entrance line holding N frames
// hands over to the next line on its N-th frame after its own.
struct Span {
    int first, last;
};

std::vector<Span> ExpectedSpans(const std::vector<std::string>& tokens, int pressEvery, int hold) {
    std::vector<Span> spans;
    int frame = 1;
    for (const std::string& token : tokens) {
        if (token == "E") {
            spans.push_back({frame, frame});
            frame += hold;
            continue;
        }
        int press = (frame + pressEvery - 1) / pressEvery * pressEvery;
        spans.push_back({frame, press});
        frame = press + 1;
    }
    return spans;
}

TEST_F(ConversationTest, ShotEveryTenFramesWalksTheLinesAndTheExitHandsTheFightBack) {
    const ListCase& sheet = LineLists[0];  // conversation 0, character 0
    ASSERT_EQ(sheet.id, 0);
    ASSERT_EQ(sheet.character, 0);
    std::vector<std::string> tokens = SplitTokens(sheet.list);
    std::vector<Span> spans = ExpectedSpans(tokens, 10, 85);
    const ConversationScript* script = FindConversationScript(0, 0);

    BossPhase = 0;
    StageFrame = 57;
    StartConversation(0);
    const int exitLine = (int)tokens.size() - 1;
    for (int line = 0; line < exitLine; ++line) {
        SCOPED_TRACE("line " + std::to_string(line + 1) + " " + tokens[line]);
        const ConversationText* text = TextOfLine(*script, line);
        for (int frame = spans[line].first; frame <= spans[line].last; ++frame) {
            bool press = frame % 10 == 0;
            Frame(press);
            EXPECT_EQ(ConversationLine, line + 1 + (press ? 1 : 0)) << "frame " << frame;
            std::vector<std::string> texts = WhiteTexts();
            if (text && frame == spans[line].first) {
                ASSERT_FALSE(texts.empty()) << "frame " << frame;
                EXPECT_EQ(texts[0], text->Upper);
            } else if (!text) {
                EXPECT_TRUE(texts.empty()) << "frame " << frame;
            }
        }
        // The entrance holds without text until the next line comes by itself.
        if (tokens[line] == "E") {
            for (int frame = spans[line].first + 1; frame < spans[line + 1].first; ++frame) {
                Frame(frame % 10 == 0);
                EXPECT_TRUE(WhiteTexts().empty());
                EXPECT_EQ(ConversationLine, line + 1);
            }
        }
    }
    // The exit line sets the portraits sliding off; nothing changes for the script until the
    // frame in which one of them has left.
    int frame = spans[exitLine].first;
    Frame(frame % 10 == 0);
    EXPECT_EQ(Conversation.Speaker, 3);
    int frames = 0;
    while (ConversationLine != 0 && frames < 40) {
        EXPECT_EQ(BossPhase, 0);
        EXPECT_EQ(StageFrame, 57);
        Frame(++frame % 10 == 0);
        ++frames;
    }
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_LE(frames, 19);
    // Shot after the end does nothing.
    Frame(true);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(ConversationTest, ExitFromRestEndsNineteenFramesAfterItsLineInOneFrame) {
    // Conversation 1 shows only the player: from x 0 the portrait glides to 80 in 16
    // frames; the exit then moves it 15 a frame and it passes -200 on the 19th frame.
    StartConversation(1);
    BossPhase = 3;
    StageFrame = 200;
    Frames(19);  // frames 1..19: line 1 (frame 1 sets it up, 2..17 glide)
    EXPECT_EQ(Conversation.LeftPos[0], 80);
    EXPECT_EQ(Conversation.LeftPos[1], 348 - 16 * 4);
    Frame(true);  // frame 20: advance
    Frame();      // frame 21: the exit line
    EXPECT_EQ(Conversation.Speaker, 3);
    EXPECT_EQ(ConversationLine, 2);
    for (int k = 1; k <= 18; ++k) {
        Frame();
        EXPECT_EQ(ConversationLine, 2) << k;
        EXPECT_EQ(BossPhase, 3);
        EXPECT_EQ(StageFrame, 200);
    }
    Frame();
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 4);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(Conversation.LeftPos[0], 80 - 19 * 15);
}

TEST_F(ConversationTest, ABossOnlyConversationEndsWhenTheBossPortraitPasses584) {
    // Conversation 4 with Skip held: frame 1 line 1, frame 2 line 2 (the portrait glides
    // from 384 to 379), frame 3 the exit line (379 to 374); from frame 4 the portrait slides
    // 15 a frame and passes 584 on the 15th slide (374 + 225 = 599).
    StartConversation(4);
    Frames(3, false, true);
    EXPECT_EQ(Conversation.Speaker, 3);
    EXPECT_EQ(Conversation.RightPos[0], 374);
    Frames(14, false, true);
    EXPECT_NE(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 0);
    Frame(false, true);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 1);
}

TEST_F(ConversationTest, SkipHeldMakesEveryWaitingLineOneFrameButHoldsRunInFull) {
    // Conversation 0, character 2: two player lines, then the entrance holding 85 frames,
    // then eleven lines and the exit.
    PlayerCharacter = 2;
    StartConversation(0);
    const ConversationScript* script = FindConversationScript(0, 2);
    Frame(false, true);
    EXPECT_EQ(WhiteTexts()[0], TextOfLine(*script, 0)->Upper);
    Frame(false, true);
    EXPECT_EQ(WhiteTexts()[0], TextOfLine(*script, 1)->Upper);
    Frame(false, true);  // frame 3: the entrance
    EXPECT_EQ(ConversationLine, 3);
    EXPECT_EQ(Conversation.Wait, 85);
    for (int frame = 4; frame < 88; ++frame) {
        Frame(false, true);
        EXPECT_EQ(ConversationLine, 3) << frame;
        EXPECT_TRUE(WhiteTexts().empty()) << frame;
    }
    for (int line = 3; line < 14; ++line) {  // frames 88..98
        Frame(false, true);
        ASSERT_FALSE(WhiteTexts().empty()) << line;
        EXPECT_EQ(WhiteTexts()[0], TextOfLine(*script, line)->Upper) << line;
    }
    Frame(false, true);  // frame 99: the exit
    EXPECT_EQ(Conversation.Speaker, 3);
    int frames = 0;
    while (ConversationLine != 0 && frames < 40) {
        Frame(false, true);
        ++frames;
    }
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 1);
    // The boss was made once, by the entrance.
    int bosses = 0;
    for (const Enemy& e : Enemies) bosses += e.State == 1 && e.Kind == 10;
    EXPECT_EQ(bosses, 1);
}

TEST_F(ConversationTest, HoldingShotAdvancesOnlyOnThePressFrame) {
    StartConversation(1);
    Frame(true);
    EXPECT_EQ(ConversationLine, 2);  // pressed on line 1's first frame
    StartConversation(0);
    Frame(false);
    Frame(true);  // a fresh press
    EXPECT_EQ(ConversationLine, 2);
    Frames(100, true);  // held on: the hold ends by itself, then nothing more
    EXPECT_EQ(ConversationLine, 3);
}

TEST_F(ConversationTest, LineFramesCountsOnlyWhileALineWaitsInPlay) {
    StartConversation(1);
    Frame();
    EXPECT_EQ(Conversation.LineFrames, 1);
    Frames(4);
    EXPECT_EQ(Conversation.LineFrames, 5);
    PlayState = 1;
    Frames(10, true);
    EXPECT_EQ(Conversation.LineFrames, 5);
    EXPECT_EQ(ConversationLine, 1);
    PlayState = 0;
    Frame(false);
    Frame(true);
    EXPECT_EQ(ConversationLine, 2);
    EXPECT_EQ(Conversation.LineFrames, 0);
}

TEST_F(ConversationTest, PausingDuringAHoldStopsItButNotThePortraits) {
    // Conversation 0, character 0: line 1 puts the player on; Shot on frame 2 brings the
    // entrance on frame 3 with its 85-frame hold. The player's portrait glides from frame 2.
    StartConversation(0);
    Frame();
    Frame(true);
    Frame();  // frame 3
    ASSERT_EQ(ConversationLine, 2);
    ASSERT_EQ(Conversation.Wait, 85);
    Frames(3);  // frames 4..6
    EXPECT_EQ(Conversation.Wait, 82);
    EXPECT_EQ(Conversation.LeftPos[0], 25);

    PlayState = 1;
    for (int frame = 7; frame < 37; ++frame) {
        Frame(frame % 3 == 0, frame % 2 == 0);
        EXPECT_EQ(Conversation.Wait, 82) << frame;
        // The box is drawn, empty.
        EXPECT_EQ(DrawsOfImage(TalkBoxImage).size(), 3u);
        EXPECT_TRUE(WhiteTexts().empty());
    }
    // The player's portrait went on gliding to its place while paused.
    EXPECT_EQ(Conversation.LeftPos[0], 80);
    int bosses = 0;
    for (const Enemy& e : Enemies) bosses += e.State == 1;
    EXPECT_EQ(bosses, 1);

    PlayState = 0;
    // The hold resumes: 82 frames were left, so line 3 comes on the 82nd frame of play.
    Frames(81);
    EXPECT_EQ(ConversationLine, 2);
    Frame();
    EXPECT_EQ(ConversationLine, 3);
    EXPECT_EQ(Conversation.RightId[0], 0);
}

TEST_F(ConversationTest, PausingDuringTheExitStillEndsTheConversation) {
    StartConversation(1);
    Frames(19);
    Frame(true);
    Frame();  // the exit line
    PlayState = 2;
    BossPhase = 5;
    StageFrame = 9;
    Frames(18);
    EXPECT_EQ(ConversationLine, 2);
    Frame();
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 6);
    EXPECT_EQ(StageFrame, 0);
    // Resumed, the script finds its next phase; the conversation stays over.
    PlayState = 0;
    Frame(true);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 6);
}

TEST_F(ConversationTest, StartingSetsTheFirstLineAndResetsThePlaces) {
    Conversation.LeftFace[1] = 6;
    Conversation.TextColor = 2;
    Conversation.RightPos[2] = 77;
    BossTitleTimer = 100;
    BossTitleAlpha = 90;
    StartConversation(7);
    EXPECT_EQ(Conversation.Id, 7);
    EXPECT_EQ(ConversationLine, 1);
    EXPECT_EQ(Conversation.LineFrames, 0);
    EXPECT_EQ(Conversation.Wait, 0);
    EXPECT_EQ(Conversation.Speaker, 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Conversation.LeftId[k], -1);
        EXPECT_EQ(Conversation.RightId[k], -1);
    }
    EXPECT_EQ(Conversation.LeftFace[0], 0);
    EXPECT_EQ(Conversation.RightFace[0], 0);
    EXPECT_EQ(Conversation.LeftPos[0], 0);
    EXPECT_EQ(Conversation.LeftPos[1], 348);
    EXPECT_EQ(Conversation.LeftDrop, 999);
    EXPECT_EQ(Conversation.RightPos[0], 384);
    EXPECT_EQ(Conversation.RightPos[1], 408);
    EXPECT_EQ(Conversation.RightDrop, 999);
    EXPECT_EQ(Conversation.RightScale, 1.0);
    EXPECT_EQ(BossTitleTimer, 0);
    EXPECT_EQ(BossTitleAlpha, 0);
    // What the lines set first keeps its value.
    EXPECT_EQ(Conversation.LeftFace[1], 6);
    EXPECT_EQ(Conversation.TextColor, 2);
    EXPECT_EQ(Conversation.RightPos[2], 77);
}

TEST_F(ConversationTest, NothingRunsWithoutAConversation) {
    ConversationLine = 0;
    Frames(3, true, true);
    EXPECT_TRUE(fakekit::Draws().empty());
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 0);
}

TEST_F(ConversationTest, AnIdWithoutLinesShowsTheEmptyBoxAndNeverEnds) {
    for (int id : {17, 16, 19, 24, -3}) {
        StartConversation(id);
        for (int frame = 0; frame < 50; ++frame) {
            Frame(frame % 2 == 0);
            EXPECT_EQ(DrawsOfImage(TalkBoxImage).size(), 3u);
            EXPECT_TRUE(WhiteTexts().empty());
            EXPECT_TRUE(fakekit::DrawsOf("DrawImageRotatedF").size() == 3u);
        }
        EXPECT_EQ(ConversationLine, 26) << id;
        EXPECT_EQ(BossPhase, 0);
    }
}

TEST_F(ConversationTest, AFullEnemyPoolSkipsTheBossButNotTheHold) {
    for (Enemy& e : Enemies) e.State = 1;
    BossState.BossSlot = 3;
    BossState.BossAlpha = 200;
    StartConversation(7);
    Frame(true);   // line 1
    Frame();       // the entrance
    EXPECT_EQ(Conversation.Wait, 128);
    EXPECT_EQ(BossState.BossSlot, 3);
    EXPECT_EQ(BossState.BossAlpha, 200);
    Frames(127);
    EXPECT_EQ(ConversationLine, 2);
    Frame();
    EXPECT_EQ(ConversationLine, 3);
}

}  // namespace
