// The stage title card.
#pragma once

struct StageTitleCardRecord {
    int Shown;  // 1 while the card is on
    int Image;  // kit handle of the title picture
    int Frame;  // played frames since the card started
    int Alpha;  // 0..256
};

extern StageTitleCardRecord StageTitleCard;

// Starts the card of the current Stage (restarts a running one with the new picture).
void ShowStageTitle();
// One played frame of the card; at its end the picture is released.
void UpdateStageTitle();
// The dark band and the picture, while the card is on.
void DrawStageTitle();
