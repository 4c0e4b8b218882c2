// Placeholders until the core services land (sound, assets, save data, random draws).
#include "core/assets.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"

// The table and cursor stay zero here: FillRandomTable does nothing, and no draw moves
// RandomIndex.
int RandomTable[RandomTableSize];
int RandomIndex;
// Draws return 0 for any n and leave RandomIndex as it is, so per-frame draws such as
// UpdatePlayerState's do not advance anything.
double RandReal(double n) { return 0; }
int RandInt(int n) { return 0; }
// The selectors return their first argument whatever Rank or PlayerCharacter hold. Every character
// therefore moves at Speed 4.5 × factor.
int SelectByRank(int easy, int, int, int, int, int) { return easy; }
double SelectByRankReal(double easy, double, double, double, double, double) { return easy; }
int SelectByPlayer(int first, int, int) { return first; }
double SelectByPlayerReal(double first, double, double) { return first; }
// EaseToward leaves *value unchanged, and both conversions return 0 for any angle.
void EaseToward(double* value, double target, double divisor) {}
double DegToRad(double degrees) { return 0; }
double RadToDeg(double radians) { return 0; }

int SoundRequest[SoundCount];
int SoundHandles[SoundCount];
int BgmHandle;
// CurrentBgm starts at -1, and PlayBgm and StopBgm here never change it.
int CurrentBgm = -1;
BgmBannerRecord BgmBanner;
void RequestSound(int) {}
void ClearSoundRequests() {}
void FlushSoundEffects() {}
void PlayBgm(int, int) {}
void StopBgm() {}
// Writes only a terminating zero, and writes nothing when size is 0 or less.
void BgmFileName(int, char* out, int size) { if (size > 0) out[0] = 0; }

// These hold the same slots and settings as DefaultKeyBinding and DefaultConfig. The other arrays
// stay zero, since loading reads nothing and saving writes nothing.
int KeyBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
int Config[5] = {0, 100, 80, 1, 0};
int ClearFlags[SaveRanks][SaveCharacters][SaveWeapons][SaveStages];
int HiScore[SaveRanks][SaveCharacters][SaveWeapons];
int CardHiScore[SaveCharacters][SaveWeapons][CardModeCards];
int SpellStats[SaveCharacters][SaveWeapons][SpellCardCount][2];
int CardModeSpellStats[SaveCharacters][SaveWeapons][CardModeCards][2];
void LoadSaveData() {}
void SaveProgress() {}
void SaveSpellStats() {}
// Volumes are never applied to any mixer.
void SetBgmVolume(int) {}
void SetSeVolume(int) {}
void RecordStageClear() {}

void LoadAssets(int) {}
void FillRandomTable() {}
void InitDefaults() {}
