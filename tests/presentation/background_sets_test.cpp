// The background sets: the files each set puts in which slot, the values it starts from,
// the random draws it takes, and the release of the previous set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "presentation/background_fixture.h"
#include "presentation/layers.h"

namespace {

using backtest::SlotFile;

// One row of the expected table: the set passed to LoadStageBackground, the StagePart value set
// just before that load, and the file expected in each slot. The tests index slots from 0 to
// BackgroundImageCount - 1, so every row needs at least that many entries.
struct SetFiles {
    int set;
    int opponent;  // StagePart, read by the Omniverse set (7)
    std::vector<std::string> slots;  // eight entries, "" for an empty slot
};

const SetFiles StageSetFiles[] = {
    {-1, 0, {"back000.jpg", "back001.png", "back002.png", "", "", "", "", ""}},
    {0, 0, {"back100.wmv", "back110.jpg", "back111.png", "back112.png", "", "", "", ""}},
    {1, 0,
     {"back210.jpg", "back211.png", "back200.wmv", "back201.wmv", "back201.wmv", "", "", ""}},
    {2, 0, {"back300.wmv", "back310.jpg", "back311.png", "", "", "", "", ""}},
    {3, 0, {"back400.jpg", "back410.jpg", "back411.jpg", "", "", "", "", ""}},
    {4, 0, {"back510.jpg", "back002.png", "back520.bmp", "", "", "", "", ""}},
    {5, 0,
     {"", "back002.png", "back520.bmp", "back610.jpg", "back510.jpg", "back410.jpg",
      "back411.jpg", ""}},
    // PlayerCharacter 0.
    {6, 0,
     {"back700.png", "back002.png", "back520.bmp", "back710.png", "back610.jpg", "back700.png",
      "", ""}},
    {7, 0, {"", "back110.jpg", "back111.png", "back112.png", "", "", "", ""}},
    {7, 1, {"back210.jpg", "back211.png", "", "", "", "", "", ""}},
    {7, 2, {"", "back310.jpg", "", "", "", "", "", ""}},
    {7, 3, {"", "", "back311.png", "", "", "", "", ""}},
    {7, 4, {"", "back410.jpg", "back411.jpg", "", "", "", "", ""}},
    {7, 5, {"back510.jpg", "back002.png", "back520.bmp", "", "", "", "", ""}},
    {7, 6, {"", "", "", "back610.jpg", "", "", "", ""}},
    {7, 7, {"", "back002.png", "back520.bmp", "back710.png", "", "", "", ""}},
    // No such set or opponent: nothing at all.
    {8, 0, {"", "", "", "", "", "", "", ""}},
    {-2, 0, {"", "", "", "", "", "", "", ""}},
    {7, 8, {"", "", "", "", "", "", "", ""}},
    {7, -1, {"", "", "", "", "", "", "", ""}},
};

// The fixture adds nothing of its own. Each test works on the state left by
// backtest::BackgroundTest.
class BackgroundSets : public backtest::BackgroundTest {};

// All rows run in one test. SCOPED_TRACE tags each failure with its set and opponent.
TEST_F(BackgroundSets, EachSetPutsItsFilesInItsSlots) {
    for (const SetFiles& row : StageSetFiles) {
        SCOPED_TRACE("set " + std::to_string(row.set) + " opponent " +
                     std::to_string(row.opponent));
        // A full previous set, so that every slot the new set leaves out must be emptied.
        LoadStageBackground(5);
        // By this point every slot from 0 to 5 is filled, whatever was loaded before.
        LoadStageBackground(6);
        // StagePart is set only after the preloads and before the load under test, because set 7
        // reads it when it loads.
        StagePart = row.opponent;
        LoadStageBackground(row.set);
        // Slots the row leaves as "" are checked too, so an emptied slot must report an empty file
        // name.
        for (int slot = 0; slot < BackgroundImageCount; ++slot)
            EXPECT_EQ(SlotFile(slot), row.slots[slot]) << "slot " << slot;
    }
}

// A stage's pictures are readied as they load, before its first frame; the title's wait for
// their first draw, which comes straight away.
TEST_F(BackgroundSets, AStagesPicturesAreReadiedAsTheyLoad) {
    // No preload here, so each row loads on top of the previous row's set.
    for (const SetFiles& row : StageSetFiles) {
        SCOPED_TRACE("set " + std::to_string(row.set) + " opponent " +
                     std::to_string(row.opponent));
        StagePart = row.opponent;
        // Only prepare calls made after this mark belong to this load.
        size_t before = fakekit::PrepareCalls().size();
        LoadStageBackground(row.set);
        std::vector<std::string> prepared;
        for (size_t i = before; i < fakekit::PrepareCalls().size(); ++i) {
            int handle = fakekit::PrepareCalls()[i];
            // Each prepared handle is traced back to its slot. A handle found in no slot stops the
            // row, because its file could not be named.
            auto slot = std::find(std::begin(BackgroundImages), std::end(BackgroundImages), handle);
            ASSERT_NE(slot, std::end(BackgroundImages)) << "handle " << handle;
            prepared.push_back(SlotFile(int(slot - std::begin(BackgroundImages))));
        }
        std::vector<std::string> expected;
        // Set -1 lists three files yet expects nothing prepared, so the title set readies no
        // picture at load. For other sets the expected order is slot order.
        if (row.set >= 0)
            for (const std::string& file : row.slots)
                if (!file.empty()) expected.push_back(file);
        EXPECT_EQ(prepared, expected);
    }
}

// Files that appear twice in a set get two distinct handles, so each slot owns its own picture and
// can be released on its own.
TEST_F(BackgroundSets, RepeatedFilesAreIndependentCopies) {
    LoadStageBackground(1);
    EXPECT_NE(BackgroundImages[3], BackgroundImages[4]);
    LoadStageBackground(6);
    EXPECT_NE(BackgroundImages[0], BackgroundImages[5]);
}

// Characters 1 and 2 take back712.png and back711.png, not in numeric order. The grey is written
// to all three channels of ExtraBackgroundTint.
TEST_F(BackgroundSets, LastStagePictureAndRoadGreyFollowTheCharacter) {
    const struct {
        int character;
        const char* file;
        double grey;
    } rows[] = {{0, "back710.png", 0.3}, {1, "back712.png", 0.7}, {2, "back711.png", 0.5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        PlayerCharacter = row.character;
        LoadStageBackground(6);
        EXPECT_EQ(SlotFile(3), row.file);
        // Exact comparison works because the tints are stored from constants, not computed.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ExtraBackgroundTint[c], row.grey);
    }
}

// One character needs two loads: opponent 5 sets the tunnel's SpellBackgroundTint, and opponent 7
// sets slot 3 and ExtraBackgroundTint.
TEST_F(BackgroundSets, OmniverseTintsAndPictureFollowTheCharacter) {
    const struct {
        int character;
        const char* file;
        double grey;
        double tunnel[3];
    } rows[] = {
        {0, "back710.png", 0.15, {0.4, 0.1, 0.1}},
        {1, "back712.png", 0.3, {0.1, 0.1, 0.4}},
        {2, "back711.png", 0.15, {0.1, 0.4, 0.1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.character);
        PlayerCharacter = row.character;
        StagePart = 5;
        LoadStageBackground(7);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(SpellBackgroundTint[c], row.tunnel[c]);
        StagePart = 7;
        LoadStageBackground(7);
        EXPECT_EQ(SlotFile(3), row.file);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ExtraBackgroundTint[c], row.grey);
    }
}

// Characters 7 and -1 both fall back to character 0's values: back710.png, grey 0.3 and a red
// channel of 0.4. Only channel 0 is checked.
TEST_F(BackgroundSets, ACharacterOutsideTheTablesTakesTheFirstRow) {
    PlayerCharacter = 7;
    LoadStageBackground(6);
    EXPECT_EQ(SlotFile(3), "back710.png");
    EXPECT_EQ(ExtraBackgroundTint[0], 0.3);
    PlayerCharacter = -1;
    StagePart = 5;
    LoadStageBackground(7);
    EXPECT_EQ(SpellBackgroundTint[0], 0.4);
}

TEST_F(BackgroundSets, StartValuesOfTheScrollingAndSlidingStages) {
    // 7 is a marker value, so any parameter a set writes shows up as a change.
    for (double& p : BackgroundParams) p = 7;
    LoadStageBackground(0);
    // Set 0 puts its two pictures 424 apart: -200 and 224.
    EXPECT_EQ(BackgroundParams[0], -200);
    EXPECT_EQ(BackgroundParams[1], 224);

    for (double& p : BackgroundParams) p = 7;
    LoadStageBackground(3);
    EXPECT_EQ(BackgroundParams[0], 0);
    EXPECT_EQ(BackgroundParams[1], 0);
    EXPECT_EQ(BackgroundParams[2], 0);

    for (double& p : BackgroundParams) p = 7;
    Stage = 7;
    StagePart = 0;
    // Opponent 0 of set 7 starts like set 0, and opponent 1 starts like set 3's first value.
    LoadStageBackground(7);
    EXPECT_EQ(BackgroundParams[0], -200);
    EXPECT_EQ(BackgroundParams[1], 224);
    StagePart = 1;
    LoadStageBackground(7);
    EXPECT_EQ(BackgroundParams[0], 0);
    // Other sets leave the values alone.
    for (double& p : BackgroundParams) p = 7;
    // Set 2 writes no start values, so every parameter keeps the marker.
    LoadStageBackground(2);
    for (double p : BackgroundParams) EXPECT_EQ(p, 7);
}

// Set 4 zeroes P[0] to P[4] and puts the scene centre at (192, 224), the same point the other
// tests use as the field centre.
TEST_F(BackgroundSets, Stage4StartsAtTheFieldCentreWithAWhiteSpellTint) {
    for (double& p : BackgroundParams) p = 7;
    LoadStageBackground(4);
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(BackgroundParams[k], 0) << k;
    EXPECT_EQ(SceneCentreX, 192);
    EXPECT_EQ(SceneCentreY, 224);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(SpellBackgroundTint[c], 1);
}

// The player's offset from (192, 224) is (-92, 76). It is mirrored into P[0] = 192 + 92 × 1.2 =
// 302.4 and P[3] = -150 - 76 × 0.02 = -151.52, while P[4] stays at a fixed -150.
TEST_F(BackgroundSets, Stage5StartsFromThePlayerMirrored) {
    Player.X = 100;
    Player.Y = 300;
    LoadStageBackground(5);
    EXPECT_NEAR(BackgroundParams[0], 192 + 92 * 1.2, 1e-12);  // 302.4
    EXPECT_EQ(BackgroundParams[1], 0);
    EXPECT_EQ(BackgroundParams[2], 0);
    EXPECT_NEAR(BackgroundParams[3], -150 - 76 * 0.02, 1e-12);  // -151.52
    EXPECT_EQ(BackgroundParams[4], -150);
}

// With RandomIndex at 10, the three draws read entries 11, 12 and 13, so each draw advances the
// index before it reads. An entry of 5000 counts as 0.5. The kit draw of 1571 becomes the angle
// 1.571.
TEST_F(BackgroundSets, Stage6TakesThreeTableDrawsInOrderAndOneKitDraw) {
    RandomIndex = 10;
    RandomTable[11] = 5000;  // S[0] = -(int)(0.5 x 301) = -150
    RandomTable[12] = 2000;  // S[1] = -(int)(0.2 x 301) = -60
    RandomTable[13] = 9999;  // S[3] = (int)(0.9999 x 6) = 5
    fakekit::QueueRandomUpTo({1571});
    SceneCentreX = SceneCentreY = 9;
    LoadStageBackground(6);

    // S[2] is a fixed 60 taken without a draw. Each of the three draws moved the index once.
    EXPECT_EQ(RandomIndex, 13);
    EXPECT_EQ(fakekit::RandomUpToCalls(), 1);
    EXPECT_EQ(BackgroundState[0], -150);
    EXPECT_EQ(BackgroundState[1], -60);
    EXPECT_EQ(BackgroundState[2], 60);
    EXPECT_EQ(BackgroundState[3], 5);
    EXPECT_EQ(BackgroundParams[0], 0);
    // P[1] starts at -768, half of the 1536 the road pictures wrap by.
    EXPECT_EQ(BackgroundParams[1], -768);
    EXPECT_DOUBLE_EQ(BackgroundParams[4], 1.571);
    // P[2] and P[3] sit on a circle of radius 500 around the field centre, shifted by -1075 on
    // both axes, at angle P[4].
    EXPECT_NEAR(BackgroundParams[2], std::cos(1.571) * 500 + 192 - 1075, 1e-9);
    EXPECT_NEAR(BackgroundParams[3], std::sin(1.571) * 500 + 224 - 1075, 1e-9);
    // The scene centre is reset from 9 to 0.
    EXPECT_EQ(SceneCentreX, 0);
    EXPECT_EQ(SceneCentreY, 0);
}

// Set 6 is left out because it does draw from the table. RandomIndex staying at 40 shows that no
// other set reads the table. Only opponent 7 of set 7 takes a kit draw.
TEST_F(BackgroundSets, OnlyStage6TakesTableDrawsAndOnlyTheLastFightsTheKitDraw) {
    const struct {
        int set, opponent, kitDraws;
    } rows[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0},
                {7, 0, 0},  {7, 1, 0}, {7, 2, 0}, {7, 3, 0}, {7, 4, 0}, {7, 5, 0}, {7, 6, 0},
                {7, 7, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE("set " + std::to_string(row.set) + " opponent " +
                     std::to_string(row.opponent));
        RandomIndex = 40;
        int before = fakekit::RandomUpToCalls();
        StagePart = row.opponent;
        LoadStageBackground(row.set);
        EXPECT_EQ(RandomIndex, 40);
        EXPECT_EQ(fakekit::RandomUpToCalls() - before, row.kitDraws);
    }
}

// The kit value of 3000 becomes the angle 3.0, and the picture is placed on the same circle as in
// set 6.
TEST_F(BackgroundSets, OmniverseLastOpponentStartsItsCirclingPicture) {
    fakekit::QueueRandomUpTo({3000});
    StagePart = 7;
    LoadStageBackground(7);
    EXPECT_DOUBLE_EQ(BackgroundParams[4], 3.0);
    EXPECT_NEAR(BackgroundParams[2], std::cos(3.0) * 500 + 192 - 1075, 1e-9);
    EXPECT_NEAR(BackgroundParams[3], std::sin(3.0) * 500 + 224 - 1075, 1e-9);
}

// Set 0 fills slots 0 to 3. Loading set -1 must delete exactly those four handles, once each and
// in slot order, before or apart from the handles it creates.
TEST_F(BackgroundSets, LoadingReleasesEveryPictureOfThePreviousSetOnce) {
    LoadStageBackground(0);
    std::vector<int> previous(BackgroundImages, BackgroundImages + 4);
    size_t before = fakekit::DeleteCalls().size();
    LoadStageBackground(-1);
    std::vector<int> deleted(fakekit::DeleteCalls().begin() + before, fakekit::DeleteCalls().end());
    EXPECT_EQ(deleted, previous);
    for (int h : previous) EXPECT_FALSE(fakekit::IsLive(h));
}

// Stage 1's cycle releases the first movie; the next load releases the other slots and
// leaves the emptied one alone, so no picture is ever released twice.
TEST_F(BackgroundSets, ASlotReleasedByTheMovieCycleIsNotReleasedAgain) {
    // Set 1 fills slots 0 to 4. Setting both state values to 1 brings the movie cycle to the step
    // where one update releases slot 2 and marks it -1.
    Stage = 1;
    LoadStageBackground(1);
    std::vector<int> handles(BackgroundImages, BackgroundImages + 5);
    BackgroundState[0] = 1;
    BackgroundState[1] = 1;
    size_t before = fakekit::DeleteCalls().size();
    UpdateStageBackground();
    EXPECT_EQ(BackgroundImages[2], -1);
    LoadStageBackground(2);

    std::vector<int> deleted(fakekit::DeleteCalls().begin() + before, fakekit::DeleteCalls().end());
    // Slot 2's handle goes first, deleted by the update. The next load then deletes the remaining
    // slots in order and skips slot 2, because -1 marks it as empty.
    std::vector<int> expected = {handles[2], handles[0], handles[1], handles[3], handles[4]};
    EXPECT_EQ(deleted, expected);
}

// After set -1, slot 5 is empty. Indexes -1 and BackgroundImageCount lie outside the slots. None
// of these three releases deletes anything.
TEST_F(BackgroundSets, ReleasingAnEmptyOrUnknownSlotDoesNothing) {
    LoadStageBackground(-1);
    size_t before = fakekit::DeleteCalls().size();
    ReleaseBackgroundSlot(5);  // empty
    ReleaseBackgroundSlot(-1);
    ReleaseBackgroundSlot(BackgroundImageCount);
    EXPECT_EQ(fakekit::DeleteCalls().size(), before);
    // The first release empties slot 0, so the second release finds nothing to delete.
    ReleaseBackgroundSlot(0);
    ReleaseBackgroundSlot(0);
    EXPECT_EQ(fakekit::DeleteCalls().size(), before + 1);
}

// Each pseudo-3D set sets BgLayerCount to its own count instead of adding to the previous set's
// layers.
TEST_F(BackgroundSets, PseudoThreeDSetsReplaceTheLayers) {
    LoadStageBackground(4);
    EXPECT_EQ(BgLayerCount, 10);  // floor, ceiling and four walls of the tunnel
    LoadStageBackground(5);
    EXPECT_EQ(BgLayerCount, 9);   // nine strips of floor
    LoadStageBackground(6);
    EXPECT_EQ(BgLayerCount, 1);   // one stack of sheets
    // The Omniverse's tunnel opponent borrows the pictures without the tunnel.
    StagePart = 5;
    LoadStageBackground(7);
    EXPECT_EQ(BgLayerCount, 1);
}

}  // namespace
