// What a conversation frame draws: portraits by speaker with their glides and dimming, the
// three-portrait modes, the boss name card, the text box and the outlined text rows.
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/game_state.h"
#include "frontend/conversation.h"
#include "frontend/conversation_fixture.h"
#include "frontend/frontend.h"

namespace {

// Portrait positions are kept in field coordinates and drawn offset by the field's top-left corner
// on screen.
constexpr double FieldX = 32, FieldY = 16;

// A conversation without lines (id 16) keeps whatever a test writes into the record, so
// each drawing rule can be looked at alone.
void StandStill(int speaker) {
    StartConversation(16);
    // Speaker 0 draws no portrait, 1 is the player, 2 the boss, 3 both leaving, and 4 nobody.
    Conversation.Speaker = speaker;
}

// Checks one rotated draw: the field point plus the field offset, the given scale in args[2],
// args[3] and turn both 0, and transparency on.
void ExpectAt(const fakekit::Draw& d, double fieldX, double fieldY, double scale) {
    EXPECT_EQ(d.args[0], fieldX + FieldX);
    EXPECT_EQ(d.args[1], fieldY + FieldY);
    EXPECT_DOUBLE_EQ(d.args[2], scale);
    EXPECT_EQ(d.args[3], 0.0);
    EXPECT_EQ(d.transparent, 1);
    EXPECT_EQ(d.turn, 0);
}

// Every rotated image draw except the text box, which goes through the same kit call.
std::vector<fakekit::Draw> PortraitDraws() {
    std::vector<fakekit::Draw> found;
    for (const fakekit::Draw& d : fakekit::DrawsOf("DrawImageRotatedF")) {
        if (d.image != TalkBoxImage) found.push_back(d);
    }
    return found;
}

TEST_F(ConversationTest, TheFirstFrameOfAConversationHasNoPortraitsAndBlackText) {
    StartConversation(0);
    Frame();
    EXPECT_TRUE(PortraitDraws().empty());
    std::vector<fakekit::Draw> texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 10u);  // two rows, five times each
    // Each row is drawn four times, offset one pixel diagonally in the outline colour, then once
    // in white at the centre. The second row is 20 lower.
    const int at[5][2] = {{56, 373}, {58, 375}, {56, 375}, {58, 373}, {57, 374}};
    for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 5; ++k) {
            const fakekit::Draw& d = texts[row * 5 + k];
            EXPECT_EQ(d.args[0], at[k][0]);
            EXPECT_EQ(d.args[1], at[k][1] + 20 * row);
            EXPECT_EQ(d.image, FontHandles[13]);
            EXPECT_EQ(d.edgeColour, 0u);
            EXPECT_EQ(d.colour, k < 4 ? ColorFromRgb(0, 0, 0) : ColorFromRgb(255, 255, 255));
        }
    }
}

TEST_F(ConversationTest, EachCharacterSpeaksInItsOwnOutlineAndTheBossInOlive) {
    // Character 0's outline is red, 1's blue and 2's green.
    const KitColor outlines[3] = {ColorFromRgb(170, 0, 0), ColorFromRgb(0, 0, 170),
                                  ColorFromRgb(0, 170, 0)};
    for (int character = 0; character < 3; ++character) {
        PlayerCharacter = character;
        StartConversation(1);
        Frame();  // the line's first frame, no speaker yet
        Frame();  // the player speaks
        std::vector<fakekit::Draw> texts = fakekit::DrawsOf("DrawStringWithFont");
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].colour, outlines[character]) << character;
    }
    PlayerCharacter = 0;
    StartConversation(4);  // the boss speaks first
    Frame();
    Frame();
    // A boss line is outlined in olive whatever the player's character.
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].colour, ColorFromRgb(128, 128, 0));
}

TEST_F(ConversationTest, ThreePortraitModeOutlinesThePlayerLinesByTextColor) {
    // Conversation 6, character 2: line 2 is the player's without putting the portrait on
    // again, so the mode written here stays.
    PlayerCharacter = 2;
    StartConversation(6);
    Frame(true);
    Frame();
    // LeftId[0] 3 puts the left side in three-portrait mode, where the player's outline comes from
    // TextColor instead of the character.
    Conversation.LeftId[0] = 3;
    Conversation.TextColor = 2;
    Frame();
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].colour, ColorFromRgb(0, 170, 0));
    Conversation.TextColor = 7;  // any other code is black
    Frame();
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].colour, ColorFromRgb(0, 0, 0));
}

