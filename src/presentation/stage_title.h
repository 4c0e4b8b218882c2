// The stage title card.
#pragma once

struct StageTitleCardRecord {
    int Shown;  // 1 while the card is on
    int Image;  // kit handle of the title picture
    int Frame;  // played frames since the card started
    int Alpha;  // 0..256
};

extern StageTitleCardRecord StageTitleCard;

void ShowStageTitle();
void UpdateStageTitle();
