// The three character portraits of the selection screen: they glide toward their targets and
// the chosen one is drawn last, on top.
#include <initializer_list>

#include "core/assets.h"
#include "core/game_math.h"
#include "core/random.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

SelectPortrait SelectPortraits[CharacterCount];

void SetPortraitTarget(int character, double x, double y, double scale, double alpha) {
    if (!InRange(character, CharacterCount)) return;
    SelectPortrait& p = SelectPortraits[character];
    p.TargetX = x;
    p.TargetY = y;
    p.TargetScale = PortraitScale(character, scale);
    p.TargetAlpha = alpha;
}

void UpdatePortraits() {
    for (SelectPortrait& p : SelectPortraits) {
        EaseToward(&p.X, p.TargetX, 10);
        EaseToward(&p.Y, p.TargetY, 10);
        EaseToward(&p.Scale, p.TargetScale, 10);
        EaseToward(&p.Alpha, p.TargetAlpha, 10);
    }
    int c = CharacterCursor;
    int next = (c + 1) % CharacterCount;
    int previous = (c + 2) % CharacterCount;
    // The side portrait the cursor came from goes under the other one.
    if (PortraitTurn == 1)
        DrawPortraits(next, previous, c);
    else
        DrawPortraits(previous, next, c);
}

void DrawPortraits(int first, int second, int third) {
    for (int k : {first, second, third}) {
        if (!InRange(k, CharacterCount)) continue;
        const SelectPortrait& p = SelectPortraits[k];
        SetBlendMode(1, static_cast<int>(p.Alpha));
        DrawImageRotatedF(static_cast<float>(p.X), static_cast<float>(p.Y), p.Scale, 0.0,
                          PlayerPortraitImages[k][0], 1, 0);
    }
    SetBlendMode(0, 255);
}
