// The set-up of one conversation line, run in every frame the line is shown: the story
// conversations from their line lists, the boss entrances, and the air-bubble warnings.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "core/text.h"
#include "frontend/conversation.h"

namespace {

constexpr int ExtraSceneId = 14;

void CopyRow(char* row, const char* text) { FormatText(row, TalkRowBytes, "%s", text); }

// Only in play: the hold it starts keeps the line from being set up again, so the boss is
// made once. A full pool skips the boss but not the hold.
void RunBossEntrance() {
    if (PlayState != 0) return;
    const BossEntrance* entrance = FindBossEntrance(Conversation.Id);
    if (!entrance) return;
    Enemy* boss = EnemyAt(SpawnBoss(entrance->BossIndex));
    if (boss) {
        boss->Pattern = entrance->Pattern;
        boss->X = entrance->X;
        boss->Y = entrance->Y;
        for (int k = 0; k < entrance->RealArgCount; ++k) boss->RealArg[k] = entrance->RealArg[k];
        if (entrance->SetsIntArg0) boss->IntArg[0] = 0;
        if (entrance->HidesBoss) BossState.BossAlpha = 0;
    }
    Conversation.Wait = entrance->Hold;
}

void SetUpStoryLine(const ConversationScript& script, int line, char rows[2][TalkRowBytes]) {
    if (!InRange(line, script.LineCount)) return;
    const TalkLine& talk = script.Lines[line];
    ConversationRecord& c = Conversation;
    switch (talk.Kind) {
        case TalkKind::Entrance:
            RunBossEntrance();
            return;
        case TalkKind::Exit:
            c.Speaker = 3;
            return;
        case TalkKind::Player:
            c.Speaker = 1;
            c.LeftFace[0] = talk.Face;
            if (talk.Flags & TalkPortraitOn) c.LeftId[0] = PlayerCharacter;
            break;
        case TalkKind::Boss:
            c.Speaker = 2;
            c.RightFace[0] = talk.Face;
            if (talk.Flags & TalkPortraitOn) c.RightId[0] = ConversationBossRow(c.Id);
            break;
    }
    if (talk.Flags & TalkNameCard) {
        BossTitleTimer = 400;
        BossTitleAlpha = 0;
    }
    // The boss theme starts on the line's first frame in play, even when Skip passes it.
    if (talk.Music != NoMusic && PlayState == 0 && c.LineFrames == 0) PlayBgm(talk.Music, 1);
    const ConversationText* text = TextOfLine(script, line);
    if (!text) return;
    CopyRow(rows[0], text->Upper);
    if (talk.Flags & TalkTwoRows) CopyRow(rows[1], text->Lower);
}

// The boss calls out to a player who stays outside every air bubble. Line 1 is read once;
// line 2 then stays (line 3 sends it back) until the player is inside a bubble, which ends
// the warning at once.
void SetUpAirWarning(int warning, char rows[2][TalkRowBytes]) {
    int line = ConversationLine;
    if (line < 1 || line > 3) return;
    const ConversationText& text = AirWarningTexts[warning][line == 1 ? 0 : 1];
    CopyRow(rows[0], text.Upper);
    CopyRow(rows[1], text.Lower);
    Conversation.Speaker = 2;
    if (CountZonesHoldingPlayer() != 0) {
        ConversationLine = 0;
        Conversation.Speaker = 3;
        return;
    }
    if (line == 3) ConversationLine = 2;
}

}  // namespace

void SetUpConversationLine(char rows[2][TalkRowBytes]) {
    int id = Conversation.Id;
    if (id >= FirstAirWarning && id < FirstAirWarning + AirWarningCount) {
        SetUpAirWarning(id - FirstAirWarning, rows);
        return;
    }
    if (id == ExtraSceneId) {
        SetUpExtraSceneLine(rows);
        return;
    }
    const ConversationScript* script = FindConversationScript(id, PlayerCharacter);
    if (script) SetUpStoryLine(*script, ConversationLine - 1, rows);
}
