// The Stage 4 boss's air-bubble warnings: two lines that stay until the player is inside a
// live bubble, then end at once without touching the fight's phase.
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "frontend/conversation.h"
#include "frontend/conversation_fixture.h"

namespace {

class AirWarningTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        Player.X = 100;
        Player.Y = 300;
        BossPhase = 5;
        StageFrame = 400;
        // A bubble away from the player.
        Zones[0].State = 1;
        Zones[0].X = 300;
        Zones[0].Y = 100;
        Zones[0].Radius = 40;
    }
    static void EnterBubble() {
        Player.X = 290;
        Player.Y = 110;
    }
};

TEST_F(AirWarningTest, LineTwoStaysUntilThePlayerIsInABubble) {
    for (int warning = 0; warning < 4; ++warning) {
        SCOPED_TRACE(warning);
        SetUp();
        StartConversation(20 + warning);
        const ConversationText* texts = AirWarningTexts[warning];
        Frame();
        ASSERT_EQ(WhiteTexts().size(), 2u);
        EXPECT_EQ(WhiteTexts()[0], texts[0].Upper);
        EXPECT_EQ(WhiteTexts()[1], texts[0].Lower);
        EXPECT_EQ(Conversation.Speaker, 2);
        Frame(true);  // to line 2
        Frame();
        EXPECT_EQ(WhiteTexts()[0], texts[1].Upper);
        // Advancing only repeats line 2, with Shot or with Skip held.
        for (int frame = 0; frame < 60; ++frame) {
            Frame(frame % 4 == 0, frame >= 30);
            ASSERT_EQ(WhiteTexts().size(), 2u) << frame;
            EXPECT_EQ(WhiteTexts()[0], texts[1].Upper) << frame;
            EXPECT_EQ(WhiteTexts()[1], texts[1].Lower) << frame;
            EXPECT_GE(ConversationLine, 2);
            EXPECT_LE(ConversationLine, 3);
        }
        // No portraits on either side.
        for (const fakekit::Draw& d : fakekit::DrawsOf("DrawImageRotatedF")) {
            EXPECT_EQ(d.image, TalkBoxImage);
        }
        // In a bubble, Skip still held: the warning ends this frame, its text still drawn,
        // and stays ended.
        EnterBubble();
        Frame(false, true);
        EXPECT_EQ(WhiteTexts().size(), 2u);
        EXPECT_EQ(ConversationLine, 0);
        EXPECT_EQ(Conversation.Speaker, 3);
        EXPECT_EQ(BossPhase, 5);
        EXPECT_EQ(StageFrame, 400);
        Frame(true, true);
        EXPECT_EQ(ConversationLine, 0);
        EXPECT_TRUE(fakekit::Draws().empty());
    }
}

TEST_F(AirWarningTest, EnteringABubbleDuringLineOneEndsItWithoutLineTwo) {
    StartConversation(21);
    Frame();
    Frame();
    EnterBubble();
    Frame(true);
    EXPECT_EQ(WhiteTexts()[0], AirWarningTexts[1][0].Upper);
    EXPECT_EQ(ConversationLine, 0);
    Frames(5, true);
    EXPECT_TRUE(WhiteTexts().empty());
    EXPECT_EQ(BossPhase, 5);
}

TEST_F(AirWarningTest, AClosedBubbleDoesNotCount) {
    StartConversation(22);
    EnterBubble();
    Zones[0].State = 0;
    Frames(10, true);
    EXPECT_NE(ConversationLine, 0);
    Zones[0].State = 1;
    Frame();
    EXPECT_EQ(ConversationLine, 0);
}

TEST_F(AirWarningTest, TheSameForEveryCharacter) {
    for (int character = 0; character < 3; ++character) {
        SetUp();
        PlayerCharacter = character;
        StartConversation(23);
        Frame();
        EXPECT_EQ(WhiteTexts()[0], AirWarningTexts[3][0].Upper);
    }
}

}  // namespace
