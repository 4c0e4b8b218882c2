// Entries of the bullet table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/bullets/bullet_patterns.h"

const int UnbuiltBulletPatterns[] = {
    128, 129, 131, 132, 135, 136, 137, 138, 139, 142, 143, 144,
    148, 150, 213, 214, 216, 218, 225,
};
const int UnbuiltBulletPatternCount = sizeof(UnbuiltBulletPatterns) / sizeof(UnbuiltBulletPatterns[0]);

void BulletPattern128(int) {}
void BulletPattern129(int) {}
void BulletPattern131(int) {}
void BulletPattern132(int) {}
void BulletPattern135(int) {}
void BulletPattern136(int) {}
void BulletPattern137(int) {}
void BulletPattern138(int) {}
void BulletPattern139(int) {}
void BulletPattern142(int) {}
void BulletPattern143(int) {}
void BulletPattern144(int) {}
void BulletPattern148(int) {}
void BulletPattern150(int) {}
void BulletPattern213(int) {}
void BulletPattern214(int) {}
void BulletPattern216(int) {}
void BulletPattern218(int) {}
void BulletPattern225(int) {}
