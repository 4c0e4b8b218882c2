// The line lists of the story conversations. Each list reads like the script it drives:
// P(face) the player speaks, B(face) the boss speaks; On puts that side's portrait on, Two
// fills both text rows, Card starts the boss name card, Bgm(n) starts boss theme n; E is the
// boss entrance, X the exit. The texts live in conversation_texts_*.cpp.
#include "frontend/conversation_table.h"

#include "core/game_math.h"

namespace {

// Short aliases so each list reads as a script. Every flag must fit in the low byte, because Talk
// keeps only bits 0 to 7 as flags and reads everything above them as music.
constexpr int Two = TalkTwoRows;
constexpr int On = TalkPortraitOn;
constexpr int Card = TalkNameCard;
// Music is packed above the flag bits so that a line reads as one call.
constexpr int Bgm(int track) { return (track + 1) << 8; }

// Splits the packed value: the low byte becomes Flags, and the rest minus one becomes Music. With
// no Bgm the upper part is 0, so Music is -1. For example, Bgm(2) packs 3 << 8, and B(2, Two |
// Bgm(2)) unpacks to track 2.
constexpr TalkLine Talk(TalkKind kind, int face, int flags) {
    return {kind, face, flags & 0xff, (flags >> 8) - 1};
}
// Speaking lines. With no flags they set only the face, leave that side's portrait id as it was,
// fill only the upper row and start no music.
constexpr TalkLine P(int face, int flags = 0) { return Talk(TalkKind::Player, face, flags); }
constexpr TalkLine B(int face, int flags = 0) { return Talk(TalkKind::Boss, face, flags); }
// The entrance and exit lines carry no text. TextOfLine skips them when counting, so they use up
// no entry of the text list.
constexpr TalkLine E{TalkKind::Entrance, 0, 0, NoMusic};
constexpr TalkLine X{TalkKind::Exit, 0, 0, NoMusic};

// ---- Stage 0 boss ----
const TalkLine Lines00For0[] = {P(2, On | Two), E, B(0, On), B(0), P(4, Two | Card), B(2, Two), P(0, Two), P(3), B(1, Two), P(7, Two), B(2, Two), P(1), B(0, Bgm(2)), X};
// As in the list above, E is ConversationLine 2 (entry index 1). The boss portrait comes on with
// the following B(0, On) line, because the entrance line sets no portrait itself.
const TalkLine Lines00For1[] = {P(0, On | Two), E, B(0, On), B(0), P(3, Card), B(2, Two), P(7), B(0), P(1), B(1, Two), P(0), B(2, Two | Bgm(2)), X};
const TalkLine Lines00For2[] = {P(0, On), P(0), E, B(0, On), B(0), P(1, Two | Card), B(1, Two), P(7, Two), B(2), P(2), B(0, Two), P(6, Two), B(2, Bgm(2)), B(0, Two), X};
// The closings hold only player lines. ConversationBossRow gives -1 for ids 1, 3 and 6, but no
// boss line here ever stores that row.
const TalkLine Lines01For0[] = {P(7, On | Two), X};
const TalkLine Lines01For1[] = {P(1, On), X};
const TalkLine Lines01For2[] = {P(3, On | Two), X};

// ---- Stage 1 boss ----
const TalkLine Lines02For0[] = {P(3, On | Two), E, B(3, On), B(2, Two), P(2, Card), B(0, Two), P(2, Two), P(7, Two), B(2, Two), P(3, Two), B(0), P(6, Two), B(2, Bgm(4)), B(2), X};
// The name card starts on the boss's first line, together with its portrait, rather than on a
// later player line.
const TalkLine Lines02For1[] = {P(0, On | Two), E, B(0, On | Card), B(2), P(3, Two), P(0, Two), B(0), B(2), P(5, Two), B(0), P(2), B(1, Bgm(4)), B(2, Two), X};
const TalkLine Lines02For2[] = {P(0, On | Two), E, B(2, On), P(5), P(5, Two), P(3, Card), B(1, Two), P(7), B(1), P(0), B(3, Two | Bgm(4)), B(2, Two), X};
const TalkLine Lines03For0[] = {P(2, On), X};
const TalkLine Lines03For1[] = {P(2, On | Two), X};
const TalkLine Lines03For2[] = {P(0, On), X};

// ---- Stage 2 mid-boss and boss ----
const TalkLine Lines04[] = {B(0, On), B(0), X};
// This conversation has no E and no entrance entry, so no boss is spawned. Music, name card and
// portrait all start on the boss's first line, the second entry.
const TalkLine Lines05For0[] = {P(0, On), B(0, On | Bgm(6) | Card), B(1, Two), P(7, Two), B(2, Two), P(0, Two), B(0, Two), P(2, Two), B(1, Two), B(1, Two), B(2), X};
const TalkLine Lines05For1[] = {P(3, On | Two), B(1, On | Bgm(6)), P(4, Two | Card), B(1, Two), P(6, Two), B(0, Two), P(0, Two), P(7), B(2), B(2, Two), B(2), X};
const TalkLine Lines05For2[] = {P(0, On), B(1, On | Bgm(6) | Card), B(0, Two), P(3, Two), P(7, Two), B(1, Two), P(4, Two), B(0, Two), P(3, Two), B(2, Two), P(3), X};
const TalkLine Lines06For0[] = {P(0, On | Two), X};
const TalkLine Lines06For1[] = {P(3, On | Two), X};
// Each consecutive player line takes its own text, so this list needs three texts for its three
// talking lines.
const TalkLine Lines06For2[] = {P(0, On | Two), P(0), P(2, Two), X};

// ---- Stage 3 boss ----
const TalkLine Lines07For0[] = {P(0, On), E, B(0, On), P(0), P(0, Two | Card), B(1, Two), P(4, Two), B(0), P(0), P(0), B(2, Two), P(6), B(2, Two), B(4), P(6), P(6, Two), B(0, Two), P(6, Two), B(0, Two), P(6, Two), B(0, Bgm(8)), B(0), X};
const TalkLine Lines07For1[] = {P(0, On), P(2), E, B(0, On), B(0, Card), B(4, Two), P(4, Two), B(2), P(3, Two), B(4, Two), P(0, Two), B(0), P(3), B(0, Two), P(2), P(0), B(0, Two), B(0), P(4, Two), B(0, Two | Bgm(8)), B(0), X};
const TalkLine Lines07For2[] = {P(2, On), P(0), P(3, Two), E, B(0, On), P(0, Two | Card), B(2, Two), P(0, Two), B(1), P(0, Two), B(0, Two), B(0), P(0, Two), B(0), P(6, Two), B(1), P(3), B(4, Two | Bgm(8)), P(7), B(0, Two), X};
// The closing after stage 3 puts both portraits on without an entrance. BossRows gives row 4 to
// both 7 and 8.
const TalkLine Lines08For0[] = {P(4, On | Two), B(3, On | Two), P(7, Two), B(3, Two), B(3), P(2), X};
const TalkLine Lines08For1[] = {P(4, On), B(3, On), B(3, Two), B(3, Two), P(1), X};
const TalkLine Lines08For2[] = {P(3, On | Two), B(3, On | Two), B(3, Two), P(0, Two), B(3), P(4), B(3, Two), P(3, Two), X};

// ---- Stage 4 mid-boss and boss ----
const TalkLine Lines09[] = {B(0, On), P(7, On), B(0), X};
// The boss speaks first and puts its portrait on. The player's first line then turns on the left
// portrait and starts the name card.
const TalkLine Lines10For0[] = {B(0, On), P(3, On | Two | Card), B(0), P(0), B(1, Two), P(4, Two), B(3), P(7, Two), B(0, Two), B(0, Two), P(7), B(0, Two), B(1, Two), P(0), P(2, Two), B(2, Two), P(5, Two), P(0, Two), B(3), P(6), B(0, Two | Bgm(10)), B(0, Two), X};
const TalkLine Lines10For1[] = {B(0, On), P(3, On), B(0), P(0), P(0, Card), B(1, Two), P(4, Two), B(0, Two), P(0), B(3, Two), P(0), P(1), B(0, Two), P(1, Two), B(0), B(3), P(3), B(2, Two), B(2), B(0, Two | Bgm(10)), B(0), X};
const TalkLine Lines10For2[] = {B(0, On | Two), P(3, On | Two | Card), B(0, Two), P(3, Two), B(3), P(4), B(3), B(3, Two), P(4), P(2), P(2, Two), B(1, Two), P(7, Two), B(0, Two), B(3), P(7), B(3), P(0), P(0, Two), P(0, Two), B(0, Two | Bgm(10)), B(0, Two), X};
const TalkLine Lines11For0[] = {P(0, On | Two), B(4, On), P(6), B(4, Two), P(1), B(4), B(4), X};
const TalkLine Lines11For1[] = {P(0, On), B(4, On), B(4), P(0, Two), P(1), B(4), X};
const TalkLine Lines11For2[] = {P(1, On | Two), B(4, On), B(4), P(0), P(0, Two), B(4), X};

// ---- final boss ----
const TalkLine Lines12For0[] = {P(0, On), P(0), E, B(0, Card), B(0, On | Two), B(0, Two), P(7, Two), P(0, Two), B(0), B(2, Two), P(2, Two), B(0, Two), B(0, Two), P(2, Two), B(1, Two), P(0, Two), P(0, Two), B(0, Two), P(5), B(3, Two), P(5, Two), B(2), P(5), P(6, Two), B(2, Two | Bgm(12)), B(3), X};
// In every final-boss list, the card line B(0, Card) comes right before the portrait line B(0, On
// | Two). The name card therefore starts one line before the boss portrait is put on.
const TalkLine Lines12For1[] = {P(0, On), P(2), E, B(0, Card), B(0, On | Two), B(0), P(0, Two), B(1, Two), P(3, Two), B(0, Two), P(0, Two), B(0, Two), B(2), P(1, Two), B(0, Two), B(0, Two), P(2, Two), P(0, Two), B(0, Two), P(0, Two), B(3), P(4), B(3, Two), P(4), B(0, Bgm(12)), B(3, Two), X};
const TalkLine Lines12For2[] = {P(0, On), P(1), E, B(0, Card), B(0, On | Two), B(1, Two), P(3, Two), B(0, Two), B(1, Two), P(7, Two), P(0, Two), B(2, Two), P(0, Two), B(0, Two), P(0), B(0, Two), P(2), P(0, Two), B(1), B(0, Two), B(3), B(0, Two), P(0, Two), B(0, Two | Bgm(12)), B(2), B(3, Two), X};

// ---- Extra boss ----
const TalkLine Lines13For0[] = {P(4, On), P(4), P(7), B(0), E, B(0, On), P(2, Card), B(0, Two), P(4), B(0, Two), B(1, Two), P(0, Two), B(2, Two), P(7), B(2, Two), B(0, Two), P(5), B(0), B(0), B(0, Two), B(0, Two), P(6, Two), B(3, Two), P(7, Two), B(3, Two | Bgm(14)), B(3, Two), X};
// Conversations 13 and 15 both use boss row 7. Id 14 between them has no list here.
const TalkLine Lines13For1[] = {P(0, On), P(0, Two), E, B(0, On), P(0, Two | Card), B(1, Two), P(3, Two), P(0, Two), B(0, Two), B(0, Two), P(4), B(0, Two), B(0, Two), B(1, Two), P(0, Two), B(0, Two), P(4, Two), B(0), B(0), P(1), B(1, Two), B(0), P(0), B(3, Two | Bgm(14)), B(3, Two), X};
const TalkLine Lines13For2[] = {P(5, On | Two), P(2), P(2), B(1), P(4), E, B(0, On), B(0, Two), P(6), B(2), P(4, Two | Card), B(0, Two), P(0), B(0, Two), B(0, Two), P(0), B(0, Two), B(1, Two), P(2, Two), B(0), P(7, Two), B(0, Two), P(7, Two), B(0, Two), P(7, Two), B(0, Two), P(0, Two), B(3, Two | Bgm(14)), B(3, Two), X};
// Conversation 15 has no E and starts neither music nor a name card. Every boss line in its three
// lists uses face 4.
const TalkLine Lines15For0[] = {P(7, On), B(4, On), B(4, Two), P(0, Two), B(4, Two), P(3, Two), B(4), P(3, Two), B(4, Two), P(7, Two), P(1), B(4, Two), B(4, Two), P(7, Two), B(4, Two), X};
const TalkLine Lines15For1[] = {P(0, On | Two), B(4, On | Two), P(0, Two), P(7, Two), B(4, Two), P(7, Two), B(4), P(7, Two), B(4, Two), B(4), P(1), B(4, Two), P(0, Two), B(4), P(1), B(4, Two), B(4), X};
const TalkLine Lines15For2[] = {P(3, On | Two), P(4), B(4, On), P(0, Two), B(4), P(0, Two), P(1, Two), B(4, Two), P(3, Two), P(1, Two), P(1, Two), B(4), P(1, Two), B(4, Two), P(3, Two), B(4, Two), X};

// N is deduced from the array, so LineCount always equals the list's length and cannot drift when
// lines are added or removed.
template <int N>
constexpr ConversationScript Script(const TalkLine (&lines)[N], const ConversationTextList* texts) {
    return {lines, N, texts};
}
// A null Lines marks an empty slot. FindConversationScript turns it into nullptr, so
// SetUpConversationLine sets nothing up from this table for that id.
constexpr ConversationScript NoScript{nullptr, 0, nullptr};

// [id][character]. Conversation 14, the Extra boss's scene in the middle of its fight, is
// set up by its own code; 4 and 9 share one line list between the characters.
const ConversationScript Scripts[StoryConversationCount][3] = {
    {Script(Lines00For0, &Conversation00Texts[0]), Script(Lines00For1, &Conversation00Texts[1]), Script(Lines00For2, &Conversation00Texts[2])},
    {Script(Lines01For0, &Conversation01Texts[0]), Script(Lines01For1, &Conversation01Texts[1]), Script(Lines01For2, &Conversation01Texts[2])},
    {Script(Lines02For0, &Conversation02Texts[0]), Script(Lines02For1, &Conversation02Texts[1]), Script(Lines02For2, &Conversation02Texts[2])},
    {Script(Lines03For0, &Conversation03Texts[0]), Script(Lines03For1, &Conversation03Texts[1]), Script(Lines03For2, &Conversation03Texts[2])},
    {Script(Lines04, &Conversation04Texts[0]), Script(Lines04, &Conversation04Texts[0]), Script(Lines04, &Conversation04Texts[0])},
    {Script(Lines05For0, &Conversation05Texts[0]), Script(Lines05For1, &Conversation05Texts[1]), Script(Lines05For2, &Conversation05Texts[2])},
    {Script(Lines06For0, &Conversation06Texts[0]), Script(Lines06For1, &Conversation06Texts[1]), Script(Lines06For2, &Conversation06Texts[2])},
    {Script(Lines07For0, &Conversation07Texts[0]), Script(Lines07For1, &Conversation07Texts[1]), Script(Lines07For2, &Conversation07Texts[2])},
    {Script(Lines08For0, &Conversation08Texts[0]), Script(Lines08For1, &Conversation08Texts[1]), Script(Lines08For2, &Conversation08Texts[2])},
    {Script(Lines09, &Conversation09Texts[0]), Script(Lines09, &Conversation09Texts[1]), Script(Lines09, &Conversation09Texts[2])},
    {Script(Lines10For0, &Conversation10Texts[0]), Script(Lines10For1, &Conversation10Texts[1]), Script(Lines10For2, &Conversation10Texts[2])},
    {Script(Lines11For0, &Conversation11Texts[0]), Script(Lines11For1, &Conversation11Texts[1]), Script(Lines11For2, &Conversation11Texts[2])},
    {Script(Lines12For0, &Conversation12Texts[0]), Script(Lines12For1, &Conversation12Texts[1]), Script(Lines12For2, &Conversation12Texts[2])},
    {Script(Lines13For0, &Conversation13Texts[0]), Script(Lines13For1, &Conversation13Texts[1]), Script(Lines13For2, &Conversation13Texts[2])},
    {NoScript, NoScript, NoScript},
    {Script(Lines15For0, &Conversation15Texts[0]), Script(Lines15For1, &Conversation15Texts[1]), Script(Lines15For2, &Conversation15Texts[2])},
};

// The boss whose portrait the boss lines put on; the closings 1, 3 and 6 show only the
// player.
const int BossRows[StoryConversationCount] = {0, -1, 1, -1, 2, 3, -1, 4, 4, 5, 5, 5, 6, 7, 7, 7};

// The first number is the conversation id that FindBossEntrance matches. The ids 0, 2, 7, 12 and
// 13 are exactly those whose line lists hold an E.
const BossEntrance Entrances[] = {
    {0, 0, 14, 172, -40, 2, {192, 80, 0, 0}, 0, 0, 85},
    {2, 1, 36, 172, -40, 2, {192, 80, 0, 0}, 1, 0, 64},
    {7, 4, 73, 192, 488, 4, {0, 100, 160, 40}, 0, 1, 128},
    {12, 6, 14, 192, -30, 2, {192, 120, 0, 0}, 0, 0, 128},
    {13, 7, 14, 192, -30, 2, {192, 80, 0, 0}, 0, 0, 128},
};

}  // namespace

