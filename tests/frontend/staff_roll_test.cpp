// The staff roll through the main loop: which pictures rise where on which frame, the
// darkened sinking backdrop, the reload of slots 0 and 1, Skip's tenfold speed, the keys
// that do nothing, and the return to the title on its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ending_fixture.h"

namespace {

using namespace endingtest;

// One staff picture drawn in a pass: which picture it is, by StaffPictureOf, and its centre's
// screen y.
struct Shown {
    int picture;
    double y;  // screen y of its centre
};

// The staff pictures drawn in this pass, in order, all at screen x 320.
std::vector<Shown> StaffShown() {
    std::vector<Shown> shown;
    for (const fakekit::Draw& d : fakekit::DrawsOf("DrawImageRotatedF")) {
        int picture = StaffPictureOf(d.image);
        // Images that StaffPictureOf maps below zero, the backdrop among them, are not staff
        // pictures and are skipped.
        if (picture < 0) continue;
        // Every staff picture is checked as it is collected: drawn at x 320, at scale 1.0 and with
        // the transparent flag set.
        EXPECT_EQ(d.args[0], 320);
        EXPECT_EQ(d.args[2], 1.0);
        EXPECT_EQ(d.transparent, 1);
        shown.push_back({picture, d.args[1]});
    }
    return shown;
}

int LoadsOf(const std::string& path) {
    int count = 0;
    // Counts each load record of that image path; callers take the difference across one pass to
    // see whether that pass loaded it.
    for (const std::string& load : fakekit::Loads()) count += load == "image:" + path;
    return count;
}

using StaffRoll = EndingTest;

// Picture 0 appears at frame 100 at y 592, is at 92 by frame 600, and at frame 771 is at 592 - 671
// = -79, its last frame. Later pictures start at frames 600, 1100, 1500, 2000, 2400, 2800, 3200,
// 3600 and 4200.
TEST_F(StaffRoll, PicturesRiseOnTheirFramesThroughAWholeRoll) {
    // Each picture's centre starts at screen y 592 and rises a pixel a pass for 672 passes.
    const std::map<int, std::vector<Shown>> expected = {
        {0, {}},
        {99, {}},
        {100, {{0, 592}}},
        {600, {{0, 92}, {1, 592}}},
        {771, {{0, -79}, {1, 421}}},
        {772, {{1, 420}}},
        {1100, {{1, 92}, {2, 592}}},
        {1500, {{2, 192}, {3, 592}}},
        {2000, {{3, 92}, {4, 592}}},
        {2171, {{3, -79}, {4, 421}}},
        {2172, {{4, 420}}},
        {2400, {{4, 192}, {5, 592}}},
        {2800, {{5, 192}, {6, 592}}},
        {3200, {{6, 192}, {7, 592}}},
        {3600, {{7, 192}, {8, 592}}},
        {4200, {{8, -8}, {9, 592}}},
        {4271, {{8, -79}, {9, 521}}},
        {4272, {{9, 520}}},
        {4871, {{9, -79}}},
        {4872, {}},
        {5000, {}},
    };
    StartStaffRoll(0);
    int passes = 0;
    // t is the counter before the pass, and the pass draws with it: at t 100 the backdrop is at
    // 140 + 10 = 150. The 6000-pass cap ends the loop if the state never leaves 102.
    while (GameState == 102 && passes < 6000) {
        int t = EndingBlock.EndingTimer;
        Pass();
        ++passes;
        // The backdrop first, sinking a pixel every ten passes, then dimmed by a quarter.
        std::vector<fakekit::Draw> images = fakekit::DrawsOf("DrawImageRotatedF");
        ASSERT_FALSE(images.empty());
        EXPECT_EQ(images[0].image, StaffRollBackImage);
        EXPECT_EQ(images[0].args[0], 320);
        EXPECT_NEAR(images[0].args[1], 140 + 0.1 * t, 1e-3) << t;
        std::vector<fakekit::Draw> boxes = fakekit::DrawsOf("DrawRectShape");
        // There is exactly one rectangle per pass, and it covers the whole 640 x 480 screen.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].blendMode, 3);
        EXPECT_EQ(boxes[0].blendParam, 64);
        EXPECT_EQ(boxes[0].args, (std::vector<double>{0, 0, 640, 480}));
        auto it = expected.find(t);
        // Frames missing from the table have only the backdrop and the rectangle checked.
        if (it == expected.end()) continue;
        SCOPED_TRACE("frame " + std::to_string(t));
        std::vector<Shown> shown = StaffShown();
        ASSERT_EQ(shown.size(), it->second.size());
        for (size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k].picture, it->second[k].picture);
            EXPECT_EQ(shown[k].y, it->second[k].y);
        }
    }
    // Frames 0 to 5000, one pass each, then the title.
    EXPECT_EQ(passes, 5001);
    EXPECT_EQ(GameState, 10);
}