TEST_F(ConversationTest, TheSpeakingSideIsBrightAndOnTopTheOtherDimmed) {
    PlayerCharacter = 1;
    // Speaker 1 is the player, so the boss is drawn first at tint 128 and the player lands on top
    // of it.
    StandStill(1);
    Conversation.LeftId[0] = 1;
    Conversation.LeftFace[0] = 5;
    Conversation.RightId[0] = 2;
    Conversation.RightFace[0] = 3;
    Frame();
    std::vector<fakekit::Draw> draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 2u);
    // The boss first, dimmed; then the player at the tint the boss left (254).
    EXPECT_EQ(draws[0].image, BossPortraitImages[2][3]);
    EXPECT_EQ(draws[0].tint[0], 128);
    EXPECT_EQ(draws[1].image, PlayerPortraitImages[1][5]);
    EXPECT_EQ(draws[1].tint[0], 254);
    // The draws use the positions from before this frame's glide. The player's X moves from 0 to 5
    // only in the record afterwards.
    ExpectAt(draws[0], 384, 408, 1.0);
    ExpectAt(draws[1], 0, 348, 1.0);

    // Switching to the boss swaps both the drawing order and the dimming.
    Conversation.Speaker = 2;
    Frame();
    draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].image, PlayerPortraitImages[1][5]);
    EXPECT_EQ(draws[0].tint[0], 128);
    EXPECT_EQ(draws[1].image, BossPortraitImages[2][3]);
    EXPECT_EQ(draws[1].tint[0], 254);
    int tint[3];
    fakekit::CurrentTint(tint);
    EXPECT_EQ(tint[0], 254);
}

// One frame of gliding: both sides' positions before and after, in field coordinates.
struct GlideCase {
    int speaker;
    double leftX, leftY, rightX, rightY;           // before
    double leftX2, leftY2, rightX2, rightY2;       // after one frame
};

TEST_F(ConversationTest, PortraitsGlideByTheSpeakerOfTheFrame) {
    // A side takes a fixed step while short of a threshold X, so it can pass it. Speaker 1 moves
    // the player (+5, -4) while X < 80 and the boss (+5, +4) while X < 344. Speaker 2 moves the
    // player (-5, +4) while X > 40 and the boss (-5, -4) while X > 304. Speaker 3 moves both out
    // 15 and down 12 every frame. Speaker 4 moves both out 5 and down 4 until -70 and 454.
    const GlideCase cases[] = {
        {1, 0, 348, 384, 408, 5, 344, 384, 408},     // player forward; boss already back
        {1, 79, 300, 300, 300, 84, 296, 305, 304},
        {1, 80, 300, 344, 300, 80, 300, 344, 300},   // both at rest
        {2, 80, 300, 384, 408, 75, 304, 379, 404},
        {2, 40, 300, 304, 300, 40, 300, 304, 300},
        {2, 41, 300, 305, 300, 36, 304, 300, 296},
        {3, 80, 300, 304, 300, 65, 312, 319, 312},   // the exit never stops
        {4, 0, 300, 384, 300, -5, 304, 389, 304},
        {4, -70, 300, 454, 300, -70, 300, 454, 300},
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.speaker);
        StandStill(c.speaker);
        Conversation.LeftId[0] = 0;
        Conversation.RightId[0] = 7;
        Conversation.LeftPos[0] = c.leftX;
        Conversation.LeftPos[1] = c.leftY;
        Conversation.RightPos[0] = c.rightX;
        Conversation.RightPos[1] = c.rightY;
        Frame();
        EXPECT_EQ(Conversation.LeftPos[0], c.leftX2);
        EXPECT_EQ(Conversation.LeftPos[1], c.leftY2);
        EXPECT_EQ(Conversation.RightPos[0], c.rightX2);
        EXPECT_EQ(Conversation.RightPos[1], c.rightY2);
    }
}

TEST_F(ConversationTest, NothingIsDrawnBeforeTheFirstSpeakerOrForAMissingSide) {
    StandStill(0);
    Conversation.LeftId[0] = 0;
    Conversation.RightId[0] = 0;
    Frame();
    EXPECT_TRUE(PortraitDraws().empty());
    // Speaker 0 neither draws nor glides, so the left X stays 0.
    EXPECT_EQ(Conversation.LeftPos[0], 0);
    StandStill(2);
    Conversation.RightId[0] = 1;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    EXPECT_EQ(PortraitDraws()[0].image, BossPortraitImages[1][0]);
}

