// Placeholders until the asset tables land.
#include "core/assets.h"

int BossPortraitImages[8][5];
