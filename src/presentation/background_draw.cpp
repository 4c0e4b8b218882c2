// Drawing the stage background: the painter for the stage, part, phase and opponent inside
// the field clip (which follows the screen shake), then the boss circles.
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

constexpr int PainterStages = 7;

constexpr BackgroundPainter StagePainters[PainterStages] = {
    DrawStage0Background, DrawStage1Background, DrawStage2Background, DrawStage3Background,
    DrawStage4Background, DrawStage5Background, DrawStage6Background,
};

// Every Omniverse fight is drawn with a spell painter, by opponent.
constexpr BackgroundPainter OmniversePainters[OmniverseOpponents] = {
    DrawStage0SpellBackground,     DrawStage1SpellBackground,
    DrawStage2MidSpellBackground,  DrawOmniverseSpellBackground3,
    DrawStage3SpellBackground,     DrawStage4SpellBackground,
    DrawOmniverseSpellBackground6, DrawOmniverseSpellBackground7,
};

BackgroundPainter SpellPainter() {
    bool midBoss = StagePart == 1;
    switch (Stage) {
    case 0: return DrawStage0SpellBackground;
    case 1: return DrawStage1SpellBackground;
    case 2: return midBoss ? DrawStage2MidSpellBackground : DrawStage2SpellBackground;
    case 3: return DrawStage3SpellBackground;
    case 4: return DrawStage4SpellBackground;
    case 5:
        if (!midBoss) return DrawStage5SpellBackground;
        return BossPhase == 1 ? DrawStage5MidSpellBackgroundA : DrawStage5MidSpellBackgroundB;
    case 6:
        if (midBoss) return DrawStage6MidSpellBackground;
        return BossPhase == 17 ? DrawStage6SpellBackground17 : DrawStage6SpellBackground;
    default: return nullptr;
    }
}

}  // namespace

BackgroundPainter ChooseBackgroundPainter() {
    if (Stage == OmniverseStage)
        return InRange(StagePart, OmniverseOpponents) ? OmniversePainters[StagePart] : nullptr;
    if (BossState.PhaseKind == 2) return SpellPainter();
    return InRange(Stage, PainterStages) ? StagePainters[Stage] : nullptr;
}

void DrawStageBackground() {
    // Background option off: the field shows only what lies on it, circles included.
    if (Config[3] != 0) {
        int dx = static_cast<int>(Shake.OffsetX);
        int dy = static_cast<int>(Shake.OffsetY);
        SetDrawClipRect(32 + dx, 16 + dy, 416 + dx, 464 + dy);
        BackgroundPainter painter = ChooseBackgroundPainter();
        if (painter) painter();
        SetDrawClipRect(0, 0, 640, 480);
    }
    if (PlayState == 0) UpdateBossCircle();
    DrawBossCircle();
}
