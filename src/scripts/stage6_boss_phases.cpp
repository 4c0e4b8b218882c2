// The Extra boss's phase table: what each of its 26 phases is, who runs it, and in the card
// phases the card each character meets (number, the frame it begins, seconds, hit points).
#include "core/game_math.h"
#include "scripts/stage6_boss.h"

namespace {

using K = ExtraPhaseKind;

// A phase without cards.
constexpr ExtraPhase Plain(K kind, ExtraPhaseRunner run) {
    return {kind, run, {}};
}

// A card: number, begin frame, seconds, hit points; x HpM, grace and intangibility as
// named.
constexpr ExtraCard Card(int number, int begin, int seconds, int hp, int byHpM,
                         ExtraCardRunner run, int grace = 0, int intangible = 0) {
    // Aggregate order follows ExtraCard's members, so grace and intangibility sit before the
    // runner even though they are the trailing parameters; Card(141, 1, 70, 6000, Flat,
    // RunExtraStreamCard, 9) gives grace 9 and intangibility 0.
    return {number, begin, seconds, hp, byHpM, grace, intangible, run};
}

// A card phase has no phase runner; each character's card carries its own, and the Card kind is
// what lets ExtraCardOf hand the cards out.
constexpr ExtraPhase Cards(ExtraCard c0, ExtraCard c1, ExtraCard c2) {
    return {K::Card, nullptr, {c0, c1, c2}};
}

// Flat and Survival are both 0 but fill different arguments: HpM and Flat go in byHpM, while
// Survival stands as the hit points of the survival cards in phases 16 and 17.
constexpr int HpM = 1;
constexpr int Flat = 0;
constexpr int Survival = 0;

}  // namespace

// Indexed by phase number as the comments show; phase 22 repeats card 152 so every character meets
// the same last card, and phase 9's cards pass intangibility 1.
const ExtraPhase ExtraPhases[ExtraPhaseCount] = {
    /* 0 */ Plain(K::Talk, RunExtraOpening),
    /* 1 */ Plain(K::NonSpell, RunExtraOrbChainPhase1),
    /* 2 */ Cards(Card(125, 150, 57, 20000, HpM, RunExtraColourPointsCard),
                  Card(126, 150, 61, 27000, Flat, RunExtraHexagonCard),
                  Card(127, 150, 70, 7000, HpM, RunExtraFollowerCard)),
    /* 3 */ Plain(K::NonSpell, RunExtraOrbChainPhase3),
    /* 4 */ Cards(Card(128, 150, 60, 23000, HpM, RunExtraTickingRingsCard),
                  Card(129, 150, 60, 17000, HpM, RunExtraClosingCircleCard),
                  Card(130, 160, 60, 20000, HpM, RunExtraClimbingRowsCard)),
    /* 5 */ Plain(K::NonSpell, RunExtraOrbChainPhase5),
    /* 6 */ Cards(Card(131, 150, 60, 20000, HpM, RunExtraCageCard),
                  Card(132, 150, 60, 16000, HpM, RunExtraTurningEllipseCard),
                  Card(133, 150, 60, 24000, HpM, RunExtraMinesCard)),
    /* 7 */ Plain(K::NonSpell, RunExtraOrbLadder),
    /* 8 */ Plain(K::ZoneInterlude, RunExtraFirstZoneInterlude),
    /* 9 */ Cards(Card(134, 1, 76, 25000, HpM, RunExtraSphereCard, 0, 1),
                  Card(135, 1, 76, 19000, HpM, RunExtraEmitterCard, 0, 1),
                  Card(136, 1, 90, 17000, HpM, RunExtraFamiliarCard, 0, 1)),
    /* 10 */ Plain(K::NonSpell, RunExtraOrbChainPhase10),
    /* 11 */ Cards(Card(137, 150, 90, 24000, HpM, RunExtraLabyrinthCard),
                   Card(138, 240, 90, 24000, HpM, RunExtraBoardCard),
                   Card(139, 80, 90, 20000, HpM, RunExtraArrowsCard)),
    /* 12 */ Plain(K::NonSpell, RunExtraWideRings),
    /* 13 */ Plain(K::ZoneInterlude, RunExtraSecondZoneInterlude),
    /* 14 */ Cards(Card(140, 1, 70, 20000, Flat, RunExtraOrbitingZonesCard),
                   Card(141, 1, 70, 6000, Flat, RunExtraStreamCard, 9),
                   Card(142, 1, 77, 20000, Flat, RunExtraZoneDanceCard)),
    /* 15 */ Plain(K::NonSpell, RunExtraGreyWall),
    /* 16 */ Cards(Card(143, 300, 100, Survival, Flat, RunExtraPortalCard),
                   Card(144, 110, 80, Survival, Flat, RunExtraRingCard),
                   Card(145, 350, 100, Survival, Flat, RunExtraCurtainCard)),
    /* 17 */ Cards(Card(146, 200, 62, Survival, Flat, RunExtraTwistedRingsCard),
                   Card(147, 200, 62, Survival, Flat, RunExtraWheelCard),
                   Card(148, 200, 62, Survival, Flat, RunExtraSweepCard)),
    /* 18 */ Plain(K::Interlude, RunExtraReturnInterlude),
    /* 19 */ Plain(K::NonSpell, RunExtraClock),
    /* 20 */ Cards(Card(149, 200, 90, 27000, HpM, RunExtraNodeRingCard),
                   Card(150, 200, 90, 33000, HpM, RunExtraCrossingCard),
                   Card(151, 200, 90, 35000, HpM, RunExtraWheelTrailCard)),
    /* 21 */ Plain(K::Talk, RunExtraSceneWait),
    /* 22 */ Cards(Card(152, 100, 150, 16000, HpM, RunExtraLastCard),
                   Card(152, 100, 150, 16000, HpM, RunExtraLastCard),
                   Card(152, 100, 150, 16000, HpM, RunExtraLastCard)),
    /* 23 */ Plain(K::Closing, RunExtraCleanUp),
    /* 24 */ Plain(K::Talk, RunExtraClosingTalk),
    /* 25 */ Plain(K::Closing, RunExtraReturnToTitle),
};

const ExtraCard* ExtraCardOf(int phase, int character) {
    // Phase is checked against ExtraPhaseCount and character against the three card columns before
    // either indexes the table; out of range gives null.
    if (!InRange(phase, ExtraPhaseCount) || !InRange(character, 3)) return nullptr;
    const ExtraPhase& p = ExtraPhases[phase];
    // Non-card phases give null even though their card arrays exist; ExtraCardOf(11, 1) returns
    // card 138 beginning at frame 240. The pointer is into the static table.
    return p.Kind == ExtraPhaseKind::Card ? &p.Cards[character] : nullptr;
}
