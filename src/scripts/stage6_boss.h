// What the Extra boss's fight shares: its phase table (kind, runner and, for the card phases,
// the card each character meets), the rules every phase follows (the bomb rule, the eased
// moves, the charges, the retarget) and the phases' runners, which Stage6Boss dispatches by
// BossPhase.
//
// The table is data: each card phase names, for each character, the card with its numbers
// and the function that plays its frames.
#pragma once

#include "core/enemies.h"
#include "platform/kit.h"

enum class ExtraPhaseKind : unsigned char {
    Talk,           // a conversation (or the wait before it); it ends the phase itself
    NonSpell,       // an ordinary attack, ended in the core
    Card,           // a spell card by PlayerCharacter, under the bomb rule, ended in the core
    ZoneInterlude,  // an interlude that takes one throw-away draw at the start of each call
    Interlude,      // an interlude ended by the script
    Closing,        // the clean-up and the return to the title
};

struct ExtraCard;
using ExtraPhaseRunner = void (*)(Enemy* boss);
using ExtraCardRunner = void (*)(Enemy* boss, const ExtraCard& card);

// A card as its phase begins it.
struct ExtraCard {
    int Number;          // the card number (spellBase) and the number of its name
    int BeginFrame;      // the StageFrame of its BeginBossPhase
    int Seconds;
    int Hp;              // 0: a survival card (only the timer ends it)
    int ByHpMultiplier;  // 1: Hp x HpMultiplier
    int GraceSeconds;    // opening seconds without damage; 0 keeps the core's default
    int Intangible;      // 1: the boss turns intangible as the card begins
    ExtraCardRunner Run;  // the card's frames
};

struct ExtraPhase {
    ExtraPhaseKind Kind;
    ExtraPhaseRunner Run;  // the phase's frames (not for cards)
    ExtraCard Cards[3];    // card phases: by PlayerCharacter
};

constexpr int ExtraPhaseCount = 26;
extern const ExtraPhase ExtraPhases[ExtraPhaseCount];

// The card the player's character meets in a card phase; nullptr for any other phase.
const ExtraCard* ExtraCardOf(int phase, int character);

// ---- rules every phase follows --------------------------------------------------------

// The bomb rule of the card phases: while a bomb runs the boss (and the three figures of
// the last card) takes no damage and its marker is hidden.
void ApplyExtraBombRule();
// The card's name, then BeginBossPhase, then its grace and intangibility.
void BeginExtraCard(Enemy* boss, const ExtraCard& card);
// The boss eases toward (x, y) by (target - place) / (dx, dy) a frame (EnemyPattern017).
void MoveExtraBoss(Enemy* boss, double x, double y, double dx, double dy);
// A new target without touching the boss's pattern.
void TargetExtraBoss(Enemy* boss, double x, double y, double dx, double dy);
// An effect of the type in (red, green, blue) at (x, y); with cast the boss takes its
// casting pose from the start.
void ChargeExtra(Enemy* boss, int type, int red, int green, int blue, double x, double y,
                 bool cast);
// The boss's casting pose from the start.
void CastExtra(Enemy* boss);
// A new target near the player: x = the player's clamped to 130..254, y = RandReal(range)
// x 0.1 + base, then x += RandReal(60) - 30 (the y draw first).
void RetargetExtraBoss(Enemy* boss, double base, double range);

// ---- the phases' runners ----------------------------------------------------------------

void RunExtraOpening(Enemy* boss);          // phase 0
void RunExtraOrbChainPhase1(Enemy* boss);   // the non-spells
void RunExtraOrbChainPhase3(Enemy* boss);
void RunExtraOrbChainPhase5(Enemy* boss);
void RunExtraOrbLadder(Enemy* boss);        // phase 7
void RunExtraOrbChainPhase10(Enemy* boss);
void RunExtraWideRings(Enemy* boss);        // phase 12
void RunExtraGreyWall(Enemy* boss);         // phase 15
void RunExtraClock(Enemy* boss);            // phase 19
void RunExtraSceneWait(Enemy* boss);        // phase 21
void RunExtraLastCard(Enemy* boss, const ExtraCard& card);   // phase 22, card 152
void RunExtraBoardCard(Enemy* boss, const ExtraCard& card);  // phase 11, card 138
void RunExtraLabyrinthCard(Enemy* boss, const ExtraCard& card);  // phase 11, card 137
void RunExtraArrowsCard(Enemy* boss, const ExtraCard& card);     // phase 11, card 139
void RunExtraCleanUp(Enemy* boss);          // phase 23
void RunExtraClosingTalk(Enemy* boss);      // phase 24
void RunExtraReturnToTitle(Enemy* boss);    // phase 25

