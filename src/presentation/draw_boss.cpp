// The bosses' sprite sheets and their pose animation: idle, moving right, moving left and
// casting, with each boss's own casting rhythm. The idle cycle takes a random draw, so the
// poses are part of the run's random sequence; they advance in every drawn frame.
#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

constexpr int FirstBossKind = 10;
constexpr int BossSheets = 8;
constexpr int SheetCells = 16;
// Cells 0-3 idle, 4-7 moving right, 8-11 moving left, 12-15 casting.
constexpr int RightCells = 4;
constexpr int LeftCells = 8;
constexpr int CastCells = 12;
constexpr int MovePeriod = 5;
// Below this many pixels a frame the boss counts as standing still.
constexpr double DeadZone = 0.1;

enum : int { PoseIdle = 0, PoseRight = 1, PoseLeft = 2, PoseCast = 3, PoseSwing = 4, PoseSwingBack = 5 };

enum class CastRhythm {
    HoldLast,      // steps to the last cell and holds it
    Loop,          // steps through the four cells over and over
    EndAfterLast,  // steps through the four cells, then back to idle
    StepAndHold,   // steps to the last cell, holds, then back to idle (boss 5)
    Alternate,     // steps to cell 14, then 14 and 15 alternate
    None,          // the sheet has only the idle cells
};

struct BossVariant {
    CastRhythm rhythm;
    int castPeriod;  // draws per casting cell
    int castHold;    // StepAndHold: draws on the last cell; Alternate: draws per swap
    int idlePeriod;  // draws per idle cell
    bool idleRepeat;  // the idle cycle usually shows cell 1 again instead of cell 3
};

constexpr BossVariant BossVariants[BossSheets] = {
    /* 0 */ {CastRhythm::HoldLast, 5, 0, 10, true},
    /* 1 */ {CastRhythm::Loop, 8, 0, 8, true},
    /* 2 */ {CastRhythm::None, 0, 0, 10, true},
    /* 3 */ {CastRhythm::EndAfterLast, 10, 0, 10, true},
    /* 4 */ {CastRhythm::EndAfterLast, 10, 0, 10, true},
    /* 5 */ {CastRhythm::StepAndHold, 8, 16, 8, false},
    /* 6 */ {CastRhythm::Alternate, 10, 3, 10, true},
    /* 7 */ {CastRhythm::EndAfterLast, 10, 0, 10, true},
};

// Boss 5's swinging poses: four cells at this pace, held this long, then the other side.
constexpr int SwingPeriod = 10;
constexpr int SwingHold = 40;

// Boss 4 grows and shrinks with the shared scale during one phase of stage 3's boss fight.
double CellScale(int boss) {
    if (boss == 4 && Stage == 3 && StagePart == 3 && BossPhase == 6) return PatternArgReal[0];
    return 1.0;
}

void DrawCell(const Enemy& e, int boss, int cell, int turn) {
    if (!InRange(cell, SheetCells)) return;
    DrawFieldRota(e.X, e.Y, CellScale(boss), 0.0, BossSheetImages[boss][cell], 1, turn);
}

// Steps PoseFrame up to 3 every period draws; once on 3 for hold draws, ends in nextPose.
void StepThenHold(Enemy& e, int period, int hold, int nextPose) {
    if (e.PoseFrame < 3) {
        if (e.PoseTick >= period) {
            e.PoseFrame += 1;
            e.PoseTick = 0;
        }
    } else if (e.PoseTick >= hold) {
        e.Pose = nextPose;
        e.PoseFrame = 0;
        e.PoseTick = 0;
    }
}

