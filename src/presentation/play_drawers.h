// The drawers that DrawPlayScreen calls, in the groups it calls them. Some advance state as
// they draw (the boss poses and kind-22 bullet frames with their random draws, the banner
// countdowns), so they run once per drawn play frame and in that order.
#pragma once

// ---- field objects ----
// The three blocks of 1000 bullets as three layers; per block normal bullets, then full
// additive ones, then the rest.
void DrawBullets();
// One bullet in State 1 (live), 2 (appearing) or 3 (vanishing), by its Kind.
void DrawBulletLive(int slot);
void DrawBulletAppear(int slot);
void DrawBulletVanish(int slot);
// Enemies with their health bars, bosses through their pose animation.
void DrawEnemies();
void DrawPlayer();
// Main shots, then the shots and options of the chosen weapon.
void DrawShots();
void DrawItems();
// Expanding effects and the zones' glow (under the bullets).
void DrawEffects();
// Converging and overlay effects and the zones' outlines (over the bullets).
void DrawEffectsOver();
// The zones' additive glow and their outlines tinted by each zone's colour.
void DrawZoneGlows();
void DrawZoneOutlines();
// The running bomb's look, drawn additively; puts the blend back to (0, 255).
void DrawBomb();

// ---- displays ----
// The frame pictures, the side panel and the boss marker.
void DrawBoard();
void DrawSidePanel();
// The stage title card, the clear banner and the music-title banner's motion.
void DrawBanners();
// The music-title text, the capture banner and, during a phase, the cut-in, the card lines,
// the boss's health bar, name, remaining cards and the phase timer.
void DrawBossHud();
// The running bomb's name with a one-pixel shadow.
void DrawBombName();

struct Enemy;
// One boss (Kind 10..19) through its pose animation; records PosePrevX.
void DrawBoss(Enemy& boss);
