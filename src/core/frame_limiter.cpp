#include <cstring>

#include "core/frame.h"
#include "platform/kit.h"

int FrameSlot = 0;
int CycleStartTime = 0;
int LastFrameTime = 0;
int FrameDurations[FrameSlotsPerCycle];
double AverageFrameTime = 0;

namespace {

constexpr double SlotLength = 16.666666666666668;
constexpr int CycleLength = 1000;
// No single wait may hold the game longer than this, whatever the clock says.
constexpr int LongestSleep = 1000;

// The clock is a 31-bit millisecond counter that wraps to 0 after about 24.8 days, so times
// are compared modulo 2^31.
constexpr long long ClockPeriod = 1LL << 31;

// Milliseconds from `earlier` to `later` on the wrapping clock (0 .. 2^31 - 1).
long long ClockElapsed(long long later, long long earlier) {
    long long d = (later - earlier) % ClockPeriod;
    return d < 0 ? d + ClockPeriod : d;
}

// Milliseconds from `now` until `deadline`, negative when it has passed.
int ClockWait(long long deadline, long long now) {
    long long d = ClockElapsed(deadline, now);
    return static_cast<int>(d >= ClockPeriod / 2 ? d - ClockPeriod : d);
}

}  // namespace

void ResetFrameLimiter() {
    FrameSlot = 0;
    CycleStartTime = 0;
    LastFrameTime = 0;
    std::memset(FrameDurations, 0, sizeof FrameDurations);
    AverageFrameTime = 0;
}

void WaitFrame() {
    int now = GetMilliseconds();
    int wait;
    if (FrameSlot != 0) {
        // The deadline is summed in floating point and truncated before the clock is taken
        // off, so slot n of the cycle ends at the anchor plus n x 16.67 ms rounded down.
        double deadline = CycleStartTime + FrameSlot * SlotLength;
        wait = ClockWait(static_cast<long long>(deadline), now);
    } else if (LastFrameTime == 0) {
        wait = 0;  // the very first call
    } else {
        wait = ClockWait(static_cast<long long>(CycleStartTime) + CycleLength, now);
    }
    if (wait > LongestSleep) wait = LongestSleep;
    if (wait > 0) Sleep(wait);

    int t = GetMilliseconds();
    if (FrameSlot == 0) CycleStartTime = t;
    FrameDurations[FrameSlot] = static_cast<int>(ClockElapsed(t, LastFrameTime));
    LastFrameTime = t;
    if (FrameSlot == FrameSlotsPerCycle - 1) {
        // The very first slot has no earlier frame to be timed from (its "length" is the
        // clock's reading at start-up), so the first figure is the mean of the other 59.
        bool firstCycle = AverageFrameTime == 0;
        long long sum = 0;
        for (int slot = firstCycle ? 1 : 0; slot < FrameSlotsPerCycle; slot++)
            sum += FrameDurations[slot];
        AverageFrameTime = sum / (firstCycle ? 59.0 : 60.0);
    }
    FrameSlot = (FrameSlot + 1) % FrameSlotsPerCycle;
}

void DrawFps(int x, int y) {
    if (AverageFrameTime == 0) return;
    DrawFormattedString(x, y, ColorFromRgb(255, 255, 255), "%.1fFPS", 1000.0 / AverageFrameTime);
}
