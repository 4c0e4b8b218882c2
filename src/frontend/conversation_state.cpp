/*
 * Storage for the running conversation, boss name card and ending block.
 */
#include "frontend/conversation.h"
#include "frontend/ending.h"

ConversationRecord Conversation;
int BossTitleTimer = 0;
int BossTitleAlpha = 0;

EndingRecord EndingBlock;
