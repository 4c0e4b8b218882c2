// The persistent state kept in the five save files, and the stage-clear bookkeeping.
#pragma once

constexpr int SaveRanks = 5;       // Ranks 0..4 reach the clear flags and high scores
constexpr int SaveCharacters = 3;
constexpr int SaveWeapons = 3;
constexpr int SaveStages = 7;      // Stages 0..6
constexpr int SpellCardCount = 160;
constexpr int CardModeFirstCard = 153;
constexpr int CardModeCards = 40;
constexpr int CardModeRank = 5;    // the Omniverse battle keeps its own card statistics

// The save files, in the working directory. Each is its arrays one after the other, every
// value a little-endian 32-bit integer, last index fastest; no header.
constexpr const char* ProgressFileName = "ob_sorimbado01.dat";       // KeyBinding, Config, ClearFlags
constexpr const char* HiScoreFileName = "ob_sorimbado_score00.dat";  // HiScore
constexpr const char* CardHiScoreFileName = "ob_sorimbado_score10.dat";  // CardHiScore (read only)
constexpr const char* SpellStatsFileName = "ob_sorimbado_spell01.dat";   // SpellStats
constexpr const char* CardModeStatsFileName = "ob_sorimbado_spell10.dat";  // CardModeSpellStats

// Pad slot 0..15 of Left, Right, Up, Down, Shot, Bomb, Slow, Pause, Skip.
extern int KeyBinding[9];
extern const int DefaultKeyBinding[9];
// [0] Matchless, [1] BGM volume, [2] SE volume, [3] backgrounds on, [4] reserved.
extern int Config[5];
extern const int DefaultConfig[5];
// 0 not cleared, 1 cleared with continues, 2 cleared without a continue.
extern int ClearFlags[SaveRanks][SaveCharacters][SaveWeapons][SaveStages];
extern int HiScore[SaveRanks][SaveCharacters][SaveWeapons];
// [..][card number - 153]
extern int CardHiScore[SaveCharacters][SaveWeapons][CardModeCards];
// [..][card][0] attempts, [1] captures.
extern int SpellStats[SaveCharacters][SaveWeapons][SpellCardCount][2];
// [..][card number - 153][0] attempts, [1] captures.
extern int CardModeSpellStats[SaveCharacters][SaveWeapons][CardModeCards][2];

// Checked entries of the save arrays: null when any index is out of range.
int* HiScoreEntry(int rank, int character, int weapon);
int* ClearFlagEntry(int rank, int character, int weapon, int stage);
// card is the spell-card number 153..192.
int* CardHiScoreEntry(int character, int weapon, int card);
// The attempts/captures pair of a spell card: CardModeSpellStats (card 153..192) at Rank 5,
// SpellStats (card 0..159) at any other Rank.
int* CardStatsEntry(int rank, int character, int weapon, int card);

// Each file's arrays get their defaults, then whatever whole values the file holds; a
// binding outside 0..15 goes back to its default, bindings that put two of Up, Down, Shot
// and Bomb on one slot all give way to the defaults for the run (the file keeps them: saves
// write them back as they were read until KeepKeyBindings), and volumes are kept to 0..100.
// Then the volumes are applied. A missing file is a first start; a file that is there but
// cannot be read (no permission, a read error, a folder or pipe in its place, a link that
// leads nowhere) is reported, played with its defaults and never written over for the rest
// of the run. A file shorter or longer than its arrays is reported and read as far as they go.
// A load that finds what the one before it found does not report it again.
void LoadSaveData();
// Writes the progress file, then the high-score file. A file is written beside the old one
// and renamed over it, so a failed write keeps the old file; a file the game may not write
// (made read-only) is left as it is. Failures go to stderr, each once while it lasts, as
// does a new file that could not keep its old one's owner.
void SaveProgress();
// Writes the two spell-card statistics files.
void SaveSpellStats();
// The bindings the player keeps in Key Config: played with from now on, and, when they differ
// from those in use, what the next saves write, even over a file whose own bindings the run
// set aside for the defaults.
void KeepKeyBindings(const int bindings[9]);
// Back to the state of a program that has loaded nothing yet: no file held back, nothing
// reported.
void ForgetSaveFileStates();
// Adds 1 to an attempts or captures counter, which stops at the largest int.
void CountUp(int* counter);
void SetBgmVolume(int percent);
void SetSeVolume(int percent);
// The stage-clear bonus and, outside practice, the clear flag, the high score and a save.
void RecordStageClear();
