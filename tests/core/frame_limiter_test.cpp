#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

constexpr double SlotLength = 16.666666666666668;

class FrameLimiterTest : public testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
    }
    // A pass whose work takes `work` ms, then the wait; returns the clock after it.
    static int Pass(int work) {
        fakekit::Advance(work);
        WaitFrame();
        return fakekit::Now();
    }
    // The end of slot n of a cycle anchored at `anchor`: the sum in floating point, truncated.
    static int SlotEnd(int anchor, int n) { return (int)(anchor + n * SlotLength); }
};

TEST_F(FrameLimiterTest, FirstCallNeverSleepsAndAnchorsTheCycle) {
    fakekit::SetNow(5000);
    WaitFrame();
    EXPECT_TRUE(fakekit::Sleeps().empty());
    EXPECT_EQ(CycleStartTime, 5000);
    EXPECT_EQ(LastFrameTime, 5000);
    EXPECT_EQ(FrameSlot, 1);
    EXPECT_EQ(FrameDurations[0], 5000);
}

TEST_F(FrameLimiterTest, SlotsEndAtTheAnchorPlusTruncatedMultiplesOfTheSlotLength) {
    fakekit::SetNow(1000);
    EXPECT_EQ(Pass(0), 1000);
    // Spot checks of the schedule: 1000 + 16.67, 33.33, 50, ..., 983.33 truncated.
    EXPECT_EQ(Pass(5), 1016);
    EXPECT_EQ(Pass(5), 1033);
    EXPECT_EQ(Pass(5), 1050);
    for (int n = 4; n < 60; n++) ASSERT_EQ(Pass(5), SlotEnd(1000, n)) << n;
    EXPECT_EQ(fakekit::Now(), 1983);
    EXPECT_EQ(FrameSlot, 0);
    // Slot 0 of the next cycle ends a whole second after the last anchor and anchors anew.
    EXPECT_EQ(Pass(5), 2000);
    EXPECT_EQ(CycleStartTime, 2000);
    EXPECT_EQ(Pass(5), 2016);
    // Every wait was the rest of the slot after 5 ms of work.
    EXPECT_EQ(fakekit::Sleeps()[0], 16 - 5);
    EXPECT_EQ(fakekit::Sleeps()[1], 17 - 5);
}

TEST_F(FrameLimiterTest, OverrunIsCaughtUpWithoutSleepingAndTheNextCycleReanchors) {
    fakekit::SetNow(1000);
    Pass(0);
    Pass(2);  // slot 1 ends at 1016
    Pass(2);  // slot 2 ends at 1033
    size_t sleepsBefore = fakekit::Sleeps().size();
    // Slot 3 (due at 1050) runs 50 ms late.
    EXPECT_EQ(Pass(67), 1100);
    EXPECT_EQ(Pass(2), 1102);  // due 1066
    EXPECT_EQ(Pass(2), 1104);  // due 1083
    EXPECT_EQ(Pass(2), 1106);  // due 1100
    EXPECT_EQ(fakekit::Sleeps().size(), sleepsBefore);
    EXPECT_EQ(Pass(2), 1116);  // due 1116: back on the schedule
    EXPECT_EQ(fakekit::Sleeps().back(), 8);
    for (int n = 8; n < 60; n++) ASSERT_EQ(Pass(2), SlotEnd(1000, n)) << n;

    // The next cycle's slot 0 (due at 2000) runs 50 ms late: its own end becomes the anchor
    // and the lateness is not made up.
    EXPECT_EQ(Pass(67), 2050);
    EXPECT_EQ(CycleStartTime, 2050);
    EXPECT_EQ(Pass(2), 2066);
    EXPECT_EQ(Pass(2), 2083);
}

TEST_F(FrameLimiterTest, ClockWrapKeepsTheScheduleAndNeverSleepsLong) {
    const int anchor = 2147483647 - 100;  // 101 ms before the 31-bit clock wraps to 0
    fakekit::SetNow(anchor);
    Pass(0);
    for (int n = 1; n < 60; n++) {
        int expected = (int)((long long)(anchor + n * SlotLength) % 2147483648LL);
        ASSERT_EQ(Pass(3), expected) << n;
    }
    EXPECT_EQ(Pass(3), (int)(((long long)anchor + 1000) % 2147483648LL));
    for (int ms : fakekit::Sleeps()) {
        EXPECT_GT(ms, 0);
        EXPECT_LE(ms, 14);
    }
    // The measured slot lengths stay true across the wrap.
    for (int n = 1; n < 60; n++) {
        EXPECT_GE(FrameDurations[n], 16) << n;
        EXPECT_LE(FrameDurations[n], 17) << n;
    }
}

TEST_F(FrameLimiterTest, ClockJumpingBackNeverSleepsMoreThanASecond) {
    fakekit::SetNow(500000);
    Pass(0);
    Pass(2);
    fakekit::SetNow(100000);  // the clock jumps back by minutes
    Pass(2);
    Pass(2);
    ASSERT_FALSE(fakekit::Sleeps().empty());
    for (int ms : fakekit::Sleeps()) EXPECT_LE(ms, 1000);
}

TEST_F(FrameLimiterTest, FpsIsSilentForTheFirstCycleThenShowsTheMeasuredRate) {
    fakekit::SetNow(996);  // the first pass's work ends at 1000
    for (int n = 0; n < 60; n++) {
        DrawFps(572, 465);
        Pass(4);
    }
    EXPECT_TRUE(fakekit::Draws().empty());

    // The first figure leaves out the very first slot, which has no earlier frame: 59 slots
    // from 1000 to 1983.
    EXPECT_DOUBLE_EQ(AverageFrameTime, 983 / 59.0);
    DrawFps(572, 465);
    ASSERT_EQ(fakekit::Draws().size(), 1u);
    const fakekit::Draw& first = fakekit::Draws()[0];
    EXPECT_EQ(first.op, "DrawFormattedString");
    EXPECT_EQ(first.args, (std::vector<double>{572, 465}));
    EXPECT_EQ(first.colour, ColorFromRgb(255, 255, 255));
    EXPECT_EQ(first.text, "60.0FPS");

    // The next second starts 50 ms late (at 2050 instead of 2000) and ends at 3033: all 60
    // slots from 1983 count, 1050 ms. The figure changes only when that cycle ends.
    EXPECT_EQ(Pass(67), 2050);
    for (int n = 1; n < 59; n++) Pass(4);
    fakekit::ClearDraws();
    DrawFps(572, 465);
    EXPECT_EQ(fakekit::Draws()[0].text, "60.0FPS");
    EXPECT_EQ(Pass(4), 3033);
    EXPECT_DOUBLE_EQ(AverageFrameTime, 1050 / 60.0);
    fakekit::ClearDraws();
    DrawFps(10, 20);
    EXPECT_EQ(fakekit::Draws()[0].text, "57.1FPS");  // 1000 / 17.5
    EXPECT_EQ(fakekit::Draws()[0].args, (std::vector<double>{10, 20}));
}

TEST_F(FrameLimiterTest, ResetStartsAfresh) {
    fakekit::SetNow(1000);
    for (int n = 0; n < 61; n++) Pass(4);
    ResetFrameLimiter();
    EXPECT_EQ(FrameSlot, 0);
    EXPECT_EQ(LastFrameTime, 0);
    EXPECT_EQ(AverageFrameTime, 0);
    size_t sleeps = fakekit::Sleeps().size();
    Pass(0);
    EXPECT_EQ(fakekit::Sleeps().size(), sleeps);
}

}  // namespace
