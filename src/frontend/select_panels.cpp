// The texts of the selection screen: the small rank badge, the character's name and ability,
// and the weapon list. The Extra stage dims what it will not let the player take.
#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

namespace {

// Dimmed unless the last main stage was cleared without a continue by that character (and
// weapon): only the Extra stage asks for it.
bool DimmedForExtra(int weapon) {
    return Rank == ExtraRank && HasNoContinueClear(CharacterCursor, weapon) == 0;
}

}  // namespace

void DrawRankBadge() {
    SetBlendMode(2, 255);
    if (InRange(Rank, RankCount)) {
        RankPicture& p = RankPictures[Rank];
        EaseToward(&p.Y, p.TargetY, 10);
        DrawImageRotatedF(512, static_cast<float>(p.Y), 0.2, 0.0, RankImages[Rank], 0, 0);
    }
    SetBlendMode(0, 255);
}

void DrawCharacterBlock() {
    int c = CharacterCursor;
    bool dim = DimmedForExtra(-1);
    KitColor name = dim ? ColorFromRgb(127, 103, 0) : ColorFromRgb(255, 207, 0);
    KitColor ability = dim ? ColorFromRgb(127, 127, 111) : ColorFromRgb(255, 255, 223);
    DrawTextCentred(320, 50, PlayerSelectText(c, 3, 0), name, FontHandles[3]);
    DrawStringWithFont(192, 98, PlayerSelectText(c, 4, 0), ability, FontHandles[4], 0, 0);
    DrawStringWithFont(192, 118, PlayerSelectText(c, 5, 0), ability, FontHandles[4], 0, 0);
}

void DrawWeaponList() {
    EaseToward(&WeaponListAlpha, WeaponListAlphaTarget, 4);
    int c = CharacterCursor;
    bool dim = DimmedForExtra(WeaponCursor);
    KitColor details = dim ? ColorFromRgb(111, 128, 128) : ColorFromRgb(223, 255, 255);
    for (int i = 0; i < WeaponCount; i++) {
        WeaponRow& row = WeaponRows[i];
        EaseToward(&row.X, row.TargetX, 4);
        EaseToward(&row.Alpha, row.TargetAlpha, 4);
        int x = static_cast<int>(row.X);
        KitColor name = !dim && i == WeaponCursor ? ColorFromRgb(128, 255, 255)
                                                  : ColorFromRgb(64, 128, 128);
        SetBlendMode(1, static_cast<int>(WeaponListAlpha));
        DrawStringWithFont(x, 170 + 100 * i, PlayerSelectText(c, i, 0), name, FontHandles[3], 0,
                           0);
        SetBlendMode(1, static_cast<int>(row.Alpha));
        DrawStringWithFont(x, 210 + 100 * i, PlayerSelectText(c, i, 1), details, FontHandles[4],
                           0, 0);
        DrawStringWithFont(x, 230 + 100 * i, PlayerSelectText(c, i, 2), details, FontHandles[4],
                           0, 0);
    }
    SetBlendMode(0, 255);
}