TEST_F(ConversationTest, LargerBossPicturesAreShiftedByRow) {
    // Rows 4 and 5 are drawn 70 and 100 to the left, rows 6 and 7 50 and 100 higher. Every other
    // row is drawn at its place.
    const double shift[8][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {-70, 0}, {-100, 0}, {0, -50}, {0, -100}};
    for (int row = 0; row < 8; ++row) {
        StandStill(2);
        Conversation.RightId[0] = row;
        Conversation.RightPos[0] = 304;  // at rest: no glide
        Conversation.RightPos[1] = 300;
        Frame();
        std::vector<fakekit::Draw> draws = PortraitDraws();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].image, BossPortraitImages[row][0]);
        ExpectAt(draws[0], 304 + shift[row][0], 300 + shift[row][1], 1.0);
        EXPECT_EQ(Conversation.RightPos[0], 304) << "the shift is for drawing only";
    }
}

TEST_F(ConversationTest, CharacterTwoIsDrawnLarger) {
    PlayerCharacter = 2;
    StandStill(1);
    Conversation.LeftId[0] = 2;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    // PortraitScale multiplies by 1.15 for character 2, while characters 0 and 1 keep the scale
    // they are given.
    EXPECT_DOUBLE_EQ(PortraitDraws()[0].args[2], 1.15);
    EXPECT_DOUBLE_EQ(PortraitScale(2, 1.0), 1.15);
    EXPECT_EQ(PortraitScale(0, 0.6), 0.6);
    EXPECT_EQ(PortraitScale(1, 1.0), 1.0);
}

TEST_F(ConversationTest, WithNobodySpeakingThePlayerDropsOutOfSight) {
    StandStill(4);
    Conversation.LeftId[0] = 0;
    Conversation.LeftPos[0] = -70;
    Conversation.LeftPos[1] = 400;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    // With nobody speaking, the player keeps its X but is drawn 999 lower, below the field, and
    // dimmed.
    ExpectAt(PortraitDraws()[0], -70, 400 + 999, 1.0);
    EXPECT_EQ(PortraitDraws()[0].tint[0], 128);
}

TEST_F(ConversationTest, ThreePortraitsOnTheLeftStandBackToFront) {
    PlayerCharacter = 0;
    StandStill(1);
    Conversation.LeftId[0] = 3;
    Conversation.LeftId[1] = 1;
    Conversation.LeftId[2] = 2;
    Conversation.LeftFace[0] = 4;
    Conversation.LeftFace[1] = 6;
    Conversation.LeftFace[2] = 7;
    // Places 0..2 as (X, Y) pairs in LeftPos.
    const double pos[6] = {80, 400, 80, 408, 80, 408};
    for (int k = 0; k < 6; ++k) Conversation.LeftPos[k] = pos[k];
    // Drawn back to front, place 2 first. Place 2 is raised 200, place 1 raised 80, and place 0
    // moved down by LeftDrop. Each place's id picks the image row, so id 2 gets character 2's 1.15
    // scale.
    Conversation.LeftDrop = 20;
    Frame();
    std::vector<fakekit::Draw> draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].image, PlayerPortraitImages[2][7]);
    ExpectAt(draws[0], 80, 408 - 200, 1.15);
    EXPECT_EQ(draws[1].image, PlayerPortraitImages[1][6]);
    ExpectAt(draws[1], 80, 408 - 80, 1.0);
    EXPECT_EQ(draws[2].image, PlayerPortraitImages[0][4]);
    ExpectAt(draws[2], 80, 400 + 20, 1.0);
    // An empty place is neither drawn nor moved.
    Conversation.LeftId[2] = -1;
    Conversation.Speaker = 2;
    Frame();
    EXPECT_EQ(PortraitDraws().size(), 2u);
    EXPECT_EQ(Conversation.LeftPos[4], 80);
    EXPECT_EQ(Conversation.LeftPos[2], 75);
    EXPECT_EQ(Conversation.LeftPos[0], 75);
}

