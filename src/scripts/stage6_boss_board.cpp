// Card 138, which the Extra boss plays against Sumi: the whole field becomes a board of 8 by
// 12 cells made of bullets that scrolls down a row a second. Black discs enter row by row at
// the top; every three seconds the player's own cell takes a white disc, which turns white
// every black run it closes against another white disc, as in Reversi. The boss leaves the
// field and comes back later to fire fans.
//
// The board: the cell bullet of (c, r) in slot 10r + c holds the cell's state in IntArg[9]
// (0 empty, 1 white, -1 black) and shows a black disc; the cover bullet 200 slots above it
// shows a white one; bullet 1000 keeps the scroll in RealArg[9]. Shared slots:
// PatternArgInt[0] and [1] the lengths of the grid's lines, [2] the rows fed so far.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/stage6_boss.h"

namespace {

constexpr int CoverOffset = 200;
constexpr int ScrollSlot = 1000;
constexpr double Cell = 48;
constexpr double ParkX = -2976;
constexpr double ScrollStep = 0.8;
constexpr KitColor GridColour = 16777215;

int CellSlot(int column, int row) { return 10 * row + column; }

bool OnBoard(int column, int row) {
    return InRange(column, BoardColumns) && InRange(row, BoardRows);
}

void WriteBoardBullet(int slot, int column, int row, bool cover) {
    Bullet* b = BulletAt(slot);
    if (!b) return;
    b->State = 1;
    b->Age = 0;
    b->AnimFrame = 0;
    b->GrazeCooldown = 0;
    b->Kind = cover ? 28 : 27;
    b->BlendMode = 0;
    b->BlendParam = 255;
    b->CancelProof = 1;
    b->NoCollision = cover ? 1 : 0;
    b->Scale = 1.0;
    if (cover) {
        SetBulletColor(slot, 254, 254, 254);
    } else {
        SetBulletColor(slot, 0, 0, 0);
    }
    b->IntArg[9] = 0;
    b->IntArg[0] = column;
    b->IntArg[1] = row;
    b->X = Cell * column + ParkX;
    b->Y = BoardScroll() + 24 + Cell * row;
    b->Pattern = cover ? 155 : 154;
}

void SetUpBoard(Enemy* boss) {
    if (boss) ChargeExtra(boss, 12, 255, 255, 255, boss->X, boss->Y, false);
    PatternArgInt[0] = PatternArgInt[1] = PatternArgInt[2] = 0;
    BoardScroll() = -Cell;
    for (int c = 0; c < BoardColumns; ++c) {
        for (int r = 0; r < BoardRows; ++r) {
            WriteBoardBullet(CoverOffset + CellSlot(c, r), c, r, true);
            WriteBoardBullet(CellSlot(c, r), c, r, false);
        }
    }
}

// count discs of the state into empty cells of the top row, each in a random column drawn
// again until its cell is empty.
void PlaceDiscs(int count, int state) {
    for (int k = 0; k < count; ++k) {
        int c;
        do {
            c = RandInt(7);
        } while (BoardCellState(c, 0) != 0);
        SetBoardCellState(c, 0, state);
    }
}

// What the top row receives on feed n (the rows fed so far, mod 6): white discs first, then
// black ones.
struct Feed {
    int white, black;
};
constexpr Feed Feeds[6] = {{3, 3}, {3, 3}, {0, 3}, {0, 0}, {0, 8}, {3, 3}};

void ScrollBoard() {
    double& scroll = BoardScroll();
    scroll += ScrollStep;
    if (scroll < 0) return;
    scroll -= Cell;
    for (int c = 0; c < BoardColumns; ++c) {
        for (int r = BoardRows - 1; r >= 1; --r) SetBoardCellState(c, r, BoardCellState(c, r - 1));
        SetBoardCellState(c, 0, 0);
    }
    PatternArgInt[2] += 1;
    const Feed& feed = Feeds[PatternArgInt[2] % 6 < 0 ? 0 : PatternArgInt[2] % 6];
    PlaceDiscs(feed.white, 1);
    PlaceDiscs(feed.black, -1);
}

void PlayerMove() {
    int c = static_cast<int>(Player.X / Cell);
    int r = static_cast<int>((Player.Y - BoardScroll()) / Cell);
    c = c < 0 ? 0 : (c > BoardColumns - 1 ? BoardColumns - 1 : c);
    r = r < 0 ? 0 : (r > BoardRows - 1 ? BoardRows - 1 : r);
    ReversiFlip(c, r);
    RequestSound(SoundSwitch);
}

void FireFans(const Enemy* boss) {
    if (!boss) return;
    for (int k = 0; k < 2; ++k) {
        SpawnBulletFan(12, 2, 0, 0, 255, 0, 255, boss->X, boss->Y + 20, 9, 0.6981317007977333,
                       1.2 + 0.4 * k, Pi, 0, 0, 1, SoundBullet);
        SpawnBulletFan(12, 2, 0, 0, 255, 0, 255, boss->X, boss->Y + 20, 9, 0.6981317007977333,
                       2.4 + 0.4 * k, 0, 0, 0, 1, SoundBullet);
    }
}

// The grid grows from the top and the left edge, drawn with the script's step.
void DrawGrid() {
    for (int i = 1; i <= 8; ++i)
        DrawLineShape(48 * i + 32, 16, 48 * i + 32, PatternArgInt[0] + 16, GridColour, 1);
    for (int j = 1; j <= 10; ++j) {
        int y = static_cast<int>(16 + BoardScroll() + 48 * j);
        DrawLineShape(32, y, PatternArgInt[1] + 32, y, GridColour, 1);
    }
    if (PatternArgInt[0] <= 448) PatternArgInt[0] += 4;
    if (PatternArgInt[1] <= 384) PatternArgInt[1] += 4;
}

}  // namespace

