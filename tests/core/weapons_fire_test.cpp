/*
 * Tests how the player fires. It covers the main shot pair on every third held frame, each weapon
 * code's option volleys with their cadence and damage, the slow-only spread, code 22's turn-taking
 * and slow burst, and the slot finders that keep each weapon inside its own slice of the option
 * shot pool. Most tests run whole frames through Frame with held keys. A few hold keys with Hold
 * and call one fire function directly to reach a chosen held frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/sound.h"
#include "player_play.h"

namespace {

using namespace playtest;

// Counts occupied main slots by nonzero State, so a count before and after a frame shows what was
// launched.
int LiveMainShots() {
    int n = 0;
    for (const MainShot& s : MainShots) n += s.State != 0;
    return n;
}

// Same count for the option shot pool.
int LiveOptionShots() {
    int n = 0;
    for (const OptionShot& s : OptionShots) n += s.State != 0;
    return n;
}

class WeaponFire : public testing::Test {
protected:
    // A run of the weapon at full power, the player low on the field so that no shot leaves
    // it during the test.
    void Use(int code, int power = 400) {
        // The tens digit is the character and the units digit the weapon, so code 22 is character
        // 2 with weapon 2.
        StartRun(code / 10, code % 10);
        Player.Power = power;
        // One option per full 100 power, so the default 400 arranges four.
        ArrangeOptions(0, power / 100);
        Player.Y = 432;
    }
};

// Shot held for twelve frames from a standing start: the option volleys of each weapon code
// (ShotTimer % 3 == 1 falls on held frames 1, 4, 7, 10; % 5 == 1 on 1, 6, 11).
TEST_F(WeaponFire, VolleyCadenceAndDamageOfEveryWeaponCode) {
    // An empty set means no option shot in twelve held frames. Code 20 volleys only with slow
    // held, and code 22 launches once, on the 12th frame.
    const struct {
        int code;
        bool slow;
        std::set<int> volleyFrames;
        int shotsPerVolley, damage;
    } cases[] = {
        {0, false, {1, 4, 7, 10}, 4, 6},  {1, false, {}, 0, 0},
        {2, false, {1, 6, 11}, 4, 10},    {10, false, {1, 4, 7, 10}, 4, 6},
        {11, false, {}, 0, 0},            {12, false, {1, 4, 7, 10}, 4, 6},
        {20, false, {}, 0, 0},            {20, true, {1, 4, 7, 10}, 4, 5},
        {21, false, {}, 0, 0},            {22, false, {12}, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.slow ? " slow" : ""));
        Use(c.code);
        Keys keys = {Shot};
        if (c.slow) keys.insert(Slow);
        int before = 0;
        for (int frame = 1; frame <= 12; ++frame) {
            Frame(keys);
            int now = LiveOptionShots();
            int expected = c.volleyFrames.count(frame) ? c.shotsPerVolley : 0;
            EXPECT_EQ(now - before, expected) << "held frame " << frame;
            before = now;
            // ShotTimer counts held frames, reaching 1 on the first.
            EXPECT_EQ(Player.ShotTimer, frame);
        }
        // Every shot still alive after twelve frames must carry the case's damage.
        for (const OptionShot& s : OptionShots)
            if (s.State != 0) {
                EXPECT_EQ(s.Damage, c.damage);
            }
    }
}

TEST_F(WeaponFire, MainShotEveryThirdHeldFrame) {
    Use(0);
    std::vector<int> pairs;
    for (int frame = 1; frame <= 9; ++frame) {
        int before = LiveMainShots();
        Frame({Shot});
        pairs.push_back(LiveMainShots() - before);
    }
    // The pair leaves on held frames 3, 6 and 9, two shots each, placed 12 either side of X 192.
    EXPECT_EQ(pairs, (std::vector<int>{0, 0, 2, 0, 0, 2, 0, 0, 2}));
    EXPECT_DOUBLE_EQ(MainShots[0].X, 192 - 12);
    EXPECT_DOUBLE_EQ(MainShots[1].X, 192 + 12);
}

TEST_F(WeaponFire, OneHeldFrameFiresAnOptionVolleyButNoMainShot) {
    // Power 200 gives two options, so the first held frame launches two option shots. The main
    // pair waits for frame 3, but the shot sound is requested anyway.
    Use(0, 200);
    Frame({Shot});
    EXPECT_EQ(LiveMainShots(), 0);
    EXPECT_EQ(LiveOptionShots(), 2);
    EXPECT_EQ(SoundRequest[SoundShot], 1);
    // At (option X, option Y - 24).
    EXPECT_DOUBLE_EQ(OptionShots[0].X, Options[0].X);
    EXPECT_DOUBLE_EQ(OptionShots[0].Y, Options[0].Y - 24);
}

TEST_F(WeaponFire, MainShotDamageFallsWithTheOptions) {
    const struct {
        int character, power, damage;
    } cases[] = {{0, 0, 30}, {1, 100, 27}, {0, 400, 18}, {1, 400, 18}, {2, 0, 36}, {2, 200, 28},
                 {2, 400, 20}};
    for (const auto& c : cases) {
        StartRun(c.character, 0);
        Player.Power = c.power;
        // Three held frames bring the first main pair, which takes slot 0.
        for (int i = 0; i < 3; ++i) Frame({Shot});
        EXPECT_EQ(MainShots[0].State, 1);
        EXPECT_EQ(MainShots[0].Damage, c.damage) << c.character << " " << c.power;
    }
}

TEST_F(WeaponFire, ReleasingShotOrTalkingRestartsTheCount) {
    Use(0);
    Frame({Shot});
    Frame({Shot});
    // An empty key set drops ShotTimer to 0, so the next held frame counts from 1 again.
    Frame({});
    EXPECT_EQ(Player.ShotTimer, 0);
    Frame({Shot});
    EXPECT_EQ(Player.ShotTimer, 1);
    // A nonzero ConversationLine stops firing. The held frame resets the timer and launches no
    // option shot.
    ConversationLine = 3;
    int live = LiveOptionShots();
    Frame({Shot});
    EXPECT_EQ(Player.ShotTimer, 0);
    EXPECT_EQ(LiveOptionShots(), live);
}

TEST_F(WeaponFire, ABadShotBindingNeverFires) {
    Use(0);
    // With the shot input bound to 42, the held Shot key no longer counts as firing.
    KeyBinding[InputShot] = 42;
    for (int i = 0; i < 6; ++i) Frame({Shot});
    EXPECT_EQ(Player.ShotTimer, 0);
    EXPECT_EQ(LiveMainShots(), 0);
    EXPECT_EQ(LiveOptionShots(), 0);
    // KeyBinding is global and outlives this test, so the defaults are copied back.
    std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
}

TEST_F(WeaponFire, AFullRangeSkipsTheShotButStillSounds) {
    Use(0);
    // Code 0 owns slots 0..39, so with all of them taken, slot 40 is free but outside the range.
    for (int i = 0; i < 40; ++i) OptionShots[i].State = 1;
    OptionShots[40].State = 0;
    SoundRequest[SoundShot] = 0;
    Hold({Shot});
    FirePlayerShots();
    EXPECT_EQ(OptionShots[40].State, 0);  // beyond code 0's 40 slots
    EXPECT_EQ(SoundRequest[SoundShot], 1);
}

TEST_F(WeaponFire, CodeTwentySpreadsSidewaysWithSlow) {
    const struct {
        int power;
        std::vector<double> speeds;
    } cases[] = {{400, {-0.36, -0.12, 0.12, 0.36}}, {300, {-0.24, 0, 0.24}}, {200, {-0.12, 0.12}},
                 {100, {0}}};
    for (const auto& c : cases) {
        Use(20, c.power);
        Frame({Shot, Slow});
        for (size_t i = 0; i < c.speeds.size(); ++i) {
            EXPECT_EQ(OptionShots[i].State, 1);
            EXPECT_NEAR(OptionShots[i].Speed, c.speeds[i], 1e-12) << c.power << " shot " << i;
            EXPECT_DOUBLE_EQ(OptionShots[i].X, Player.X);
            EXPECT_DOUBLE_EQ(OptionShots[i].Y, Player.Y - 16);
            EXPECT_EQ(OptionShots[i].Segment, 0);
        }
        // The slot after the last shot stays empty, so there is exactly one shot per option.
        EXPECT_EQ(OptionShots[c.speeds.size()].State, 0);
    }
}

TEST_F(WeaponFire, CodeTwentyColourVariantFollowsTheHeldTime) {
    Use(20, 100);
    const struct {
        int timer, variant;
    } cases[] = {{1, 0}, {58, 0}, {61, 1}, {121, 2}, {181, 0}};
    for (const auto& c : cases) {
        for (OptionShot& s : OptionShots) s.State = 0;
        Hold({Slow});
        Player.ShotTimer = c.timer;
        FireWeaponShots20();
        EXPECT_EQ(OptionShots[0].Segment, c.variant) << c.timer;
    }
}

TEST_F(WeaponFire, CodeTwentyTwoOptionsTakeTurns) {
    Use(22, 200);
    Player.Frame = 36;  // the 12th held frame falls on Frame 48: option 0's turn
    std::vector<int> launches;
    // Player.Frame advances with each held frame, so held frames 12, 24, 36 and 48 fall on Frame
    // 48, 60, 72 and 84. That is one 48-frame cycle of four turns, of which only the first two
    // launch. A launch is recognised by Segment 0 in a live slot.
    for (int frame = 1; frame <= 72; ++frame) {
        Frame({Shot});
        for (int i = 0; i < 16; ++i)
            if (OptionShots[i].State == 1 && OptionShots[i].Segment == 0) launches.push_back(frame);
    }
    // Options 0 and 1, two silent turns, then options 0 and 1 again.
    EXPECT_EQ(launches, (std::vector<int>{12, 24, 60, 72}));
    // The launch at the 24th held frame came from option 1.
    Use(22, 200);
    Player.Frame = 36;
    for (int frame = 1; frame <= 24; ++frame) Frame({Shot});
    int newest = -1;
    for (int i = 0; i < 16; ++i)
        if (OptionShots[i].State == 1 && OptionShots[i].Segment == 0) newest = i;
    ASSERT_GE(newest, 0);
    EXPECT_DOUBLE_EQ(OptionShots[newest].X, Options[1].X);
    EXPECT_DOUBLE_EQ(OptionShots[newest].Y, Options[1].Y);
    EXPECT_DOUBLE_EQ(OptionShots[newest].Speed, 10);
    EXPECT_DOUBLE_EQ(OptionShots[newest].Scale, 0.16);
    EXPECT_EQ(OptionShots[newest].Damage, 3);
}

TEST_F(WeaponFire, CodeTwentyTwoSilentTurnsRequestNoSound) {
    Use(22, 200);
    Hold({});
    const struct {
        int frame;
        int sound;
    } cases[] = {{48, 1}, {60, 1}, {72, 0}, {84, 0}};
    for (const auto& c : cases) {
        // Cleared on each case so a request left over from the previous case cannot pass.
        SoundRequest[SoundShot] = 0;
        Player.Frame = c.frame;
        // ShotTimer 12 makes every call a launch frame, leaving Player.Frame alone to pick the
        // turn.
        Player.ShotTimer = 12;
        FireWeaponShots22();
        EXPECT_EQ(SoundRequest[SoundShot], c.sound) << c.frame;
    }
}

TEST_F(WeaponFire, CodeTwentyTwoSlowBurstSwellsAndFades) {
    Use(22, 400);
    Hold({Shot, Slow});
    Player.ShotTimer = 59;
    FirePlayerShots();  // the 60th held frame
    ASSERT_EQ(OptionShots[0].State, 1);
    // At full power the slow burst hits for 50 and starts at the player with no speed.
    EXPECT_EQ(OptionShots[0].Damage, 50);
    EXPECT_DOUBLE_EQ(OptionShots[0].Speed, 0);
    EXPECT_DOUBLE_EQ(OptionShots[0].X, Player.X);
    EXPECT_DOUBLE_EQ(OptionShots[0].Y, Player.Y);

    // Eight moves bring the scale to 2.08 while the burst stays in place. After that each move
    // takes about 0.04 off: 50 more leave about 0.08, and the second of two further moves frees
    // it.
    for (int i = 0; i < 8; ++i) MoveWeaponShots22();
    EXPECT_NEAR(OptionShots[0].Scale, 2.08, 1e-9);
    EXPECT_DOUBLE_EQ(OptionShots[0].Y, Player.Y);  // it stands still
    for (int i = 0; i < 50; ++i) MoveWeaponShots22();
    EXPECT_EQ(OptionShots[0].State, 1);  // about 0.08 left
    MoveWeaponShots22();
    MoveWeaponShots22();
    EXPECT_EQ(OptionShots[0].State, 0);

    // During a bomb the burst is weaker; below Power 100 there is none.
    Use(22, 400);
    // With BombFrames nonzero the same burst hits for only 4.
    Player.BombFrames = 100;
    Hold({Shot, Slow});
    Player.ShotTimer = 59;
    FirePlayerShots();
    EXPECT_EQ(OptionShots[0].Damage, 4);
    // Power 99 is below the 100 a burst needs, so nothing is launched.
    Use(22, 99);
    Hold({Shot, Slow});
    Player.ShotTimer = 59;
    FirePlayerShots();
    EXPECT_EQ(OptionShots[0].State, 0);
}

TEST_F(WeaponFire, SlotFindersKeepToTheirRanges) {
    Use(0);
    const struct {
        int (*find)();
        int last;
    } cases[] = {{FindFreeWeaponShot0, 39},  {FindFreeWeaponShot2, 39}, {FindFreeWeaponShot10, 39},
                 {FindFreeWeaponShot12, 39}, {FindFreeWeaponShot20, 79}, {FindFreeWeaponShot22, 15}};
    for (const auto& c : cases) {
        for (OptionShot& s : OptionShots) s.State = 1;
        EXPECT_EQ(c.find(), -1);
        // The check past the range runs only when a slot exists there in the pool.
        if (c.last + 1 < OptionShotPoolSize) {
            OptionShots[c.last + 1].State = 0;  // free, but beyond the range
            EXPECT_EQ(c.find(), -1);
        }
        OptionShots[c.last].State = 0;
        // A finder returns the lowest free index in its range, so freeing slot 3 after the last
        // slot makes 3 the answer.
        EXPECT_EQ(c.find(), c.last);
        OptionShots[3].State = 0;
        EXPECT_EQ(c.find(), 3);
    }
    for (MainShot& s : MainShots) s.State = 1;
    EXPECT_EQ(FindFreeMainShot(), -1);
    MainShots[19].State = 0;
    // The main pool's last slot, 19, is found once it is free.
    EXPECT_EQ(FindFreeMainShot(), 19);
}

}  // namespace
