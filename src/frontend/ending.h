// The ending block: filled by the final boss, run by the ending and the staff roll. Its fade
// level is the game-wide FadeOut (frontend/frontend.h), shared with the play screen.
#pragma once

constexpr int EndingRows = 4;
constexpr int EndingRowSize = 160;  // UTF-8

struct EndingRecord {
    int EndingTimer;
    int EndingLine;
    int EndingNumber;   // PlayerCharacter x 2 + (1 with a continue used)
    int EndingPicture;
    int EndingLineColor[EndingRows];
    char EndingText[EndingRows][EndingRowSize];
};

extern EndingRecord EndingBlock;
