// Entries of the enemy table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/enemies/enemy_patterns.h"

const int UnbuiltEnemyPatterns[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
    25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
    73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
    85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
    97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108,
    109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120,
    121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132,
    133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144,
    145, 146, 147, 148, 149, 150,
};
const int UnbuiltEnemyPatternCount = sizeof(UnbuiltEnemyPatterns) / sizeof(UnbuiltEnemyPatterns[0]);

void EnemyPattern001(int) {}
void EnemyPattern002(int) {}
void EnemyPattern003(int) {}
void EnemyPattern004(int) {}
void EnemyPattern005(int) {}
void EnemyPattern006(int) {}
void EnemyPattern007(int) {}
void EnemyPattern008(int) {}
void EnemyPattern009(int) {}
void EnemyPattern010(int) {}
void EnemyPattern011(int) {}
void EnemyPattern012(int) {}
void EnemyPattern013(int) {}
void EnemyPattern014(int) {}
void EnemyPattern015(int) {}
void EnemyPattern016(int) {}
void EnemyPattern017(int) {}
void EnemyPattern018(int) {}
void EnemyPattern019(int) {}
void EnemyPattern020(int) {}
void EnemyPattern021(int) {}
void EnemyPattern022(int) {}
void EnemyPattern023(int) {}
void EnemyPattern024(int) {}
void EnemyPattern025(int) {}
void EnemyPattern026(int) {}
void EnemyPattern027(int) {}
void EnemyPattern028(int) {}
void EnemyPattern029(int) {}
void EnemyPattern030(int) {}
void EnemyPattern031(int) {}
void EnemyPattern032(int) {}
void EnemyPattern033(int) {}
void EnemyPattern034(int) {}
void EnemyPattern035(int) {}
void EnemyPattern036(int) {}
void EnemyPattern037(int) {}
void EnemyPattern038(int) {}
void EnemyPattern039(int) {}
void EnemyPattern040(int) {}
void EnemyPattern041(int) {}
void EnemyPattern042(int) {}
void EnemyPattern043(int) {}
void EnemyPattern044(int) {}
void EnemyPattern045(int) {}
void EnemyPattern046(int) {}
void EnemyPattern047(int) {}
void EnemyPattern048(int) {}
void EnemyPattern049(int) {}
void EnemyPattern050(int) {}
void EnemyPattern051(int) {}
void EnemyPattern052(int) {}
void EnemyPattern053(int) {}
void EnemyPattern054(int) {}
void EnemyPattern055(int) {}
void EnemyPattern056(int) {}
void EnemyPattern057(int) {}
void EnemyPattern058(int) {}
void EnemyPattern059(int) {}
void EnemyPattern060(int) {}
void EnemyPattern061(int) {}
void EnemyPattern062(int) {}
void EnemyPattern063(int) {}
void EnemyPattern064(int) {}
void EnemyPattern065(int) {}
void EnemyPattern066(int) {}
void EnemyPattern067(int) {}
void EnemyPattern068(int) {}
void EnemyPattern069(int) {}
void EnemyPattern070(int) {}
void EnemyPattern071(int) {}
void EnemyPattern072(int) {}
void EnemyPattern073(int) {}
void EnemyPattern074(int) {}
void EnemyPattern075(int) {}
void EnemyPattern076(int) {}
void EnemyPattern077(int) {}
void EnemyPattern078(int) {}
void EnemyPattern079(int) {}
void EnemyPattern080(int) {}
void EnemyPattern081(int) {}
void EnemyPattern082(int) {}
void EnemyPattern083(int) {}
void EnemyPattern084(int) {}
void EnemyPattern085(int) {}
void EnemyPattern086(int) {}
void EnemyPattern087(int) {}
void EnemyPattern088(int) {}
void EnemyPattern089(int) {}
void EnemyPattern090(int) {}
void EnemyPattern091(int) {}
void EnemyPattern092(int) {}
void EnemyPattern093(int) {}
void EnemyPattern094(int) {}
void EnemyPattern095(int) {}
void EnemyPattern096(int) {}
void EnemyPattern097(int) {}
void EnemyPattern098(int) {}
void EnemyPattern099(int) {}
void EnemyPattern100(int) {}
void EnemyPattern101(int) {}
void EnemyPattern102(int) {}
void EnemyPattern103(int) {}
void EnemyPattern104(int) {}
void EnemyPattern105(int) {}
void EnemyPattern106(int) {}
void EnemyPattern107(int) {}
void EnemyPattern108(int) {}
void EnemyPattern109(int) {}
void EnemyPattern110(int) {}
void EnemyPattern111(int) {}
void EnemyPattern112(int) {}
void EnemyPattern113(int) {}
void EnemyPattern114(int) {}
void EnemyPattern115(int) {}
void EnemyPattern116(int) {}
void EnemyPattern117(int) {}
void EnemyPattern118(int) {}
void EnemyPattern119(int) {}
void EnemyPattern120(int) {}
void EnemyPattern121(int) {}
void EnemyPattern122(int) {}
void EnemyPattern123(int) {}
void EnemyPattern124(int) {}
void EnemyPattern125(int) {}
void EnemyPattern126(int) {}
void EnemyPattern127(int) {}
void EnemyPattern128(int) {}
void EnemyPattern129(int) {}
void EnemyPattern130(int) {}
void EnemyPattern131(int) {}
void EnemyPattern132(int) {}
void EnemyPattern133(int) {}
void EnemyPattern134(int) {}
void EnemyPattern135(int) {}
void EnemyPattern136(int) {}
void EnemyPattern137(int) {}
void EnemyPattern138(int) {}
void EnemyPattern139(int) {}
void EnemyPattern140(int) {}
void EnemyPattern141(int) {}
void EnemyPattern142(int) {}
void EnemyPattern143(int) {}
void EnemyPattern144(int) {}
void EnemyPattern145(int) {}
void EnemyPattern146(int) {}
void EnemyPattern147(int) {}
void EnemyPattern148(int) {}
void EnemyPattern149(int) {}
void EnemyPattern150(int) {}
