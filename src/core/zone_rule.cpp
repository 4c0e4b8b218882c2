// The spell cards during which the player must stay inside a safe zone.
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_state.h"

namespace {

constexpr int Any = -1;

struct ZoneRuleCard {
    int Stage;
    int StagePart;
    int Phases[2];       // Any matches every phase
    int SparedCharacter; // the character the rule does not hold for; Any for none
};

constexpr ZoneRuleCard ZoneRuleCards[] = {
    {4, 3, {Any, Any}, Any},
    {5, 1, {5, 5}, Any},
    {5, 3, {11, 11}, Any},
    {6, 3, {9, 14}, Any},
    {7, 5, {1, 1}, 2},
};

bool Matches(const ZoneRuleCard& card) {
    if (Stage != card.Stage || StagePart != card.StagePart) return false;
    if (card.SparedCharacter != Any && PlayerCharacter == card.SparedCharacter) return false;
    return card.Phases[0] == Any || BossPhase == card.Phases[0] || BossPhase == card.Phases[1];
}

}  // namespace

int ZoneRuleApplies() {
    if (BossState.PhaseKind != 2) return 0;
    for (const ZoneRuleCard& card : ZoneRuleCards) {
        if (Matches(card)) return 1;
    }
    return 0;
}
