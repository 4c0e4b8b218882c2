// The player: state machine, movement, speeds, lives and the run's counters.
#pragma once

struct Option;

constexpr int BombNameSize = 128;  // UTF-8 (3 bytes a kana or kanji)

struct PlayerRecord {
    int State;        // 0 normal, 1 hit, 2 respawning
    int StateFrames;  // frames since the last change of State
    int Power;        // 0..400; floor(Power / 100) options are active
    int Score;        // 0..999,999,999
    int Lives;        // 0..8 in reserve; -1 once the last life is lost
    int Bombs;        // 0..8
    int Oxygen;       // graze gauge
    int Hydrogen;     // item gauge
    int ContinuesUsed;
    int Invincible;   // frames left
    int BombFrames;   // frames left of the running bomb; 0 when none runs
    double BombNameX, BombNameY;
    char BombName[BombNameSize];  // UTF-8
    int SpriteFrame;  // 0..3 idle, 4..7 moving right, 8..11 moving left
    double X, Y;
    int ShotTimer;
    int Frame;        // play frames since the run began
    int Graze;
    double Speed, SpeedDiagonal;
    double SlowSpeed, SlowSpeedDiagonal;
    double ItemRadius;
    double HitRadius;
    int GrazePerOxygen;
    int HydrogenBase;
    int ClearBannerTimer;
    int ClearBonus;
    // Set with the banner of a practice stage clear: the practice run ends once the banner
    // is over, whether the play update or the banner drawer took the timer to 0.
    int PracticeEndPending;
};

extern PlayerRecord Player;

// Hit, life loss, respawn, timers, game over; first of the player steps in a play frame.
void UpdatePlayerState();
// Eight-way movement with the slow key and the field clamps.
void MovePlayer();
// The speed set of the chosen character times factor.
void SetPlayerSpeed(double factor);
void SetOptionOffsets(Option* option, double slowX, double slowY, double x, double y);
// A life is lost: respawn, game over, or the end of the run at Rank 5.
void LosePlayerLife();
// PlayState 2..5 with the pause/continue menu started from its first line and its fade.
void SetPlayStateWithMenuReset(int state);
// Places options first..count-1 (the ones that have just appeared) and sets the offsets of
// the new count.
void ArrangeOptions(int first, int count);
