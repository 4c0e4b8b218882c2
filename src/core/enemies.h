// Enemies, bosses and the stage runner: the enemy pool, the block of the running boss
// fight, and the operations that spawn enemies and bosses, begin and end boss phases and
// run the stage every frame.
#pragma once

constexpr int EnemyPoolSize = 80;
constexpr int BossSerial = 1000;
constexpr int EnemySerialWrap = 1000;

// One enemy, boss or summoned familiar. A slot is free when State is 0.
struct Enemy {
    int State;       // 0 free, 1 live
    int Kind;        // 0..9 ordinary, 10..17 boss (10 + boss index), 100..105 familiar
    int Pattern;     // EnemyPatternTable index 0..150
    int Age;         // frames counted by RunStage; may start negative
    int Facing;      // 0 still, 1 moving left, 2 moving right (not for bosses)
    int Hp;
    int HpMax;       // for a boss in a phase, 0 marks a survival card
    int Drops;       // items dropped at death; 0 drops nothing
    int AnimFrame;   // animation step 0..3 (not for bosses)
    int Serial;      // 0..999 ordinary enemies, 1000 bosses
    int Intangible;  // non-zero: the player's body does not collide with it
    int Pose;        // boss pose: 0 idle, 1 moving right, 2 moving left, 3 casting
    int PoseTick, PoseFrame;
    double X, Y;
    double Vx, Vy;
    double PosePrevX;    // X at the previous draw
    double FacingPrevX;  // X at the previous RunStage pass
    int IntArg[10];
    double RealArg[12];  // [0], [1] the movers' target point; [10], [11] a second one
};

// The running boss fight.
struct BossStateRecord {
    int BossSlot;            // Enemies slot of the boss
    int BossPortrait;        // BossPortraitImages[BossIndex][0]
    int BossPresent;         // 1 while a boss is on the field
    int BossIndex;           // 0..7
    int BossMarkerOn;        // 1: the marker under the field is shown
    int BossAlpha;           // 0..255
    int BossDamageMode;      // 0 normal, 1 immune (hits score), 2 immune without score
    int PhaseKind;           // 0 none, 1 ordinary attack, 2 spell card
    int MissedInPhase;
    int BombUsedInPhase;
    int PhaseSecondsLeft;
    int PhaseSecondFrames;   // frames into the current second
    int PhaseSeconds;        // the phase's time limit
    int PhaseGraceSeconds;   // opening seconds without damage
    int SpellStartFlag;      // 1 from a card's start until its cut-in has faded
    char SpellCardName[128];  // UTF-8 (3 bytes a kana or kanji)
    char BossNameText[64];    // UTF-8
    double SpellNameX, SpellNameY;
    double CutInX, CutInAlpha;
    int BossCircleState;     // 0 off, 1 growing, 2 turning, 3 shrinking away, 4 held at a point
    int SpellCircleState;    // 0 off, 1 growing, 2 shrinking
    int BossCircleMulti;     // 1: circles on the enemies named in PatternArgInt[2..4]
    double BossCircleSize, BossCircleAngle, BossCircleAngle2, BossCircleSpin,
        BossCircleSpinFactor;
    double SpellCircleX, SpellCircleY, SpellCircleSize, SpellCircleShrink;
    int SpellCaptured;       // 1 when the last card was captured
    int SpellBannerTimer;    // frames left of the capture or failure banner
    int SpellBonus;
    int SpellBonusDecay;
    int SpellsLeft;
    int SpellNumber;         // 1..166
};

extern Enemy Enemies[EnemyPoolSize];
extern BossStateRecord BossState;
// The next ordinary enemy's Serial, 0..999.
extern int EnemySerialCounter;
// Factor the boss scripts apply to their hit-point arguments (1 for the whole run).
extern int HpMultiplier;

// Checked slot access: nullptr for a slot outside the pool.
Enemy* EnemyAt(int slot);
// The boss's record (slot BossSlot), nullptr when BossSlot is outside the pool.
Enemy* BossEnemy();
// The boss's record only while its slot is live: nullptr also when the slot is free (no boss
// has come yet, or it has gone), so nothing is written into a record nobody owns.
Enemy* LiveBossEnemy();

// First free slot set up as an ordinary enemy; -1 when all 80 are live.
int SpawnEnemy();
// First free slot made boss bossIndex 0..7; -1 when all 80 are live (BossSlot then keeps
// its previous value).
int SpawnBoss(int bossIndex);
void StartBossCircle();
// Begins an ordinary attack (isSpell 0) or a spell card of the boss in BossSlot.
void BeginBossPhase(int isSpell, int seconds, int hp, int spellBase);
// how 0: hit points gone; 1: time up.
void EndBossPhase(int how);
// mode 0: items home in, then as 1; 1: the boss explodes; 2: the boss is removed.
void BossLeave(int mode);
// 1 when 0 < X < 384 and 0 < Y < 448.
int IsEnemyOnField(int slot);
int CountEnemiesOnField();

// The stage-part script of (Stage, StagePart), then every live enemy.
void RunStage();
// Test seam: a script that RunStage runs in place of the stage-part script; nullptr (the
// default) runs the game's own.
extern void (*StageScriptOverride)();
