// The stage title card: the stage's title picture fades in over a dark band that sweeps
// across the upper field, holds, and fades out; stage 2's picture is animated.
#include <cstdio>

#include "core/game_math.h"
#include "core/game_state.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"
#include "presentation/stage_title.h"

namespace {

constexpr int AnimatedStage = 2;
constexpr int AnimatedVariants = 6;
constexpr int VariantFrames = 6;
constexpr int TitledStages = 7;  // the Omniverse battle (Stage 7) has no card
constexpr int FadeInEnd = 64;
constexpr int FadeOutStart = 192;
constexpr int LastFrame = 256;

void ReleasePicture() {
    if (StageTitleCard.Image > 0) DeleteImage(StageTitleCard.Image, 0);
    StageTitleCard.Image = 0;
}

// The card owns its picture: a new one releases the one it replaces.
void LoadTitlePicture(int stage, int variant) {
    ReleasePicture();
    if (!InRange(stage, TitledStages)) return;
    char path[64];
    if (stage == AnimatedStage)
        std::snprintf(path, sizeof path, "dat/img/board/title2_%d.png", variant);
    else
        std::snprintf(path, sizeof path, "dat/img/board/title%d.png", stage);
    StageTitleCard.Image = LoadImageFile(path, 0);
}

}  // namespace

void ShowStageTitle() {
    StageTitleCard.Shown = 1;
    StageTitleCard.Frame = 0;
    LoadTitlePicture(Stage, 0);
}

void UpdateStageTitle() {
    StageTitleCardRecord& card = StageTitleCard;
    if (card.Shown != 1) return;
    if (Stage == AnimatedStage && card.Frame % VariantFrames == 0)
        LoadTitlePicture(Stage, (card.Frame % (AnimatedVariants * VariantFrames)) / VariantFrames);
    if (card.Frame < FadeInEnd) card.Alpha += 4;
    if (card.Frame > FadeOutStart) card.Alpha -= 4;
    if (card.Frame <= LastFrame) {
        card.Frame += 1;
    } else {
        card.Frame = 0;
        card.Alpha = 0;
        card.Shown = 0;
        ReleasePicture();
    }
}

void DrawStageTitle() {
    const StageTitleCardRecord& card = StageTitleCard;
    if (card.Shown != 1) return;
    if (card.Frame <= 128)
        SetBlendMode(1, 192);
    else
        SetBlendMode(1, static_cast<int>(card.Alpha * 0.75));
    // The band accelerates from the field's left edge; the frame hides what passes its right.
    DrawRectShape(32, 64, static_cast<int>(card.Frame * card.Frame * 0.08) + 32, 192,
                  ColorFromRgb(16, 16, 16), 1);
    SetBlendMode(1, card.Alpha);
    DrawFieldRota(192, 160, 1.0, 0.0, card.Image, 1, 0);
    SetBlendMode(0, 255);
}
