// Entries that do nothing. A bullet parked on 25 stays where it is unless something else
// moves it; 53 and 227 are chosen by nothing and keep the other indices in place.
#include "behaviours/bullets/bullet_patterns.h"

void BulletPattern025(int) {}
void BulletPattern053(int) {}
void BulletPattern227(int) {}
