// Entries of the bullet table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/bullets/bullet_patterns.h"

const int UnbuiltBulletPatterns[] = {
    213, 214, 216, 218, 225,
};
const int UnbuiltBulletPatternCount = sizeof(UnbuiltBulletPatterns) / sizeof(UnbuiltBulletPatterns[0]);

void BulletPattern213(int) {}
void BulletPattern214(int) {}
void BulletPattern216(int) {}
void BulletPattern218(int) {}
void BulletPattern225(int) {}
