// Entries of the bullet table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/bullets/bullet_patterns.h"

// Every entry is built: the list keeps one placeholder (an array cannot be empty) and counts
// none.
const int UnbuiltBulletPatterns[] = {
    0,
};
const int UnbuiltBulletPatternCount = 0;