// ---- the first card phases (2, 4 and 6) ----------------------------------------------

void RunExtraColourPointsCard(Enemy* boss, const ExtraCard& card);    // card 125
void RunExtraHexagonCard(Enemy* boss, const ExtraCard& card);         // card 126
void RunExtraFollowerCard(Enemy* boss, const ExtraCard& card);        // card 127
void RunExtraTickingRingsCard(Enemy* boss, const ExtraCard& card);    // card 128
void RunExtraClosingCircleCard(Enemy* boss, const ExtraCard& card);   // card 129
void RunExtraClimbingRowsCard(Enemy* boss, const ExtraCard& card);    // card 130
void RunExtraCageCard(Enemy* boss, const ExtraCard& card);            // card 131
void RunExtraTurningEllipseCard(Enemy* boss, const ExtraCard& card);  // card 132
void RunExtraMinesCard(Enemy* boss, const ExtraCard& card);           // card 133

// ---- the survival cards (phases 16 and 17), the interlude after them, and phase 20 ----

// The boss parked far off the field (Pattern 0, X = Y = 90000): she can neither be hit nor
// collide.
void HideExtraBoss(Enemy* boss);
void RunExtraPortalCard(Enemy* boss, const ExtraCard& card);        // card 143
void RunExtraRingCard(Enemy* boss, const ExtraCard& card);          // card 144
void RunExtraCurtainCard(Enemy* boss, const ExtraCard& card);       // card 145
void RunExtraTwistedRingsCard(Enemy* boss, const ExtraCard& card);  // card 146
void RunExtraWheelCard(Enemy* boss, const ExtraCard& card);         // card 147
void RunExtraSweepCard(Enemy* boss, const ExtraCard& card);         // card 148
void RunExtraReturnInterlude(Enemy* boss);                          // phase 18
void RunExtraNodeRingCard(Enemy* boss, const ExtraCard& card);      // card 149
void RunExtraCrossingCard(Enemy* boss, const ExtraCard& card);      // card 150
void RunExtraWheelTrailCard(Enemy* boss, const ExtraCard& card);    // card 151

// ---- the zone interludes (phases 8 and 13) and the zone cards (phases 9 and 14) ----------

// The unit directions of the sphere points of card 134: 10 lat + lon for latitudes 1..9 and
// longitudes 0..9, and 0 and 1 for the two poles.
constexpr int SphereVectorCount = 100;
extern KitVector SphereVectors[SphereVectorCount];

void RunExtraFirstZoneInterlude(Enemy* boss);                       // phase 8
void RunExtraSecondZoneInterlude(Enemy* boss);                      // phase 13
void RunExtraSphereCard(Enemy* boss, const ExtraCard& card);        // card 134
void RunExtraEmitterCard(Enemy* boss, const ExtraCard& card);       // card 135
void RunExtraFamiliarCard(Enemy* boss, const ExtraCard& card);      // card 136
void RunExtraOrbitingZonesCard(Enemy* boss, const ExtraCard& card); // card 140
void RunExtraStreamCard(Enemy* boss, const ExtraCard& card);        // card 141
void RunExtraZoneDanceCard(Enemy* boss, const ExtraCard& card);     // card 142

// ---- the board of card 138 --------------------------------------------------------------

constexpr int BoardColumns = 8;
constexpr int BoardRows = 12;
// The state of cell (column, row): 0 empty, 1 white disc, -1 black disc (IntArg[9] of bullet
// 10 row + column); 0 for a cell off the board.
int BoardCellState(int column, int row);
void SetBoardCellState(int column, int row, int state);
// Places a white disc on an empty cell and turns white every black run it closes against
// another white disc, in the eight directions. An occupied cell, or one off the board,
// changes nothing.
void ReversiFlip(int column, int row);
// The board's scroll (RealArg[9] of bullet 1000).
double& BoardScroll();
