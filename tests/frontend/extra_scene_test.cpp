// The scene in the middle of the Extra boss's fight: the three figures, the stacked
// portraits, the companions' pictures and portraits, the item shower, and the slots it leaves
// for the last card.
#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/items.h"
#include "core/random.h"
#include "frontend/conversation_fixture.h"

namespace {

// Fixture that opens conversation 14 at stage 6, part 3, boss phase 21, and drives it frame by
// frame with Skip held.
class ExtraScene : public ConversationTest {
protected:
    // The character, stage, part and boss phase are set before StartConversation(14), so the scene
    // starts from that state.
    void Begin(int character) {
        PlayerCharacter = character;
        Stage = 6;
        StagePart = 3;
        BossPhase = 21;
        StartConversation(14);
    }
    // Frames with Skip held until the line is reached; the frames it took.
    int SkipTo(int line) {
        int frames = 0;
        // Stops when the line is reached, when ConversationLine falls back to 0 at the end of the
        // scene, or after 2000 frames, so a stuck scene ends the loop instead of hanging it.
        while (ConversationLine != 0 && ConversationLine < line && frames < 2000) {
            Frame(false, true);
            ++frames;
        }
        return frames;
    }
};

}  // namespace

TEST_F(ExtraScene, ThreeFiguresFlyInWithTheirCharactersAndSlots) {
    for (int c = 0; c < 3; ++c) {
        // ResetWorld followed by SetUp gives each character a fresh world and conversation.
        ResetWorld();
        SetUp();
        Begin(c);
        SkipTo(5);
        Frame(false, true);  // line 5's first frame
        // PatternArgInt keeps the enemy slots of the three figures: index 3 the right one, 4 the
        // left one, 2 the centre one.
        const int right = PatternArgInt[3], left = PatternArgInt[4], centre = PatternArgInt[2];
        ASSERT_TRUE(EnemyAt(right) && EnemyAt(left) && EnemyAt(centre)) << c;
        // Each figure starts at y -30 and flies to (tx, ty). The side figures show the other two
        // characters. For c = 2, the right figure shows 0 and the left figure shows 1.
        const struct {
            int slot;
            double x, tx, ty;
            int who;
        } want[3] = {{right, 232, 272, 50, (c + 1) % 3},
                     {left, 152, 112, 50, (c + 2) % 3},
                     {centre, 192, 192, 30, c}};
        for (const auto& w : want) {
            const Enemy& e = Enemies[w.slot];
            EXPECT_EQ(e.Kind, 17);
            EXPECT_EQ(e.Pattern, 14);
            EXPECT_DOUBLE_EQ(e.X, w.x);
            EXPECT_DOUBLE_EQ(e.Y, -30);
            EXPECT_DOUBLE_EQ(e.RealArg[0], w.tx);
            EXPECT_DOUBLE_EQ(e.RealArg[1], w.ty);
            EXPECT_EQ(e.IntArg[0], w.who) << c;
            EXPECT_EQ(e.Hp, 9999999);
            EXPECT_EQ(e.HpMax, 9999999);
        }
        EXPECT_EQ(BossState.BossSlot, centre);
        // The right figure takes the lowest slot and the centre figure the highest.
        EXPECT_LT(right, left);
        EXPECT_LT(left, centre);
        Frames(126, false, true);
        EXPECT_EQ(ConversationLine, 5);
    }
}

TEST_F(ExtraScene, BossPortraitDropsAndShrinksThenTheCopiesStack) {
    Begin(0);
    SkipTo(8);
    Frame(false, true);
    EXPECT_EQ(Conversation.RightId[0], 8);
    EXPECT_DOUBLE_EQ(Conversation.RightDrop, -100);
    // RightDrop goes from -100 to 100 over 40 frames, an average of 5 per frame.
    Frames(40, false, true);
    EXPECT_DOUBLE_EQ(Conversation.RightDrop, 100);
    EXPECT_NEAR(Conversation.RightScale, 0.8, 1e-9);
    SkipTo(13);
    EXPECT_EQ(Conversation.RightId[1], 7);
    EXPECT_EQ(Conversation.RightId[2], 7);
    EXPECT_EQ(Conversation.RightFace[2], 0);
}

