// The boss phase clock: the card's cut-in and name motion, the bonus decay, and the
// countdown that ends a phase when its time runs out. Runs once per played frame.
#include "presentation/spell_timer.h"

#include "core/enemies.h"
#include "core/random.h"

namespace {

constexpr int FramesPerSecond = 60;

void MoveCutIn() {
    BossStateRecord& s = BossState;
    if (s.CutInX >= 184 && s.CutInX <= 216) {
        // It lingers in the middle of the field.
        s.CutInX -= 0.6;
        s.CutInAlpha -= 1.5;
    } else if (s.CutInX > 0) {
        s.CutInX -= 12;
    } else {
        s.CutInX -= 12;
        s.CutInAlpha -= 3;
        if (s.CutInAlpha <= 0) s.SpellStartFlag = 0;
    }
}

}  // namespace

void UpdateSpellTimer() {
    BossStateRecord& s = BossState;
    if (s.SpellBannerTimer != 0) s.SpellBannerTimer -= 1;
    if (s.PhaseKind == 0) return;
    if (s.PhaseKind == 2) {
        if (s.SpellStartFlag != 0) MoveCutIn();
        if (s.SpellNameY > 19) EaseToward(&s.SpellNameY, 19, 12);
        if (s.PhaseSecondsLeft < s.PhaseSeconds - 5) s.SpellBonus -= s.SpellBonusDecay;
    }
    int frames = s.PhaseSecondFrames;
    s.PhaseSecondFrames += 1;
    if (frames == FramesPerSecond - 1) {
        s.PhaseSecondFrames = 0;
        int left = s.PhaseSecondsLeft;
        s.PhaseSecondsLeft -= 1;
        if (left == 0) EndBossPhase(1);
    }
}
