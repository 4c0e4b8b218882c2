// The persistent state kept in the five save files, and the stage-clear bookkeeping.
#pragma once

constexpr int SaveRanks = 5;       // Ranks 0..4 reach the clear flags and high scores
constexpr int SaveCharacters = 3;
constexpr int SaveWeapons = 3;
constexpr int SaveStages = 7;      // Stages 0..6
constexpr int SpellCardCount = 160;
constexpr int CardModeFirstCard = 153;
constexpr int CardModeCards = 40;

extern int KeyBinding[9];
// [0] Matchless, [1] BGM volume, [2] SE volume, [3] backgrounds on, [4] reserved.
extern int Config[5];
extern int ClearFlags[SaveRanks][SaveCharacters][SaveWeapons][SaveStages];
extern int HiScore[SaveRanks][SaveCharacters][SaveWeapons];
extern int CardHiScore[SaveCharacters][SaveWeapons][CardModeCards];
// [..][card][0] attempts, [1] captures.
extern int SpellStats[SaveCharacters][SaveWeapons][SpellCardCount][2];
extern int CardModeSpellStats[SaveCharacters][SaveWeapons][CardModeCards][2];

void LoadSaveData();
void SaveProgress();
void SaveSpellStats();
void SetBgmVolume(int percent);
void SetSeVolume(int percent);
void RecordStageClear();