TEST_F(ConversationTest, ThreeCopiesOnTheRightShareOneScale) {
    StandStill(2);
    // Right id 8 selects the copies mode: three places drawn from boss row 7, with faces from
    // RightFace, all at RightScale. Place 2 is raised 280, place 1 raised 90, and place 0 moved by
    // RightDrop.
    Conversation.RightId[0] = 8;
    Conversation.RightId[1] = 7;
    Conversation.RightId[2] = 7;
    Conversation.RightFace[0] = 1;
    Conversation.RightFace[1] = 2;
    Conversation.RightFace[2] = 3;
    const double pos[6] = {304, 408, 304, 400, 304, 390};
    for (int k = 0; k < 6; ++k) Conversation.RightPos[k] = pos[k];
    Conversation.RightDrop = -100;
    Conversation.RightScale = 0.9;
    Frame();
    std::vector<fakekit::Draw> draws = PortraitDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].image, BossPortraitImages[7][3]);
    ExpectAt(draws[0], 304, 390 - 280, 0.9);
    EXPECT_EQ(draws[1].image, BossPortraitImages[7][2]);
    ExpectAt(draws[1], 304, 400 - 90, 0.9);
    EXPECT_EQ(draws[2].image, BossPortraitImages[7][1]);
    ExpectAt(draws[2], 304, 408 - 100, 0.9);
}

TEST_F(ConversationTest, WithNobodySpeakingOnlyTheCopiesRowKeepsItsSinglePortrait) {
    StandStill(4);
    // With nobody speaking, right id 7 keeps a single portrait, raised 100 by row 7's shift.
    Conversation.RightId[0] = 7;
    Conversation.RightPos[0] = 454;
    Conversation.RightPos[1] = 408;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    ExpectAt(PortraitDraws()[0], 454, 408 - 100, 1.0);
    // Another boss is drawn as the copies' place 0 then.
    Conversation.RightId[0] = 2;
    // Place 0 of the copies takes RightDrop and RightScale, so it lands at Y 418 with scale 0.5.
    Conversation.RightDrop = 10;
    Conversation.RightScale = 0.5;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    EXPECT_EQ(PortraitDraws()[0].image, BossPortraitImages[7][0]);
    ExpectAt(PortraitDraws()[0], 454, 408 + 10, 0.5);
}

TEST_F(ConversationTest, PortraitsShakeWithTheFieldButTheTextDoesNot) {
    StartConversation(1);
    Frame();
    // The shake moves portraits and the text box but not the text rows, so the centre white row
    // stays at (57, 374).
    Shake.OffsetX = 3;
    Shake.OffsetY = -2;
    Frame();
    ASSERT_EQ(PortraitDraws().size(), 1u);
    ExpectAt(PortraitDraws()[0], 0 + 3, 348 - 2, 1.0);
    // The box sits at field X 192 plus the field's 32 plus the shake's 3.
    EXPECT_EQ(DrawsOfImage(TalkBoxImage)[0].args[0], 192 + 32 + 3);
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[4].args[0], 57);
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[4].args[1], 374);
}

TEST_F(ConversationTest, TheTextBoxIsOneTranslucentAndTwoAdditiveLayers) {
    StartConversation(1);
    Frame();
    std::vector<fakekit::Draw> box = DrawsOfImage(TalkBoxImage);
    ASSERT_EQ(box.size(), 3u);
    // The first layer uses blend mode 1 at 128, the other two mode 2 at 255. Afterwards the kit is
    // back at mode 0 and 255.
    const int blend[3][2] = {{1, 128}, {2, 255}, {2, 255}};
    for (int k = 0; k < 3; ++k) {
        ExpectAt(box[k], 192, 376, 1.0);
        EXPECT_EQ(box[k].blendMode, blend[k][0]);
        EXPECT_EQ(box[k].blendParam, blend[k][1]);
    }
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
}

TEST_F(ConversationTest, TheNameCardStaysHiddenOnItsLineAndFadesInAfterIt) {
    // Conversation 0, character 1: line 5 starts the card.
    PlayerCharacter = 1;
    Stage = 2;
    StartConversation(0);
    Frame(true);  // line 1
    Frame();      // the entrance holds 85 frames
    Frames(84);
    Frame(true);  // line 3 comes by itself; advanced at once
    Frame();
    Frame(true);  // line 4
    ASSERT_EQ(ConversationLine, 5);
    // On the card's own line, each frame's set-up holds the timer at 400 and the alpha at 0, so
    // any card draw has a blend parameter of 0.
    for (int k = 0; k < 10; ++k) {
        Frame();
        EXPECT_EQ(BossTitleTimer, 400);
        EXPECT_EQ(BossTitleAlpha, 0);
        for (const fakekit::Draw& d : DrawsOfImage(BossNameImages[2])) EXPECT_EQ(d.blendParam, 0);
    }
    Frame(true);  // advanced (this frame's set-up still reset the card)
    std::vector<int> drawn;
    for (int k = 0; k < 20; ++k) {
        Frame();
        std::vector<fakekit::Draw> card = DrawsOfImage(BossNameImages[2]);
        ASSERT_EQ(card.size(), 1u);
        // The card is drawn at field (320, 352) with blend mode 1 and the current alpha as its
        // parameter.
        ExpectAt(card[0], 320, 352, 1.0);
        EXPECT_EQ(card[0].blendMode, 1);
        drawn.push_back(card[0].blendParam);
    }
    // From the next line's first frame: drawn at 0, then 15 a frame up to 255 in 17 steps.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(drawn[k], k < 17 ? 15 * k : 255) << k;
}

