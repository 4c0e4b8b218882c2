// Collision, graze, damage and enemy death.
#pragma once

// Bomb, shots, player, item pickup.
void CollideAll();
void CollidePlayer();
void CollideShots();
// 1 when (r1 + r2)^2 > (x1 - x2)^2 + (y1 - y2)^2 (touching circles do not overlap).
int CirclesOverlap(double x1, double y1, double x2, double y2, double r1, double r2);
int EnemyBodySize(int kind);
int ShotHitsEnemy(int shot, int enemy, int left, int right, int up, int down);
// Takes hit points off an enemy (with the boss's protection rules), scores, then KillEnemy.
void DamageEnemy(int slot, int damage);
// Nothing while the slot is free or Hp is 1 or more; otherwise the enemy's death.
void KillEnemy(int slot);
double PointInCircle(double px, double py, double cx, double cy, double r);
double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by);
