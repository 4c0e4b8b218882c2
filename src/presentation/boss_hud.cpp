// The boss display: the music-title text, the capture banner, and during a boss phase the
// spell card's cut-in, name, history and bonus, the boss's health bar, name, remaining
// cards and the phase timer. The display fades while the player is near the top.
#include <cstdio>

#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

constexpr int HistoryCap = 999;

KitColor Black() { return ColorFromRgb(0, 0, 0); }
KitColor Light() { return ColorFromRgb(240, 240, 240); }
KitColor Label() { return ColorFromRgb(255, 220, 160); }

void DrawMusicTitle() {
    if (BgmBanner.Timer == 0) return;
    DrawTextRight(BgmBanner.X + 1, 431, BgmBanner.Text, Black(), FontHandles[11]);
    DrawTextRight(BgmBanner.X, 430, BgmBanner.Text, Light(), FontHandles[11]);
}

// The captured or failed picture across the field, with the bonus when captured; it folds
// to a line over its last 25 frames.
void DrawCaptureBanner() {
    const BossStateRecord& s = BossState;
    int timer = s.SpellBannerTimer;
    if (timer == 0 || !InRange(s.SpellCaptured, 2)) return;
    int image = SpellResultImages[s.SpellCaptured];
    bool captured = s.SpellCaptured != 0;
    char bonus[16];
    std::snprintf(bonus, sizeof bonus, "%d", s.SpellBonus);
    KitColor bonusColour = ColorFromRgb(255, 196, 128);
    if (timer >= 25) {
        if (timer >= 135) SetBlendMode(1, (160 - timer) * 10);
        DrawFieldQuad(0, 120, 384, 120, 384, 136, 0, 136, image, 1);
        if (captured) DrawTextCentred(224, 166, bonus, bonusColour, FontHandles[6]);
        if (timer >= 135) SetBlendMode(0, 255);
        return;
    }
    double h = timer / 3.0;
    DrawFieldQuad(0, 128 - h, 384, 128 - h, 384, 128 + h, 0, 128 + h, image, 1);
    if (captured) {
        SetBlendMode(1, timer * 10);
        DrawTextCentred(224, 166, bonus, bonusColour, FontHandles[6]);
        SetBlendMode(0, 255);
    }
}

void DrawCutIn() {
    const BossStateRecord& s = BossState;
    SetBlendMode(1, static_cast<int>(s.CutInAlpha));
    double x = s.CutInX;
    double y = 224;
    switch (s.BossIndex) {
    case 4: x -= 70; break;
    case 5: x -= 100; break;
    case 7: x -= 35; y = 174; break;
    default: break;
    }
    DrawFieldRota(x, y, 1.0, 0.0, s.BossPortrait, 1, 0);
}

// The card's name with its capture history and the bonus it is worth now.
void DrawCardLines() {
    const BossStateRecord& s = BossState;
    double x = s.SpellNameX;
    double y = s.SpellNameY;
    DrawTextRight(x + 1, y + 1, s.SpellCardName, Black(), FontHandles[11]);
    DrawTextRight(x, y, s.SpellCardName, Light(), FontHandles[11]);
    DrawTextRight(x - 42, y + 20, "History", Label(), FontHandles[12]);
    if (const int* stats = CardStatsEntry(Rank, PlayerCharacter, Weapon, s.SpellNumber)) {
        int attempts = stats[0] < HistoryCap ? stats[0] : HistoryCap;
        int captures = stats[1] < HistoryCap ? stats[1] : HistoryCap;
        char history[32];
        std::snprintf(history, sizeof history, "%d/%d", captures, attempts);
        DrawTextRight(x - 5, y + 20, history, Light(), FontHandles[12]);
    }
    DrawTextRight(x - 126, y + 20, "Bonus", Label(), FontHandles[12]);
    char bonus[16];
    if (s.MissedInPhase == 0 && s.BombUsedInPhase == 0)
        std::snprintf(bonus, sizeof bonus, "%d", s.SpellBonus);
    else
        std::snprintf(bonus, sizeof bonus, "%s", "Failed ");
    DrawTextRight(x - 84, y + 20, bonus, Light(), FontHandles[12]);
}

// The bar is 320 pixels at full health; a survival card (HpMax 0) shows a stub.
void DrawBossHealth() {
    const Enemy* boss = BossEnemy();
    if (!boss) return;
    int right = 42;
    if (boss->HpMax != 0)
        right = static_cast<int>(static_cast<double>(boss->Hp) / boss->HpMax * 320) + 40;
    DrawRectShape(40, 23, right, 25, ColorFromRgb(255, 240, 240), 1);
    DrawRectShape(40, 25, right, 26, Black(), 1);
}

void DrawBossName() {
    const char* name = BossState.BossNameText;
    DrawStringWithFont(41, 27, name, Black(), FontHandles[12], 0, 0);
    DrawStringWithFont(40, 26, name, ColorFromRgb(255, 255, 32), FontHandles[12], 0, 0);
}

void DrawCardsLeft() {
    for (int i = 1; i <= BossState.SpellsLeft; i++) {
        if (i <= 5)
            DrawImageRotated(32 + 10 * i, 41, 0.7, 0.0, BombStarImage, 1, 0);
        else
            DrawImageRotated(32 + 10 * (i - 5), 49, 0.7, 0.0, BombStarImage, 1, 0);
    }
}

// Seconds and hundredths of the phase, red for the last ten seconds.
void DrawPhaseTimer() {
    const BossStateRecord& s = BossState;
    int seconds = s.PhaseSecondsLeft;
    char secondsText[16];
    char hundredthsText[16];
    int hundredths = (59 - s.PhaseSecondFrames) * 166 / 100;
    if (hundredths < 10)
        std::snprintf(hundredthsText, sizeof hundredthsText, "0%d", hundredths);
    else
        std::snprintf(hundredthsText, sizeof hundredthsText, "%d", hundredths);
    KitColor colour = ColorFromRgb(255, 255, 255);
    if (seconds >= 100) {
        std::snprintf(secondsText, sizeof secondsText, "%s", "99.");
        std::snprintf(hundredthsText, sizeof hundredthsText, "%s", "99");
    } else if (seconds >= 10) {
        std::snprintf(secondsText, sizeof secondsText, "%d.", seconds);
    } else if (seconds >= 0) {
        std::snprintf(secondsText, sizeof secondsText, "0%d.", seconds);
        colour = ColorFromRgb(240, 0, 0);
    } else {
        std::snprintf(secondsText, sizeof secondsText, "%s", "00.");
        std::snprintf(hundredthsText, sizeof hundredthsText, "%s", "00");
        colour = ColorFromRgb(240, 0, 0);
    }
    DrawTextRight(370, 0, secondsText, colour, FontHandles[9]);
    DrawTextRight(384, 4.5, hundredthsText, colour, FontHandles[10]);
}

}  // namespace

void DrawBossHud() {
    DrawMusicTitle();
    DrawCaptureBanner();
    const BossStateRecord& s = BossState;
    if (s.PhaseKind == 0) return;
    if (s.PhaseKind == 2 && s.SpellStartFlag != 0) DrawCutIn();
    // Everything below fades while the player is near the top of the field.
    if (Player.Y >= 96)
        SetBlendMode(0, 255);
    else
        SetBlendMode(1, static_cast<int>(Player.Y * 255 / 96));
    if (s.PhaseKind == 2) DrawCardLines();
    DrawBossHealth();
    DrawBossName();
    DrawCardsLeft();
    DrawPhaseTimer();
    SetBlendMode(0, 255);
}
