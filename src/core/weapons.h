// The player's options and shots.
#pragma once

constexpr int MainShotPoolSize = 20;
constexpr int OptionShotPoolSize = 80;
constexpr int OptionPoolSize = 4;
constexpr int OptionHistoryLength = 20;

struct MainShot {
    int State;  // 0 free, 1 flying
    int Damage;
    double X, Y;
};

// A weapon shot, or one segment of a homing chain.
struct OptionShot {
    int State;    // 0 free, 1 flying
    int Damage;
    int Segment;  // meaning by weapon code
    double X, Y;
    double Speed;
    double Angle;
    double Scale;
};

// One satellite of the player's weapon. The active ones are the first floor(Power / 100).
struct Option {
    double X, Y;
    double OffsetX, OffsetY;
    double SlowOffsetX, SlowOffsetY;
    double OffsetCurX, OffsetCurY;
    int TargetSlot;
    int TargetSerial;
    double XHistory[OptionHistoryLength];
    double YHistory[OptionHistoryLength];
    double AngleHistory[OptionHistoryLength];
};

extern MainShot MainShots[MainShotPoolSize];
extern OptionShot OptionShots[OptionShotPoolSize];
extern Option Options[OptionPoolSize];

// The ring formation of weapon codes 12 and 20 lives in option 0's AngleHistory.
constexpr int OptionRingAngleIndex = 0;
constexpr int OptionRingPhaseIndex = 1;
constexpr int OptionRingWobbleIndex = 2;
// The formation by name: the ring's angle (code 12: swung by the keys; code 20: turning),
// code 20's phase, whose sine sizes the ring, and the wobble that varies how fast it breathes.
inline double& OptionRingAngle = Options[0].AngleHistory[OptionRingAngleIndex];
inline double& OptionRingPhase = Options[0].AngleHistory[OptionRingPhaseIndex];
inline double& OptionRingWobble = Options[0].AngleHistory[OptionRingWobbleIndex];

// The number of active options, floor(Power / 100), kept within the pool.
int ActiveOptionCount();
// A live enemy on the field: what the homing chains and the bombs aim at and hurt.
bool IsTargetEnemy(int slot);
// First free OptionShots slot in first..last, else -1.
int FindFreeOptionShot(int first, int last);

// Options, then player shots, then firing.
void UpdatePlayerWeapons();
void MoveOptions();
void MovePlayerShots();
void FirePlayerShots();

int FindFreeMainShot();
int FindFreeWeaponShot0();
int FindFreeWeaponShot2();
int FindFreeWeaponShot10();
int FindFreeWeaponShot12();
int FindFreeWeaponShot20();
int FindFreeWeaponShot22();

void MoveMainShots();
void MoveWeaponShots0();
void MoveWeaponShots2();
void MoveWeaponShots10();
void MoveWeaponShots12();
void MoveWeaponShots20();
void MoveWeaponShots22();
void MoveHomingChains();
void FireMainShot();
void FireWeaponShots0();
void FireWeaponShots2();
void FireWeaponShots10();
void FireWeaponShots12();
void FireWeaponShots20();
void FireWeaponShots22();
void FireHomingChains();