double& BoardScroll() { return Bullets[ScrollSlot].RealArg[9]; }

int BoardCellState(int column, int row) {
    return OnBoard(column, row) ? Bullets[CellSlot(column, row)].IntArg[9] : 0;
}

void SetBoardCellState(int column, int row, int state) {
    if (OnBoard(column, row)) Bullets[CellSlot(column, row)].IntArg[9] = state;
}

void ReversiFlip(int column, int row) {
    if (!OnBoard(column, row) || BoardCellState(column, row) != 0) return;
    SetBoardCellState(column, row, 1);
    constexpr int Directions[8][2] = {{-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                      {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    for (const auto& d : Directions) {
        int c = column + d[0], r = row + d[1];
        while (OnBoard(c, r) && BoardCellState(c, r) == -1) {
            c += d[0];
            r += d[1];
        }
        if (!OnBoard(c, r) || BoardCellState(c, r) != 1) continue;
        for (int fc = column + d[0], fr = row + d[1]; fc != c || fr != r; fc += d[0], fr += d[1])
            SetBoardCellState(fc, fr, 1);
    }
}

void RunExtraBoardCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == 1) MoveExtraBoss(boss, 192, 120, 30, 30);
    if (t == 100) SetUpBoard(boss);
    if (t == card.BeginFrame) {
        BeginExtraCard(boss, card);
        TargetExtraBoss(boss, 614, 0, 60, 30);
    }
    if (t >= 320) {
        if (t == 700) TargetExtraBoss(boss, 172, 72, 100, 30);
        if (t == 960) {
            if (boss) ChargeExtra(boss, 12, 0, 0, 255, boss->X, boss->Y, false);
            if (boss) boss->RealArg[0] = 192;
            CastExtra(boss);
        }
        if (t >= 1000 && EveryN(t, 60)) FireFans(boss);
        ScrollBoard();
        if (EveryN(t, 180)) {
            SpawnEffect(13, static_cast<int>(ColorFromRgb(255, 255, 255)), Player.X, Player.Y);
        }
        if (EveryNAt(t, 180, 40)) PlayerMove();
    }
    if (t >= 140) DrawGrid();
}
