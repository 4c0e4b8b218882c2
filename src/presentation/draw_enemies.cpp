// Ordinary enemies and summoned familiars with their health bars; bosses go through their
// pose animation.
#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

constexpr int EnemyImageRows = 6;
constexpr int EnemyImageFrames = 4;
constexpr int FirstBossKind = 10;
constexpr int LastBossKind = 19;
constexpr int FirstFamiliarKind = 100;

// Health-bar colour of each picture row.
struct Rgb {
    int r, g, b;
};
constexpr Rgb BarColours[EnemyImageRows] = {
    {255, 64, 64}, {64, 64, 255}, {64, 255, 64}, {64, 255, 255}, {255, 255, 64}, {255, 64, 255},
};
constexpr int BarLength = 24;

// The picture row of an ordinary enemy (Kind) or a familiar (Kind - 100); -1 for a boss or
// a Kind without a drawing.
int PictureRow(int kind) {
    if (kind >= 0 && kind < FirstBossKind) return kind;
    if (kind >= FirstFamiliarKind) return kind - FirstFamiliarKind;
    return -1;
}

// A bar 24 pixels long at full health, 12 pixels left of the sprite's centre and 26 above
// it, in screen coordinates without the shake.
void DrawHealthBar(const Enemy& e, const Rgb& colour) {
    // An enemy without a hit-point maximum has no bar to show.
    if (e.HpMax == 0) return;
    int w = static_cast<int>(static_cast<double>(e.Hp) / e.HpMax * BarLength);
    int x = static_cast<int>(e.X) + 20;
    int y = static_cast<int>(e.Y);
    DrawLineShape(x, y - 9, x + w, y - 9, ColorFromRgb(32, 32, 32), 1);
    DrawLineShape(x, y - 10, x + w, y - 10, ColorFromRgb(colour.r, colour.g, colour.b), 1);
}

void DrawOrdinaryEnemy(const Enemy& e) {
    int row = PictureRow(e.Kind);
    if (!InRange(row, EnemyImageRows)) return;
    if (InRange(e.AnimFrame, EnemyImageFrames))
        DrawFieldRota(e.X, e.Y, 1.0, 0.0, EnemyImages[row][e.AnimFrame], 1, e.Facing == 1 ? 1 : 0);
    DrawHealthBar(e, BarColours[row]);
}

}  // namespace

void DrawEnemies() {
    for (Enemy& e : Enemies) {
        if (e.State != 1) continue;
        if (e.Kind >= FirstBossKind && e.Kind <= LastBossKind)
            DrawBoss(e);
        else
            DrawOrdinaryEnemy(e);
    }
}
