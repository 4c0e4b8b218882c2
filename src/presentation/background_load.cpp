// The background sets: which pictures and movies each stage (and the title, and each
// Omniverse opponent) loads into BackgroundImages, and the animation values it starts from.
#include <cmath>
#include <cstdio>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/layers.h"

namespace {

constexpr int NoCharacterSlot = -1;
constexpr int CharacterCount = 3;

struct BackgroundSet {
    const char* Files[BackgroundImageCount];  // under dat/img/back/; nullptr leaves it empty
    int CharacterSlot;                        // slot loaded from CharacterPictures, or -1
};

// Sets -1 (the title) to 6, at index set + 1. Slots 1 and 2 also give the zones their
// pictures.
const BackgroundSet StageSets[] = {
    {{"back000.jpg", "back001.png", "back002.png"}, NoCharacterSlot},
    {{"back100.wmv", "back110.jpg", "back111.png", "back112.png"}, NoCharacterSlot},
    // Slots 3 and 4 are two independent copies of the second movie, which take turns.
    {{"back210.jpg", "back211.png", "back200.wmv", "back201.wmv", "back201.wmv"},
     NoCharacterSlot},
    {{"back300.wmv", "back310.jpg", "back311.png"}, NoCharacterSlot},
    {{"back400.jpg", "back410.jpg", "back411.jpg"}, NoCharacterSlot},
    {{"back510.jpg", "back002.png", "back520.bmp"}, NoCharacterSlot},
    {{nullptr, "back002.png", "back520.bmp", "back610.jpg", "back510.jpg", "back410.jpg",
      "back411.jpg"},
     NoCharacterSlot},
    {{"back700.png", "back002.png", "back520.bmp", nullptr, "back610.jpg", "back700.png"}, 3},
};

// The Omniverse sets, by opponent: each borrows the pictures of the stage its opponent
// comes from.
const BackgroundSet OmniverseSets[OmniverseOpponents] = {
    {{nullptr, "back110.jpg", "back111.png", "back112.png"}, NoCharacterSlot},
    {{"back210.jpg", "back211.png"}, NoCharacterSlot},
    {{nullptr, "back310.jpg"}, NoCharacterSlot},
    {{nullptr, nullptr, "back311.png"}, NoCharacterSlot},
    {{nullptr, "back410.jpg", "back411.jpg"}, NoCharacterSlot},
    {{"back510.jpg", "back002.png", "back520.bmp"}, NoCharacterSlot},
    {{nullptr, nullptr, nullptr, "back610.jpg"}, NoCharacterSlot},
    {{nullptr, "back002.png", "back520.bmp"}, 3},
};

// The big picture of the last fights, by PlayerCharacter.
const char* const CharacterPictures[CharacterCount] = {"back710.png", "back712.png",
                                                       "back711.png"};
// Grey levels of ExtraBackgroundTint by PlayerCharacter: the Extra stage, the Omniverse's
// last opponent.
const double ExtraRoadGreys[CharacterCount] = {0.3, 0.7, 0.5};
const double OmniverseLastGreys[CharacterCount] = {0.15, 0.3, 0.15};
// SpellBackgroundTint of the Omniverse's opponent 5, by PlayerCharacter.
const double OmniverseTunnelTints[CharacterCount][3] = {
    {0.4, 0.1, 0.1}, {0.1, 0.1, 0.4}, {0.1, 0.4, 0.1}};

// PlayerCharacter as a row of the tables above; any other value takes the first row.
int CharacterRow() { return InRange(PlayerCharacter, CharacterCount) ? PlayerCharacter : 0; }

void LoadSet(const BackgroundSet& set) {
    for (int slot = 0; slot < BackgroundImageCount; ++slot) {
        const char* file =
            slot == set.CharacterSlot ? CharacterPictures[CharacterRow()] : set.Files[slot];
        if (file == nullptr) continue;
        char path[64];
        std::snprintf(path, sizeof path, "dat/img/back/%s", file);
        BackgroundImages[slot] = LoadImageFile(path, 0);
    }
}

void SetTint(double* tint, double r, double g, double b) {
    tint[0] = r;
    tint[1] = g;
    tint[2] = b;
}

// Stage 0: two scrolling pictures 424 pixels apart.
void StartScrollingPair() {
    BackgroundParams[0] = -200;
    BackgroundParams[1] = 224;
}

void StartStage3() {
    BackgroundParams[0] = 0;
    BackgroundParams[1] = 0;
    BackgroundParams[2] = std::sin(BackgroundParams[1]) * 192;
}

void StartStage4() {
    double* p = BackgroundParams;
    p[0] = p[1] = p[2] = p[3] = 0;
    p[4] = std::sin(p[2]) * 60;
    SceneCentreX = std::cos(p[0]) * p[4] + 192;
    SceneCentreY = std::sin(p[0]) * p[4] + 224;
    SetTint(SpellBackgroundTint, 1, 1, 1);
}

void StartStage5() {
    double* p = BackgroundParams;
    p[0] = 192 - (Player.X - 192) * 1.2;
    p[1] = 0;
    p[2] = 0;
    p[3] = -150 - (Player.Y - 224) * 0.02;
    p[4] = -150;
}

// The circling spell picture starts at a phase from the kit's own generator, so that it
// changes no run.
void StartCirclingPicture() {
    BackgroundParams[4] = RandomUpTo(6283) * 0.001;
    PlaceCirclingPicture();
}

void StartStage6() {
    BackgroundParams[0] = 0;
    BackgroundParams[1] = -768;
    // Three draws, in this order: the two road pictures' x, then the road's colour.
    BackgroundState[0] = -RandInt(300);
    BackgroundState[1] = -RandInt(300);
    BackgroundState[2] = 60;
    BackgroundState[3] = RandInt(5);
    double grey = ExtraRoadGreys[CharacterRow()];
    SetTint(ExtraBackgroundTint, grey, grey, grey);
    StartCirclingPicture();
    SceneCentreX = 0;
    SceneCentreY = 0;
}

void LoadOmniverseSet(int opponent) {
    if (!InRange(opponent, OmniverseOpponents)) {
        std::fprintf(stderr, "LoadStageBackground: no background for opponent %d\n", opponent);
        return;
    }
    LoadSet(OmniverseSets[opponent]);
    switch (opponent) {
    case 0: StartScrollingPair(); break;
    case 1: BackgroundParams[0] = 0; break;
    case 5: {
        const double* tint = OmniverseTunnelTints[CharacterRow()];
        SetTint(SpellBackgroundTint, tint[0], tint[1], tint[2]);
        break;
    }
    case 7: {
        double grey = OmniverseLastGreys[CharacterRow()];
        SetTint(ExtraBackgroundTint, grey, grey, grey);
        StartCirclingPicture();
        break;
    }
    default: break;
    }
}

// A stage's pictures get their textures as they are loaded, before its frames (the title's
// at its first draw, which comes straight away).
void PrepareBackgroundPictures() {
    for (int image : BackgroundImages)
        if (image > 0) PrepareImage(image);
}

}  // namespace