// Returns null for an id outside the table, for a character outside 0..2, and for the NoScript row
// of id 14.
const ConversationScript* FindConversationScript(int id, int character) {
    if (!InRange(id, StoryConversationCount) || !InRange(character, 3)) return nullptr;
    const ConversationScript& script = Scripts[id][character];
    return script.Lines ? &script : nullptr;
}

// Returns -1 outside the table. SetUpStoryLine stores this row into RightId[0] only on a boss line
// with On.
int ConversationBossRow(int id) {
    return InRange(id, StoryConversationCount) ? BossRows[id] : -1;
}

// Linear search over the five entries, where the first matching id wins. Null makes
// RunBossEntrance return without spawning a boss or starting a hold.
const BossEntrance* FindBossEntrance(int id) {
    for (const BossEntrance& entrance : Entrances) {
        if (entrance.Id == id) return &entrance;
    }
    return nullptr;
}

// line is the zero-based entry index, which SetUpStoryLine passes as ConversationLine - 1.
const ConversationText* TextOfLine(const ConversationScript& script, int line) {
    if (!InRange(line, script.LineCount)) return nullptr;
    TalkKind kind = script.Lines[line].Kind;
    // Entrance and exit lines have no text, so SetUpStoryLine leaves both rows as the caller
    // emptied them.
    if (kind != TalkKind::Player && kind != TalkKind::Boss) return nullptr;
    // The texts run in the order of the talking lines.
    int index = 0;
    // Example: in Lines00For2, entry 3 is the boss's first line. Entries 0 and 1 are talking and
    // entry 2 is E, so index is 2, the third text. This scan runs again in every frame the line is
    // shown.
    for (int i = 0; i < line; ++i) {
        TalkKind earlier = script.Lines[i].Kind;
        if (earlier == TalkKind::Player || earlier == TalkKind::Boss) ++index;
    }
    // A missing text list, or one shorter than the count of talking lines, yields null instead of
    // an index past the end of the list.
    if (!script.Texts || index >= script.Texts->Count) return nullptr;
    return &script.Texts->Texts[index];
}