void CastStep(Enemy& e, const BossVariant& v) {
    switch (v.rhythm) {
    case CastRhythm::HoldLast:
        if (e.PoseTick >= v.castPeriod) {
            if (e.PoseFrame < 3) e.PoseFrame += 1;
            e.PoseTick = 0;
        }
        break;
    case CastRhythm::Loop:
        if (e.PoseTick >= v.castPeriod) {
            e.PoseFrame += 1;
            if (e.PoseFrame > 3) e.PoseFrame = 0;
            e.PoseTick = 0;
        }
        break;
    case CastRhythm::EndAfterLast:
        if (e.PoseTick >= v.castPeriod) {
            e.PoseFrame += 1;
            if (e.PoseFrame >= 4) {
                e.Pose = PoseIdle;
                e.PoseFrame = 0;
            }
            e.PoseTick = 0;
        }
        break;
    case CastRhythm::StepAndHold: StepThenHold(e, v.castPeriod, v.castHold, PoseIdle); break;
    case CastRhythm::Alternate:
        if (e.PoseFrame < 2) {
            if (e.PoseTick >= v.castPeriod) {
                e.PoseFrame += 1;
                e.PoseTick = 0;
            }
        } else if (e.PoseTick >= v.castHold) {
            e.PoseFrame = e.PoseFrame == 2 ? 3 : 2;
            e.PoseTick = 0;
        }
        break;
    case CastRhythm::None: break;
    }
}

void MoveStep(Enemy& e, int boss, int pose, int firstCell) {
    if (e.Pose == PoseIdle) {
        e.PoseTick = 0;
        e.PoseFrame = 0;
    }
    e.Pose = pose;
    DrawCell(e, boss, firstCell + e.PoseFrame, 0);
    e.PoseTick += 1;
    if (e.PoseTick >= MovePeriod) {
        if (e.PoseFrame < 3) e.PoseFrame += 1;
        e.PoseTick = 0;
    }
}

// Idle cells 0, 1, 2, then usually cell 1 again (PoseFrame -1) and rarely 3.
void IdleStep(Enemy& e, int boss, const BossVariant& v) {
    if (e.Pose == PoseRight || e.Pose == PoseLeft) {
        e.PoseTick = 0;
        e.PoseFrame = 0;
    }
    e.Pose = PoseIdle;
    if (v.idleRepeat && e.PoseFrame == -1) {
        DrawCell(e, boss, 1, 0);
        e.PoseTick += 1;
        if (e.PoseTick >= v.idlePeriod) {
            e.PoseFrame = 0;
            e.PoseTick = 0;
        }
        return;
    }
    DrawCell(e, boss, e.PoseFrame, 0);
    e.PoseTick += 1;
    if (e.PoseTick >= v.idlePeriod) {
        e.PoseFrame += 1;
        if (e.PoseFrame >= 4) {
            e.PoseFrame = 0;
        } else if (e.PoseFrame == 3 && v.idleRepeat) {
            if (RandInt(5) != 0) e.PoseFrame = -1;
        }
        e.PoseTick = 0;
    }
}

void StepPose(Enemy& e, int boss) {
    const BossVariant& v = BossVariants[boss];
    if (v.rhythm == CastRhythm::None) {
        IdleStep(e, boss, v);
        return;
    }
    if (boss == 5 && (e.Pose == PoseSwing || e.Pose == PoseSwingBack)) {
        bool back = e.Pose == PoseSwingBack;
        DrawCell(e, boss, CastCells + e.PoseFrame, back ? 1 : 0);
        e.PoseTick += 1;
        StepThenHold(e, SwingPeriod, SwingHold, back ? PoseSwing : PoseSwingBack);
        return;
    }
    if (e.Pose == PoseCast) {
        DrawCell(e, boss, CastCells + e.PoseFrame, 0);
        e.PoseTick += 1;
        CastStep(e, v);
        return;
    }
    if (e.X > e.PosePrevX + DeadZone)
        MoveStep(e, boss, PoseRight, RightCells);
    else if (e.X < e.PosePrevX - DeadZone)
        MoveStep(e, boss, PoseLeft, LeftCells);
    else
        IdleStep(e, boss, v);
}

}  // namespace

void DrawBoss(Enemy& e) {
    int boss = e.Kind - FirstBossKind;
    if (InRange(boss, BossSheets)) {
        SetBlendMode(1, BossState.BossAlpha);
        StepPose(e, boss);
        e.PosePrevX = e.X;
        SetBlendMode(0, 255);
    } else {
        // The two bosses without a sheet draw nothing but still follow their movement.
        e.PosePrevX = e.X;
    }
}