void PlaceCirclingPicture() {
    BackgroundParams[2] = std::cos(BackgroundParams[4]) * 500 + 192 - 1075;
    BackgroundParams[3] = std::sin(BackgroundParams[4]) * 500 + 224 - 1075;
}

void ReleaseBackgroundSlot(int slot) {
    if (!InRange(slot, BackgroundImageCount)) return;
    if (BackgroundImages[slot] > 0) DeleteImage(BackgroundImages[slot], 0);
    BackgroundImages[slot] = -1;
}

void LoadStageBackground(int set) {
    for (int slot = 0; slot < BackgroundImageCount; ++slot) ReleaseBackgroundSlot(slot);

    if (set == OmniverseStage) {
        LoadOmniverseSet(StagePart);
        PrepareBackgroundPictures();
        return;
    }
    if (!InRange(set + 1, CountOf(StageSets))) return;
    LoadSet(StageSets[set + 1]);
    if (set >= 0) PrepareBackgroundPictures();
    // The pseudo-3-D stages drop the previous layers and build their own.
    if (set >= 4) {
        ResetLayers();
        AddStageLayers(set);
    }
    switch (set) {
    case 0: StartScrollingPair(); break;
    case 3: StartStage3(); break;
    case 4: StartStage4(); break;
    case 5: StartStage5(); break;
    case 6: StartStage6(); break;
    default: break;
    }
}