TEST_F(ExtraScene, CompanionsFlyUpAndTakeTheirPlacesOnTheLeft) {
    Begin(1);
    SkipTo(16);
    Frame(false, true);
    EXPECT_EQ(Conversation.LeftId[0], 3);
    EXPECT_EQ(Conversation.TextColor, 2);
    SkipTo(17);
    Frame(false, true);
    // Each companion picture starts at its figure's x (232 or 152) at y 478 and flies up to x 272
    // or 112 at y 224.
    const int want[2][4] = {{232, 272, 112, 2}, {152, 112, 0, 0}};
    for (int k = 0; k < 2; ++k) {
        Bullet* b = BulletAt(PatternArgInt[k]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Kind, 32);
        EXPECT_EQ(b->Pattern, 189);
        EXPECT_EQ(b->CancelProof, 1);
        EXPECT_EQ(b->NoCollision, 1);
        EXPECT_EQ(b->IntArg[1], 0);
        EXPECT_DOUBLE_EQ(b->X, want[k][0]);
        EXPECT_DOUBLE_EQ(b->Y, 478);
        EXPECT_DOUBLE_EQ(b->RealArg[0], want[k][1]);
        EXPECT_DOUBLE_EQ(b->RealArg[1], 224);
    }
    EXPECT_EQ(Bullets[PatternArgInt[0]].IntArg[0], 2);
    EXPECT_EQ(Bullets[PatternArgInt[1]].IntArg[0], 0);
    SkipTo(22);
    EXPECT_EQ(Conversation.LeftId[1], 2);
    EXPECT_EQ(Conversation.LeftId[2], 0);
    EXPECT_DOUBLE_EQ(Conversation.LeftDrop, 100);
}

TEST_F(ExtraScene, ItemShowerThrowsTwoRingsAndOneMoreFromEachPicture) {
    Begin(2);
    SkipTo(25);
    for (int k = 0; k < 2; ++k) {
        // Items of kinds up to 2 come from the first picture and appear at x 384. Putting that
        // picture at x 400 shows it is held inside, while the second keeps its own x of 100.
        Bullets[PatternArgInt[k]].X = k == 0 ? 400 : 100;  // the first beyond the right edge
        Bullets[PatternArgInt[k]].Y = 224;
    }
    int draws = RandomIndex;
    Frame(false, true);
    // This frame takes exactly four random draws.
    EXPECT_EQ(RandomIndex, draws + 4);
    int counts[8] = {};
    for (const Item& item : Items) {
        if (item.State == 0) continue;
        ++counts[item.Kind];
        EXPECT_DOUBLE_EQ(item.FallSpeed, -3.0);
        EXPECT_DOUBLE_EQ(item.Y, 224);
        EXPECT_DOUBLE_EQ(item.X, item.Kind <= 2 ? 384 : 100);
        double speed = std::hypot(item.Vx, item.Vy);
        // Kinds 2 and 7 are the single item from each picture, thrown with no speed. The others
        // form the rings at speed 2.4 or 3.0.
        bool centre = item.Kind == 2 || item.Kind == 7;
        if (centre) {
            EXPECT_DOUBLE_EQ(speed, 0);
        } else {
            EXPECT_TRUE(std::fabs(speed - 2.4) < 1e-9 || std::fabs(speed - 3.0) < 1e-9);
        }
    }
    EXPECT_EQ(counts[0], 40);
    EXPECT_EQ(counts[2], 1);
    EXPECT_EQ(counts[4], 40);
    EXPECT_EQ(counts[7], 1);
    Frames(239, false, true);
    EXPECT_EQ(ConversationLine, 25);
    Frame(false, true);
    EXPECT_GT(ConversationLine, 25);
}

TEST_F(ExtraScene, WithSkipHeldTheSceneStillTakesItsHoldsThenHandsOverToTheLastCard) {
    Begin(0);
    int frames = SkipTo(1000);
    EXPECT_EQ(ConversationLine, 0);
    // The holds add up to 676 frames at the least. The upper bound allows 91 more.
    EXPECT_GE(frames, 64 + 128 + 52 + 64 + 128 + 240);
    EXPECT_LE(frames, 64 + 128 + 52 + 64 + 128 + 240 + 31 + 60);
    // At the end the scene hands over to boss phase 22 with StageFrame reset to 0.
    EXPECT_EQ(BossPhase, 22);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(ExtraScene, FullPoolsLeaveMinusOneAndKeepTheDraws) {
    Begin(0);
    // With the enemy pool and bullets 0 to 999 all taken, no figure or picture can spawn. The 7s
    // show that the failed spawns overwrite their slots with -1.
    for (int i = 0; i < EnemyPoolSize; ++i) Enemies[i].State = 1;
    for (int i = 0; i < 1000; ++i) Bullets[i].State = 1;
    PatternArgInt[0] = PatternArgInt[1] = 7;
    SkipTo(26);
    EXPECT_EQ(PatternArgInt[2], -1);
    EXPECT_EQ(PatternArgInt[3], -1);
    EXPECT_EQ(PatternArgInt[4], -1);
    EXPECT_EQ(PatternArgInt[0], -1);
    EXPECT_EQ(PatternArgInt[1], -1);
    for (const Item& item : Items) EXPECT_EQ(item.State, 0);
}

TEST_F(ExtraScene, AFullItemPoolStillTakesTheFourDraws) {
    Begin(0);
    SkipTo(25);
    for (Item& item : Items) item.State = 1;
    int draws = RandomIndex;
    Frame(false, true);
    // A full item pool still uses four draws, so later random numbers stay in step.
    EXPECT_EQ(RandomIndex, draws + 4);
}
