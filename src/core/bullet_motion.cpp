// Motion codes: how a spawner launches a bullet on a behaviour with that behaviour's
// parameters taken from the blackboards.
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

// The systematic motions come in fours by the quadrant of the velocity already stored.
int Quadrant(const Bullet& b) { return (b.Vx >= 0 ? 2 : 0) + (b.Vy >= 0 ? 1 : 0); }

}  // namespace

void SetBulletMotion(int slot, int code) {
    Bullet* bp = BulletAt(slot);
    if (!bp) return;
    Bullet& b = *bp;
    switch (code) {
    case 0:
        b.Pattern = 0 + Quadrant(b);
        break;
    case 1:
        b.Pattern = 4 + Quadrant(b);
        b.RealArg[0] = PatternArgReal[0];
        b.RealArg[1] = PatternArgReal[1];
        break;
    case 2:
        b.Pattern = 8 + Quadrant(b);
        b.IntArg[0] = PatternArgInt[0];
        b.IntArg[1] = PatternArgInt[1];
        break;
    case 15:
        b.Pattern = 15;
        b.RealArg[0] = PatternArgReal[0];
        b.Age = PatternArgInt[0];
        break;
    case 16:
    case 70:
        b.Pattern = code;
        b.RealArg[0] = PatternArgReal[0];
        b.RealArg[1] = b.Angle;
        b.Age = PatternArgInt[0];
        break;
    case 19:
        b.Pattern = 19;
        b.IntArg[0] = PatternArgInt[0];
        b.IntArg[1] = PatternArgInt[1];
        b.IntArg[3] = PatternArgInt[3];
        b.CancelProof = 1;
        break;
    case 24:
        b.Pattern = 24;
        b.RealArg[0] = b.Angle;
        b.RealArg[1] = 0;
        b.RealArg[2] = 0.14;
        b.RealArg[3] = SelectByRankReal(0.91, 0.915, 0.93, 0.94, 0, 0);
        b.Age = PatternArgInt[0];
        break;
    case 29:
        b.Pattern = 29;
        b.RealArg[0] = b.Angle;
        b.RealArg[1] = 0;
        b.RealArg[2] = 0.05;
        b.IntArg[0] = PatternArgInt[0];
        b.Age = -2 * PatternArgInt[0];
        break;
    case 30:
        b.Pattern = 30;
        b.RealArg[0] = b.Angle;
        b.RealArg[1] = 0;
        b.RealArg[2] = PatternArgInt[2] * 0.03;
        b.IntArg[0] = PatternArgInt[0];
        b.Age = -3 * PatternArgInt[0];
        break;
    case 34:
        b.Pattern = 34;
        b.RealArg[0] = b.Angle;
        b.RealArg[1] = 0;
        b.CancelProof = 1;
        break;
    case 36:
        b.Pattern = 36;
        b.RealArg[0] = b.Angle;
        b.RealArg[1] = 0;
        b.RealArg[2] = 0.1;
        b.IntArg[0] = 2 * PatternArgInt[1];
        b.Age = -3 * PatternArgInt[1];
        break;
    case 50:
        b.Pattern = 50;
        b.IntArg[0] = RandInt(2) * 30 - 30;
        break;
    case 51:
    case 60:
    case 62:
        b.Pattern = code;
        break;
    case 53:
        b.Pattern = 8 + Quadrant(b);
        b.IntArg[0] = PatternArgInt[3];
        b.IntArg[1] = PatternArgInt[4];
        break;
    case 63:
        b.Pattern = 63;
        // The first volley of its card flies straight; later ones get a random offset.
        b.RealArg[0] = StageFrame == 121 ? 0 : RandReal(3141) * 0.001;
        break;
    case 96:
        b.Pattern = 96;
        b.IntArg[0] = PatternArgInt[0];
        b.IntArg[1] = PatternArgInt[1];
        b.RealArg[0] = 2.0;
        break;
    case 115:
        b.Pattern = 115;
        b.RealArg[0] = 0;
        break;
    default:
        // Any other code leaves the bullet on the behaviour it had.
        break;
    }
}
