// Enemy bullets and zones.
#pragma once

// Every live bullet, then every live zone.
void UpdateBullets();
