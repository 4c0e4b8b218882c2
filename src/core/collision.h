// Collision, graze, damage and enemy death.
#pragma once

// Grazing a bullet again takes this many frames inside its graze circle.
constexpr int GrazeCooldownFrames = 60;
// Score of one graze and of one damage call.
constexpr int GrazeScore = 10;
constexpr int HitScore = 10;

// Bomb, shots, player, item pickup.
void CollideAll();
// Graze and hit by bullets, enemy bodies, the zone rule of some spell cards.
void CollidePlayer();
// The graze of one bullet inside the player's graze circle: the cooldown rule, or the
// one-time oxygen drain of the kind-34 bullets.
void GrazeBullet(int slot);
// 1 during the spell cards whose player must stay inside a zone.
int ZoneRuleApplies();
// Main shots, then the weapon of the run, against the enemies on the field.
void CollideShots();
// 1 when (r1 + r2)^2 > (x1 - x2)^2 + (y1 - y2)^2 (touching circles do not overlap).
int CirclesOverlap(double x1, double y1, double x2, double y2, double r1, double r2);
// Half-width of an enemy's body by Kind: 16, 24 for kind 5, 32 for kinds 6..19.
int EnemyBodySize(int kind);
// Box test of OptionShots[shot] against Enemies[enemy] widened by the enemy's body size;
// edges that meet count. 0 for a slot outside either pool.
int ShotHitsEnemy(int shot, int enemy, int left, int right, int up, int down);
// Takes hit points off an enemy (with the boss's protection rules), scores, then KillEnemy.
void DamageEnemy(int slot, int damage);
// Nothing while the slot is free or Hp is 1 or more; otherwise the enemy's death.
void KillEnemy(int slot);

// Plane geometry of the spinning-square bomb.
struct Point2 {
    double X, Y;
};
// 1.0 when r^2 > (px - cx)^2 + (py - cy)^2, else 0.0.
double PointInCircle(double px, double py, double cx, double cy, double r);
// Distance from p to the segment ab.
double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by);
void Sub2(Point2* out, Point2 a, Point2 b);
double Cross2(Point2 u, Point2 v);
double Dot2(Point2 u, Point2 v);
// Signed angle from a - o to b - o.
double AngleBetween(Point2 o, Point2 a, Point2 b);
// 1 when the circle meets the quad: a corner strictly inside the circle, the centre inside
// the quad (corners in order of increasing angle about its middle), or an edge closer than r.
int CircleTouchesQuad(const Point2 quad[4], double cx, double cy, double r);
