// Items: the pick-ups dropped by enemies, bosses and the player.
#pragma once

constexpr int ItemPoolSize = 100;
constexpr int ItemKindCount = 8;
constexpr int ItemSubKindCount = 4;

struct Item {
    int State;    // 0 free; above 0 in use
    int Age;
    int Kind;     // 0..7
    int Mode;     // 0 falling, 1 homing fast, 2 homing (attraction radius)
    int SubKind;  // 0 normal; 1..3 gauge variants of two boss fights
    double X, Y;
    double Vx, Vy;
    double FallSpeed;
};

extern Item Items[ItemPoolSize];
// Attraction radius of each item Kind, added to the player's ItemRadius.
extern const double ItemKindRadius[ItemKindCount];

// The final boss's twelfth phase (Stage 5, part 3, BossPhase 11), whose gauge the
// SubKind-1 items of dead enemies fill.
bool IsFinalBossGaugePhase();

// First free slot, or -1.
int FindFreeItem();
// The items of a dead enemy or of a boss at the end of a phase.
void DropEnemyItems(int slot);
// The items the player scatters at a lost life (reads Power before it is cleared).
void DropDeathItems();
// Fall, attraction and homing; once per play frame.
void UpdateItems();
// Pickup; last step of the collision.
void CollectItems();