TEST_F(ConversationTest, TheNameCardHoldsThenFadesOverItsLastSixtyFrames) {
    StandStill(2);
    BossTitleTimer = 400;
    BossTitleAlpha = 0;
    std::vector<int> alpha;
    // Each frame counts the timer down by one. Alpha climbs 15 a frame to 255, holds, and drops 5
    // a frame over the last sixty frames.
    for (int k = 0; k < 400; ++k) {
        Frame();
        alpha.push_back(BossTitleAlpha);
    }
    EXPECT_EQ(alpha[16], 255);   // after 17 frames
    EXPECT_EQ(alpha[160], 255);  // timer 240 was the last rise
    EXPECT_EQ(alpha[339], 255);  // timer 61: still held
    EXPECT_EQ(alpha[340], 250);  // timer 60: fading
    EXPECT_EQ(alpha[399], 255 - 60 * 5);
    EXPECT_EQ(BossTitleTimer, 0);
    Frame();
    EXPECT_TRUE(DrawsOfImage(BossNameImages[0]).empty());
}

TEST_F(ConversationTest, TheNameCardVanishesWhenTheConversationEnds) {
    StartConversation(1);
    Frames(19);
    Frame(true);
    Frame();  // the exit line
    // A card set during the exit line is not drawn. Once ConversationLine is back to 0, the next
    // frame draws nothing at all.
    BossTitleTimer = 300;
    BossTitleAlpha = 255;
    Frames(18);
    EXPECT_TRUE(DrawsOfImage(BossNameImages[0]).empty()) << "no card during the exit";
    Frame();
    ASSERT_EQ(ConversationLine, 0);
    Frame();
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(ConversationTest, DropsRunDuringHoldsOnly) {
    StandStill(2);
    // The drops move only while Wait counts down. In 40 frames the right drop goes from -100 to
    // 100, 5 a frame, and the scale reaches 0.8, while the left drop stays 999. Five more frames
    // leave the right drop at 100.
    Conversation.Wait = 41;
    Conversation.RightId[0] = 8;
    Conversation.RightDrop = -100;
    Conversation.LeftDrop = 999;
    Frames(40);
    EXPECT_EQ(Conversation.Wait, 1);
    EXPECT_EQ(Conversation.RightDrop, 100);
    EXPECT_NEAR(Conversation.RightScale, 0.8, 1e-9);
    EXPECT_EQ(Conversation.LeftDrop, 999);
    Frames(5);
    EXPECT_EQ(Conversation.RightDrop, 100);

    StandStill(4);
    Conversation.Wait = 100;
    Conversation.LeftDrop = 0;
    // While PlayState is 1 the left drop does not move. After 30 frames at PlayState 0 it has
    // reached 100, and the right drop stays 999.
    PlayState = 1;
    Frames(10);
    EXPECT_EQ(Conversation.LeftDrop, 0);
    PlayState = 0;
    Frames(30);
    EXPECT_EQ(Conversation.LeftDrop, 100);
    EXPECT_EQ(Conversation.RightDrop, 999);
}

TEST_F(ConversationTest, TheNewSpeakerTakesEffectTheFrameAfterItsLine) {
    // Conversation 4: line 1 is the boss's; its first frame still draws no portrait and
    // black text, the second the boss at its place and olive text.
    StartConversation(4);
    Frame();
    EXPECT_TRUE(PortraitDraws().empty());
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].colour, ColorFromRgb(0, 0, 0));
    Frame(true);
    EXPECT_EQ(PortraitDraws().size(), 1u);
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].colour, ColorFromRgb(128, 128, 0));
}

}  // namespace
