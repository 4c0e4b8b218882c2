/*
 * Tests the options' homing chains. Each option owns a block of 20 OptionShots starting at 20 ×
 * option, and FireHomingChains launches the option whose turn Player.Frame selects. A launch needs
 * enough power and an idle block. It puts all 20 segments on the option with one heading toward
 * the chosen enemy and records that enemy's slot and serial. MoveHomingChains moves the head 8 per
 * frame and turns it straight at the target while the slot still holds the recorded serial. Every
 * later segment replays the head's recorded path one frame further behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/enemies.h"
#include "core/game_math.h"
#include "core/sound.h"
#include "player_play.h"

namespace {

using namespace playtest;

class HomingChains : public testing::Test {
protected:
    void SetUp() override {
        StartRun(0, 1);
        // Power 400 lets all four options launch; the tests below show that at 100 only option 0
        // does.
        Player.Power = 400;
        for (int i = 0; i < 4; ++i) {
            // Fixed option positions (100, 300) to (130, 300) make each launch heading computable
            // here.
            Options[i].X = 100 + 10 * i;
            Options[i].Y = 300;
        }
    }
    static void PlaceEnemy(int slot, double x, double y, int serial, int state = 1) {
        Enemies[slot].State = state;
        Enemies[slot].X = x;
        Enemies[slot].Y = y;
        Enemies[slot].Serial = serial;
        Enemies[slot].Hp = 100;
    }
    static void LaunchFor(int option) {
        // Frame 20 × option is the launch turn of that option; frame 21 is shown below to launch
        // nothing.
        Player.Frame = 20 * option;
        FireHomingChains();
    }
    static OptionShot& Seg(int option, int k) { return OptionShots[20 * option + k]; }
};

TEST_F(HomingChains, EachOptionChoosesItsTarget) {
    // Five targets; slot 1 is off the field and slot 2 free, so neither counts.
    PlaceEnemy(1, -5, 100, 901);
    PlaceEnemy(2, 50, 50, 902, 0);
    const int targets[] = {3, 10, 20, 50, 70};
    for (int slot : targets) PlaceEnemy(slot, 20 + slot * 4, 100, 500 + slot);
    const struct {
        int option, slot;
    } cases[] = {{0, 3}, {1, 70}, {2, 10}, {3, 50}};  // c = 5: options 2 and 3 take the 2nd
    for (const auto& c : cases) {
        LaunchFor(c.option);
        const Option& o = Options[c.option];
        EXPECT_EQ(o.TargetSlot, c.slot) << c.option;
        EXPECT_EQ(o.TargetSerial, 500 + c.slot) << c.option;
        // Screen y grows downward, so a target above the option gives a negative angle, and
        // straight up is -HalfPi.
        double angle = std::atan2(100 - o.Y, 20 + c.slot * 4 - o.X);
        for (int k = 0; k < 20; ++k) {
            const OptionShot& s = Seg(c.option, k);
            EXPECT_EQ(s.State, 1);
            EXPECT_EQ(s.Segment, k);
            EXPECT_EQ(s.Damage, 7);
            EXPECT_DOUBLE_EQ(s.Speed, 8.0);
            EXPECT_DOUBLE_EQ(s.X, o.X);
            EXPECT_DOUBLE_EQ(s.Y, o.Y);
            EXPECT_DOUBLE_EQ(s.Angle, angle);
        }
        // History entry 0 holds the launch point and heading that the trailing segments replay.
        EXPECT_DOUBLE_EQ(o.XHistory[0], o.X);
        EXPECT_DOUBLE_EQ(o.AngleHistory[0], angle);
    }
}

TEST_F(HomingChains, WithOneOrNoTargetTheMiddleSearchTakesTheFirst) {
    // With a single enemy, options 2 and 3 both take it.
    PlaceEnemy(40, 200, 100, 77);
    LaunchFor(2);
    EXPECT_EQ(Options[2].TargetSlot, 40);
    LaunchFor(3);
    EXPECT_EQ(Options[3].TargetSlot, 40);

    StartRun(0, 1);
    Player.Power = 400;
    LaunchFor(0);
    // With no enemy, the slot is out of range, the serial is -1 and the chain heads straight up.
    EXPECT_FALSE(InRange(Options[0].TargetSlot, EnemyPoolSize));
    EXPECT_EQ(Options[0].TargetSerial, -1);
    EXPECT_DOUBLE_EQ(Seg(0, 0).Angle, -HalfPi);
    LaunchFor(1);
    EXPECT_FALSE(InRange(Options[1].TargetSlot, EnemyPoolSize));
}

TEST_F(HomingChains, OnlyActiveOptionsWithAnEmptyBlockLaunch) {
    Player.Power = 100;
    LaunchFor(1);
    EXPECT_EQ(Seg(1, 0).State, 0);
    Player.Frame = 21;  // not a launch frame
    FireHomingChains();
    EXPECT_EQ(Seg(0, 0).State, 0);

    // Any segment of the previous chain still in flight blocks both the launch and its shot sound.
    Seg(0, 19).State = 1;  // one segment of the last chain still flying
    SoundRequest[SoundShot] = 0;
    LaunchFor(0);
    EXPECT_EQ(Seg(0, 0).State, 0);
    EXPECT_EQ(SoundRequest[SoundShot], 0);
    Seg(0, 19).State = 0;
    LaunchFor(0);
    EXPECT_EQ(Seg(0, 0).State, 1);
    EXPECT_EQ(SoundRequest[SoundShot], 1);
}

TEST_F(HomingChains, TheChainRunsAlongThePathOfItsHead) {
    PlaceEnemy(5, 100, 100, 55);
    LaunchFor(0);  // from (100, 300), straight up at the enemy
    MoveHomingChains();
    // 300 - 8 = 292 for the head, while segment 1 stays at the launch point for this frame.
    EXPECT_DOUBLE_EQ(Seg(0, 0).Y, 292.0);
    EXPECT_DOUBLE_EQ(Seg(0, 1).Y, 300.0);  // waits one frame
    // The target moves aside: the head turns straight at it.
    Enemies[5].X = 292;
    Enemies[5].Y = 100;
    MoveHomingChains();
    // From (100, 292) to (292, 100), dx = 192 and dy = -192, so the head turns the full -45
    // degrees in one frame.
    double turn = std::atan2(100 - 292.0, 292 - 100.0);
    EXPECT_DOUBLE_EQ(Seg(0, 0).Angle, turn);
    EXPECT_DOUBLE_EQ(Seg(0, 0).X, 100 + std::cos(turn) * 8);
    EXPECT_DOUBLE_EQ(Seg(0, 1).Y, 292.0);  // where the head was one frame ago
    EXPECT_DOUBLE_EQ(Seg(0, 2).Y, 300.0);
    MoveHomingChains();
    EXPECT_DOUBLE_EQ(Seg(0, 2).Y, 292.0);  // two frames behind
    EXPECT_DOUBLE_EQ(Seg(0, 1).X, 100 + std::cos(turn) * 8);
}

TEST_F(HomingChains, ARepopulatedSlotIsNotFollowed) {
    PlaceEnemy(5, 100, 100, 55);
    LaunchFor(0);
    MoveHomingChains();
    // The new serial 56 does not match the stored 55, so the head keeps its launch heading:
    // atan2(-200, 0) is -HalfPi, and 292 - 8 = 284.
    PlaceEnemy(5, 300, 300, 56);  // another enemy in the same slot
    MoveHomingChains();
    EXPECT_DOUBLE_EQ(Seg(0, 0).Angle, std::atan2(100 - 300.0, 0.0));  // the launch heading
    EXPECT_DOUBLE_EQ(Seg(0, 0).Y, 284.0);
}

TEST_F(HomingChains, WhenTheHeadLeavesTheNextSegmentLeads) {
    Options[0].X = 100;
    Options[0].Y = 4;
    LaunchFor(0);  // no target: straight up
    // Positions start at y = 4, so the head reaches -4, -12 and then -20, where it is removed.
    MoveHomingChains();  // head -4
    MoveHomingChains();  // head -12, segment 1 at -4
    MoveHomingChains();  // head -20: gone; segment 1 at -12
    EXPECT_EQ(Seg(0, 0).State, 0);
    EXPECT_DOUBLE_EQ(Seg(0, 1).Y, -12.0);
    MoveHomingChains();
    EXPECT_DOUBLE_EQ(Seg(0, 1).Y, -20.0);  // now the head, moving on its own heading
    EXPECT_EQ(Seg(0, 1).State, 0);
    // Segment 1 now leads and writes the history itself, so segment 2 follows its path.
    EXPECT_DOUBLE_EQ(Options[0].YHistory[0], -20.0);
    EXPECT_DOUBLE_EQ(Seg(0, 2).Y, -12.0);
}

TEST_F(HomingChains, OneOptionWithoutEnemiesLaunchesEveryEightyFrames) {
    StartRun(0, 1);
    Player.Power = 100;
    ArrangeOptions(0, 1);
    std::vector<int> launches;
    for (int frame = 1; frame <= 240; ++frame) {
        Frame({Shot});
        if (Seg(0, 19).State == 1 && Seg(0, 19).Segment == 19) launches.push_back(Player.Frame);
    }
    // With no enemies, every chain goes straight up, so the last one launched still heads -HalfPi.
    EXPECT_EQ(launches, (std::vector<int>{80, 160, 240}));
    EXPECT_DOUBLE_EQ(Seg(0, 0).Angle, -HalfPi);
}

}  // namespace
