// The frame around the field, the side panel (score, high score, lives, bombs, power, graze,
// difficulty), the oxygen and hydrogen gauges and the boss marker under the field.
#include <cstdio>

#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

KitColor PanelColour() { return ColorFromRgb(240, 240, 240); }

void PanelText(int x, int y, const char* text, int font, KitColor colour, KitColor edge = 0) {
    DrawStringWithFont(x, y, text, colour, FontHandles[font], edge, 0);
}

// The nine digits of a score, leading zeros included.
void NineDigits(char (&text)[16], int n) {
    std::snprintf(text, sizeof text, "%d%d%d%d%d%d%d%d%d", DigitAt(n, 8), DigitAt(n, 7),
                  DigitAt(n, 6), DigitAt(n, 5), DigitAt(n, 4), DigitAt(n, 3), DigitAt(n, 2),
                  DigitAt(n, 1), DigitAt(n, 0));
}

// The stored high score of this run's mode: the card's own at Rank 5, else the rank's.
int StoredHiScore() {
    const int* entry = Rank == CardModeRank
                           ? CardHiScoreEntry(PlayerCharacter, Weapon, BossState.SpellNumber)
                           : HiScoreEntry(Rank, PlayerCharacter, Weapon);
    return entry ? *entry : 0;
}

struct Rgb {
    int r, g, b;
};
struct RankName {
    const char* text;
    int x;
    Rgb colour, edge;
};
constexpr RankName RankNames[6] = {
    {"EASY", 505, {240, 240, 240}, {32, 196, 32}},
    {"NORMAL", 490, {240, 240, 240}, {32, 128, 128}},
    {"HARD", 505, {240, 240, 240}, {32, 32, 196}},
    {"LUNATIC", 485, {240, 240, 240}, {140, 32, 140}},
    {"EXTRA", 500, {16, 16, 16}, {240, 240, 240}},
    {"OMNIVERSE", 470, {240, 240, 240}, {32, 32, 32}},
};

void DrawGauges() {
    DrawImage(1, Player.Oxygen + 10, GaugeImages[0], 1);
    DrawImage(1, Player.Oxygen + Player.Hydrogen + 10, GaugeImages[2], 1);
    DrawImage(1, 74, GaugeImages[1], 1);
    DrawImage(1, Player.Oxygen + 394, GaugeImages[3], 1);
}

// A marker in the bottom frame strip under the boss.
void DrawBossMarker() {
    const BossStateRecord& s = BossState;
    if (s.BossPresent == 0 || s.BossMarkerOn == 0) return;
    const Enemy* boss = BossEnemy();
    if (!boss || !(boss->X > 0 && boss->X < 384)) return;
    DrawImageRotated(static_cast<int>(boss->X) + 32, 472, 1.0, 0.0, BossMarkerImage, 1, 0);
}

}  // namespace

void DrawBoard() {
    DrawImage(0, 0, BoardFrameImages[0], 0);
    DrawImage(32, 0, BoardFrameImages[1], 0);
    DrawImage(32, 464, BoardFrameImages[2], 0);
    DrawImage(416, 0, BoardFrameImages[3], 0);
    DrawSidePanel();
    DrawBossMarker();
}

void DrawSidePanel() {
    KitColor colour = PanelColour();
    char text[16];
    NineDigits(text, Player.Score);
    PanelText(506, 59, text, 6, colour);

    // The high-score line always shows the larger of the two.
    int hiScore = StoredHiScore();
    if (hiScore > Player.Score) NineDigits(text, hiScore);
    PanelText(506, 38, text, 6, colour);

    for (int i = 0; i < Player.Lives; i++) DrawImage(508 + 12 * i, 98, LifeStarImage, 1);
    for (int i = 0; i < Player.Bombs; i++) DrawImage(508 + 12 * i, 130, BombStarImage, 1);

    std::snprintf(text, sizeof text, "%d.", Player.Power / 100);
    PanelText(508, 157, text, 6, colour);
    std::snprintf(text, sizeof text, "%d%d", (Player.Power / 10) % 10, Player.Power % 10);
    PanelText(530, 160, text, 7, colour);

    std::snprintf(text, sizeof text, "%d", Player.Graze);
    PanelText(508, 190, text, 6, colour);

    if (InRange(Rank, CountOf(RankNames))) {
        const RankName& name = RankNames[Rank];
        PanelText(name.x, 13, name.text, 8, ColorFromRgb(name.colour.r, name.colour.g, name.colour.b),
                  ColorFromRgb(name.edge.r, name.edge.g, name.edge.b));
    }

    DrawGauges();
}