// Without Skip, every pass whose counter is 2000 to 2030 reloads, 31 in all. With Skip from 1995
// the counters run 1995, 2005, 2015, 2025, 2035, so only three fall in that window. Pictures 8 and
// 9 load on the same pass, at most once each.
TEST_F(StaffRoll, SlotsZeroAndOneTakePicturesEightAndNineWhileTheCounterIsInItsWindow) {
    struct Case {
        const char* what;
        int from;
        bool skip;
        std::vector<int> reloadFrames;
    };
    std::vector<int> everyFrame;
    for (int t = 2000; t <= 2030; ++t) everyFrame.push_back(t);
    const Case cases[] = {
        {"without Skip", 1990, false, everyFrame},
        {"Skip held from 1995", 1995, true, {2005, 2015, 2025}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartStaffRoll(c.from);
        // The handles first loaded in slots 0 and 1 are kept, so the test can check later that
        // they were deleted.
        int first[2] = {BackgroundImages[0], BackgroundImages[1]};
        std::vector<int> reloads;
        // The loop runs well past the window, to counter 2060, so any load after the window would
        // also show.
        while (EndingBlock.EndingTimer < 2060) {
            int t = EndingBlock.EndingTimer;
            int eights = LoadsOf(StaffPath(8)), nines = LoadsOf(StaffPath(9));
            if (c.skip)
                Pass({Skip});
            else
                Pass();
            int loaded8 = LoadsOf(StaffPath(8)) - eights, loaded9 = LoadsOf(StaffPath(9)) - nines;
            EXPECT_EQ(loaded8, loaded9) << t;
            if (loaded8 > 0) reloads.push_back(t);
            EXPECT_LE(loaded8, 1) << t;
        }
        EXPECT_EQ(reloads, c.reloadFrames);
        // Afterwards slots 0 and 1 hold pictures 8 and 9.
        EXPECT_EQ(StaffPictureOf(BackgroundImages[0]), 8);
        EXPECT_EQ(StaffPictureOf(BackgroundImages[1]), 9);
        // Pictures 0 and 1 were released first; no other slot was touched.
        const std::vector<int>& deleted = fakekit::DeleteCalls();
        for (int handle : first)
            EXPECT_NE(std::find(deleted.begin(), deleted.end(), handle), deleted.end());
        for (int k = 2; k < 8; ++k) EXPECT_EQ(StaffPictureOf(BackgroundImages[k]), k);
    }
}

// Ten passes advance the counter by 10 normally and by 100 with Skip held. Shot, Bomb and Pause,
// alone or together, change neither the speed nor state 102 and PlayState 0.
TEST_F(StaffRoll, OnlySkipChangesTheSpeed) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int framesAfterTenPasses;
    };
    const Case cases[] = {
        {"nothing", {}, 10},
        {"Skip held", {Skip}, 100},
        {"Shot held", {menutest::Shot}, 10},
        {"Bomb held", {menutest::Bomb}, 10},
        {"Pause held", {menutest::Pause}, 10},
        {"Shot, Bomb and Pause", {menutest::Shot, menutest::Bomb, menutest::Pause}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartStaffRoll(0);
        for (int i = 0; i < 10; ++i) {
            fakekit::ClearDraws();
            // The same keys are queued for each of the ten passes, so they stay held throughout.
            fakekit::QueueInput(fakekit::InputFrame{std::set<int>(c.keys.begin(), c.keys.end()), 0});
            RunPass();
        }
        EXPECT_EQ(EndingBlock.EndingTimer, c.framesAfterTenPasses);
        EXPECT_EQ(GameState, 102);
        EXPECT_EQ(PlayState, 0);
    }
}

// From 4998 the passes see 4998, 4999 and 5000, so three passes. Skip from 0 sees 9, 19, ...,
// 5009, so (5009 - 9) / 10 + 1 = 501 passes.
TEST_F(StaffRoll, ReturnsToTheTitleOnThePassWhoseCounterReaches5000) {
    struct Case {
        const char* what;
        int from;
        bool skip;
        int passes;  // passes until the title, counting the last
    };
    const Case cases[] = {
        {"counter 4998", 4998, false, 3},
        {"counter 5000", 5000, false, 1},
        {"Skip from 4990: 4999, then 5009", 4990, true, 2},
        {"Skip from 4991: 5000 at once", 4991, true, 1},
        {"Skip held throughout: counters 9, 19, .., 5009", 0, true, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The staff-roll music is started before the roll, and its handle is read after
        // StartStaffRoll for the Stop check.
        PlayBgm(16, 1);
        StartStaffRoll(c.from);
        int passes = 0;
        int staffMusic = BgmHandle;
        while (GameState == 102 && passes < 6000) {
            // Sound calls are cleared before each pass, so the Stop must come in the pass that
            // returns to the title.
            fakekit::ClearSoundCalls();
            if (c.skip)
                Pass({Skip});
            else
                Pass();
            ++passes;
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(GameState, 10);
        // The staff-roll music stopped, the title set loaded, the title music from the top.
        bool stopped = false;
        for (const fakekit::SoundCall& call : fakekit::SoundCalls())
            stopped = stopped || (call.op == "Stop" && call.sound == staffMusic);
        EXPECT_TRUE(stopped);
        EXPECT_EQ(fakekit::PathOf(BackgroundImages[0]), "dat/img/back/back000.jpg");
        EXPECT_EQ(CurrentBgm, 0);
        // StaffPictureOf gives -1 for all eight slots, so no staff picture is left loaded.
        for (int k = 0; k < 8; ++k) EXPECT_EQ(StaffPictureOf(BackgroundImages[k]), -1) << k;
    }
}

}  // namespace
