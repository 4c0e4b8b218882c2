// The title and its sub-screens: the frame every menu screen shares (backdrop, light shafts,
// bubbles, captions), the title menu with its locks, the rank screens and the selection of
// character, weapon, practice stage and opponent.
//
// Every screen runs one pass per call of the main loop; a key counts as pressed on the pass
// on which it goes down. Shot confirms (SoundOk), Bomb cancels (SoundBack, also for a refused
// confirm), cursor moves request SoundSelect. Decorations draw from the kit's RandomUpTo,
// never from the play random table.
#pragma once

// ---- the menu frame -------------------------------------------------------------------

struct LightShaft {
    double X, Y;  // screen pixels; the shafts never move
    int TintRed, TintGreen, TintBlue;
};

struct MenuBubble {
    double X, Y, Vx, Vy, Scale;
};

// One of the five title pictures that drop in and rock.
struct TitleDecoration {
    double X, Y, Vy, Accel, Phase, Spin;
};

constexpr int LightShaftCount = 5;
constexpr int MenuBubbleCount = 50;
constexpr int TitleDecorationCount = 5;
extern LightShaft LightShafts[LightShaftCount];
extern MenuBubble MenuBubbles[MenuBubbleCount];
extern TitleDecoration TitleDecorations[TitleDecorationCount];

// True on the pass on which the logical input (InputUp, InputShot, ...) went down.
bool MenuKeyPressed(int input);
// The end of a menu pass: the caption, the frame-rate text and the wait for the frame slot.
void EndMenuPass(const char* hint, const char* title);

void DrawMenuCaption(const char* hint, const char* title);
// The title backdrop with the five light shafts over it.
void DrawLightShafts();
// Moves and draws the rising bubbles.
void UpdateBubbles();
// Moves and draws the five title pictures.
void DrawTitleDecorations();

// ---- the title menu -------------------------------------------------------------------

constexpr int TitleItemCount = 8;
constexpr int TitleQuitItem = 7;

// The title items: draws, reads the keys, runs the leaving animation and the chosen action.
// 1 when Quit was chosen.
int TitleMenuLogic();
// The label of title item 0..7 as shown ("??? Start" for the locked Omniverse item);
// "error" for any other.
const char* TitleMenuLabel(int item);
// 1 once the Extra stage has been cleared at Rank 4 without a continue, by anyone.
int IsOmniverseUnlocked();
// 1 when the last main stage was cleared without a continue on a main rank: by anyone
// (-1, -1), by the character with any weapon (c, -1) or by that pair (c, w). A weapon without
// a character gives 0.
int HasNoContinueClear(int character, int weapon);

// Title sub-screens of their own (music room, key configuration, options).
void EnterMusicRoom();
void EnterKeyConfig();
void EnterOptionMenu();

// ---- the rank screens -----------------------------------------------------------------

// A difficulty picture of the carousel: the drawn values and where they glide to.
struct RankPicture {
    double Y, Scale, Alpha;
    double TargetY, TargetScale, TargetAlpha;
};

constexpr int RankCount = 6;        // 0..3 main ranks, 4 Extra, 5 Omniverse
constexpr int MainRankCount = 4;
constexpr int ExtraRank = 4;
constexpr int OmniverseRank = 5;
extern RankPicture RankPictures[RankCount];

void EnterRankSelect();
void EnterExtraRank();
void EnterOmniverseRank();
void RankSelectLogic();
void ExtraRankLogic();
void OmniverseRankLogic();

// ---- the selection screen -------------------------------------------------------------

struct SelectPortrait {
    double X, Y, Scale, Alpha;
    double TargetX, TargetY, TargetScale, TargetAlpha;
};

// The texts of one weapon: X is their left edge.
struct WeaponRow {
    double X, TargetX;
    double Alpha, TargetAlpha;
};

constexpr int CharacterCount = 3;
constexpr int WeaponCount = 3;
constexpr int PracticeStageCount = 6;
constexpr int OpponentCount = 8;

// 1 after a move to the right (and on entry), 0 after a move to the left: which side
// portrait is drawn first.
extern int PortraitTurn;
extern SelectPortrait SelectPortraits[CharacterCount];
extern WeaponRow WeaponRows[WeaponCount];
// The alpha of the three weapon names, and its target.
extern double WeaponListAlpha;
extern double WeaponListAlphaTarget;

void EnterPlayerSelect();
void PlayerSelectLogic();
// Sets the four glide targets of a portrait; the scale goes through PortraitScale.
void SetPortraitTarget(int character, double x, double y, double scale, double alpha);
// Glides the three portraits and draws them, the chosen one last.
void UpdatePortraits();
void DrawPortraits(int first, int second, int third);

// Screen parts of the selection screen, one file each.
void DrawRankBadge();
void DrawCharacterBlock();
void DrawWeaponList();
// Weapon rows laid out for the weapon cursor: the chosen row in at x 250, the others faded.
void LayOutWeaponRows();
void PracticeListLogic();
void OpponentListLogic();

// ---- content tables -------------------------------------------------------------------

// Kinds 0..2: weapon 0..2 (line 0 its equipment, 1 its shot, 2 its bomb); kind 3 the
// character's full name; kinds 4 and 5 the two lines of the character's ability (line not
// read). "error" for anything else.
const char* PlayerSelectText(int character, int kind, int line);
// "stage1" .. "stage6" for 0..5.
const char* StageName(int stage);
// The display name of boss 0..7.
const char* BossName(int boss);
