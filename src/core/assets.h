// The pictures, sound effects and fonts loaded once at start-up, the bullet radius table,
// and the start-up defaults.
#pragma once

// Board and HUD.
extern int BoardFrameImages[4];
extern int HitboxImage;
extern int SpellResultImages[2];
extern int TalkBoxImage;
extern int BossMarkerImage;
extern int StaffRollBackImage;
extern int LifeStarImage;
extern int BombStarImage;
extern int GaugeImages[4];

// Bullets: [row][variant].
constexpr int BulletImageRows = 19;
constexpr int BulletImageVariants = 4;
extern int BulletImages[BulletImageRows][BulletImageVariants];

// Player.
extern int PlayerSpriteImages[3][12];
extern int MainShotImages[3];
extern int ShotImages[9];
extern int OptionImages[9];
extern int BombImages[9];
extern int PlayerPortraitImages[3][8];

// Enemies and bosses.
extern int EnemyImages[6][4];
extern int BossSheetImages[9][16];
extern int BossPortraitImages[8][5];
extern int BossCircleImages[2];
extern int BossNameImages[7];

// Items, endings, menus.
extern int ItemImages[8];
extern int EndingImages[3][5];
extern int TitleMenuImages[5];
extern int RankImages[6];

extern int FontHandles[16];

// Graze and hit radius of each bullet Kind 0..37.
struct RadiusPair {
    double Graze;
    double Hit;
};
constexpr int BulletKindCount = 38;
extern RadiusPair BulletRadius[BulletKindCount];

void LoadAssets(int withSounds);
// Makes the textures of the pictures a run can draw and opens the faces of the fonts, so that
// none of it is done in the frame that first shows them: the side panel, the player's
// sprites, shots, options and bombs, the enemies and bullets, every boss's sheet, portraits,
// circles and name, the items, and the running character's portraits. The title, ending and
// staff-roll pictures wait for their first draw. What is made once stays, so only the first
// run pays for it.
void PrepareRunAssets();
void FillRandomTable();
void InitDefaults();
void SetRadiusPair(RadiusPair* entry, double r);
