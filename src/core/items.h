// Items: the pick-ups dropped by enemies, bosses and the player.
#pragma once

constexpr int ItemPoolSize = 100;
constexpr int ItemKindCount = 8;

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

// First free slot, or -1.
int FindFreeItem();
// The items of a dead enemy or of a boss at the end of a phase.
void DropEnemyItems(int slot);
// The items the player scatters at a lost life (reads Power before it is cleared).
void DropDeathItems();
void UpdateItems();
// Pickup; last step of the collision.
void CollectItems();
