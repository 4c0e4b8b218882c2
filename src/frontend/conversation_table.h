// The conversation table: for every conversation id and player character, the lines in
// order (who speaks, with which expression, on how many text rows, and what each line does),
// the boss entrances that some lines run, and the texts, kept apart as a script.
//
// The cast, as the texts name them. Players: 0 凪 (a ferry-girl of the valley's canals),
// 1 澄 (an apprentice of the valley's weather station), 2 ふう (a girl of the lotus pond).
// Bosses by index: 0 波間ゆらら (jellyfish of the shallows), 1 雫井ときわ (keeper of the
// water clock), 2 カジカ (guard of the weir), 3 堰守ミナト (keeper of the weir), 4 水鏡うつろ
// (the underside of the water's surface), 5 沫島そら (air keeper of the pavilion), 6 澪標
// かがり (mistress of 澪仙閣), 7 氷室リッカ (sleeper in the ice lattice).
#pragma once

// ---- lines ---------------------------------------------------------------------------

enum class TalkKind : unsigned char {
    Player,    // the player's character speaks (left side)
    Boss,      // the boss speaks (right side)
    Entrance,  // the boss flies in; no text, the conversation holds meanwhile
    Exit,      // both portraits slide off and the conversation ends
};

// What a talking line does besides speaking.
enum : int {
    TalkTwoRows = 1,     // the line fills both text rows (otherwise the upper one only)
    TalkPortraitOn = 2,  // the line puts its side's portrait on
    TalkNameCard = 4,    // the line starts the boss name card
};

constexpr int NoMusic = -1;

struct TalkLine {
    TalkKind Kind;
    int Face;   // expression column of the speaking side
    int Flags;  // TalkTwoRows, TalkPortraitOn, TalkNameCard
    int Music;  // boss theme started on the line's first frame in play, or NoMusic
};

// ---- texts ---------------------------------------------------------------------------

enum class Voice : unsigned char { Player, Boss };

// One spoken line: its speaker (checked against the line list) and one or two rows of
// UTF-8 text; Lower is "" on a one-row line.
struct ConversationText {
    Voice By;
    const char* Upper;
    const char* Lower;
};

// A text row is copied into a buffer of this many bytes (UTF-8 and its terminator).
constexpr int TalkRowBytes = 128;

struct ConversationTextList {
    const ConversationText* Texts;
    int Count;
};

template <int N>
constexpr ConversationTextList MakeTextList(const ConversationText (&texts)[N]) {
    return {texts, N};
}

// The texts of each conversation by player character 0..2, one text per talking line in
// line order (conversation 4 is the same for every character).
extern const ConversationTextList Conversation00Texts[3];
extern const ConversationTextList Conversation01Texts[3];
extern const ConversationTextList Conversation02Texts[3];
extern const ConversationTextList Conversation03Texts[3];
extern const ConversationTextList Conversation04Texts[1];
extern const ConversationTextList Conversation05Texts[3];
extern const ConversationTextList Conversation06Texts[3];
extern const ConversationTextList Conversation07Texts[3];
extern const ConversationTextList Conversation08Texts[3];
extern const ConversationTextList Conversation09Texts[3];
extern const ConversationTextList Conversation10Texts[3];
extern const ConversationTextList Conversation11Texts[3];
extern const ConversationTextList Conversation12Texts[3];
extern const ConversationTextList Conversation13Texts[3];
extern const ConversationTextList Conversation15Texts[3];

// The air-bubble warnings 20..23: the texts of line 1 and line 2 (line 3 repeats line 2).
constexpr int FirstAirWarning = 20;
constexpr int AirWarningCount = 4;
extern const ConversationText AirWarningTexts[AirWarningCount][2];

// ---- the table -----------------------------------------------------------------------

// Story conversation ids are 0..StoryConversationCount - 1.
constexpr int StoryConversationCount = 16;

struct ConversationScript {
    const TalkLine* Lines;
    int LineCount;
    const ConversationTextList* Texts;
};

// The lines of story conversation id for a player character; nullptr for an id or a
// character without lines.
const ConversationScript* FindConversationScript(int id, int character);
// The BossPortraitImages row that the boss lines of conversation id put on; -1 for none.
int ConversationBossRow(int id);

// A boss flying in during a conversation: SpawnBoss(BossIndex) and its record.
struct BossEntrance {
    int Id;         // the conversation
    int BossIndex;
    int Pattern;    // EnemyPatternTable index
    double X, Y;
    int RealArgCount;     // RealArg[0 .. RealArgCount - 1] are written
    double RealArg[4];
    int SetsIntArg0;      // 1: IntArg[0] = 0
    int HidesBoss;        // 1: BossAlpha = 0 (the entrance fades the boss in)
    int Hold;             // frames the conversation waits while the boss comes in
};

// The entrance of conversation id; nullptr when it has none.
const BossEntrance* FindBossEntrance(int id);

// The text of talking line `line` (0-based index into the script's lines); nullptr when the
// line does not talk or the texts run short.
const ConversationText* TextOfLine(const ConversationScript& script, int line);
