// The running conversation and the boss name card, as the rest of the game sees them.
#pragma once

#include "frontend/conversation_table.h"
#include "frontend/play_screen_parts.h"

// The block of the running conversation. Its line number is the game-wide
// ConversationLine (core/game_state.h), kept there because every subsystem tests it.
struct ConversationRecord {
    int Id;           // 0..15 story conversations, 20..23 air-bubble warnings
    int LineFrames;   // frames the current line has waited for input
    int Wait;         // frames left of the current hold
    int Speaker;      // 0 none yet, 1 player, 2 boss, 3 exit, 4 nobody
    int LeftId[3];
    int RightId[3];
    int LeftFace[3];
    int RightFace[3];
    int TextColor;
    double LeftPos[6];
    double LeftDrop;
    double RightPos[6];
    double RightDrop;
    double RightScale;
};

extern ConversationRecord Conversation;
// Frames left of the boss name card (0 = not shown) and its alpha.
extern int BossTitleTimer;
extern int BossTitleAlpha;

// Starts conversation id at its first line (replacing any running one).
void StartConversation(int id);
// RunConversation: frontend/play_screen_parts.h.

// The set-up of the current line (ConversationLine of Conversation.Id for PlayerCharacter),
// run by RunConversation in every frame the line is shown: writes the record, fills the two
// text rows (each TalkRowBytes long, emptied by the caller) and performs the line's actions.
void SetUpConversationLine(char rows[2][TalkRowBytes]);
// The same for conversation 14, the Extra boss's scene in the middle of its fight.
void SetUpExtraSceneLine(char rows[2][TalkRowBytes]);
