// Boss fights: bringing a boss in, beginning and ending its phases, and taking it off.
#include <cmath>
#include <cstdio>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/stage_background.h"
#include "platform/kit.h"

BossStateRecord BossState;

namespace {

constexpr int BossCount = 8;
constexpr int SpellBannerFrames = 160;

// Display names of the eight bosses, by boss index (Kind - 10).
constexpr const char* BossNames[BossCount] = {
    "Ashen Sentinel", "Ember Weaver",    "Tide Lantern",    "Iron Cantor",
    "Violet Reckoner", "Crimson Arbiter", "Azure Sovereign", "Lattice Heart",
};

// Colour of the explosion of a boss that leaves, by boss index.
constexpr int BossLeaveColours[BossCount][3] = {
    {0, 221, 0}, {255, 128, 0}, {0, 255, 255}, {128, 128, 128},
    {221, 0, 255}, {255, 0, 0}, {0, 0, 255}, {0, 0, 0},
};

// Spell cards left for the boss that enters now.
int SpellsForBoss() {
    bool midBoss = StagePart == 1;
    switch (Stage) {
    case 0: return midBoss ? 0 : 1;
    case 1:
    case 2: return midBoss ? 0 : 2;
    case 3:
    case 4: return midBoss ? 0 : 3;
    case 5: return midBoss ? 0 : 4;
    case 6:
        if (midBoss) return 2;
        return BossPhase == 0 ? 9 : 0;
    default: return 0;
    }
}

// The statistics entry (attempts, captures) of the running card; nullptr when the card
// number or the run settings fall outside the tables.
int* CardStats() { return CardStatsEntry(Rank, PlayerCharacter, Weapon, BossState.SpellNumber); }

void CountAttempt() {
    int* stats = CardStats();
    if (stats) CountUp(&stats[0]);
    BossState.SpellBannerTimer = SpellBannerFrames;
}

// A card ended without a miss or a bomb is captured and pays its bonus.
void ApplyCaptureRule() {
    if (BossState.MissedInPhase != 0 || BossState.BombUsedInPhase != 0) {
        BossState.SpellCaptured = 0;
        return;
    }
    BossState.SpellCaptured = 1;
    int* stats = CardStats();
    if (stats) CountUp(&stats[1]);
    Player.Score += BossState.SpellBonus;
}

// The Extra mid-boss's second phase leaves its ball where it is; every other phase end
// clears every bullet and closes every zone.
void ClearBulletsAtPhaseEnd() {
    if (Stage == 6 && StagePart == 1 && BossPhase == 2) {
        EraseBullets(0);
        for (Bullet& b : Bullets) {
            if ((b.State == 1 || b.State == 2) && b.Kind == 18) {
                b.Pattern = 25;
                break;
            }
        }
        return;
    }
    EraseBullets(100);
    EraseBullets(101);
}

int SpellBonusDecayFor(int bonus, int seconds) {
    // The decay starts five seconds into the card; a card that short never decays.
    if (seconds - 5 <= 0) return 0;
    return static_cast<int>(std::ceil(bonus / (seconds - 5) * 0.075 / 60)) * 10;
}

}  // namespace

int SpawnBoss(int bossIndex) {
    int slot = -1;
    for (int i = 0; i < EnemyPoolSize; ++i) {
        if (Enemies[i].State == 0) {
            slot = i;
            break;
        }
    }
    // No slot: the running fight's block stays as it was.
    if (slot < 0) return -1;

    Enemy& e = Enemies[slot];
    e.State = 1;
    e.Kind = 10 + bossIndex;
    e.Age = 0;
    e.Serial = BossSerial;
    e.Intangible = 1;
    e.Pose = 0;
    e.PoseTick = 0;
    e.PoseFrame = 0;

    BossState.BossPresent = 1;
    BossState.BossSlot = slot;
    BossState.BossPortrait = InRange(bossIndex, BossCount) ? BossPortraitImages[bossIndex][0] : 0;
    BossState.BossMarkerOn = 1;
    BossState.BossAlpha = 255;
    BossState.PhaseKind = 0;
    BossState.BossDamageMode = 0;
    BossState.BossIndex = bossIndex;
    BossState.SpellsLeft = SpellsForBoss();
    return slot;
}

void StartBossCircle() {
    BossState.BossCircleState = 1;
    BossState.BossCircleSpin = 16.0;
    BossState.BossCircleSpinFactor = 1.0;
    BossState.BossCircleAngle = 0;
    BossState.BossCircleAngle2 = 0;
    BossState.BossCircleSize = 0;
    BossState.BossCircleMulti = 0;
}

void BeginBossPhase(int isSpell, int seconds, int hp, int spellBase) {
    Enemy* boss = BossEnemy();
    if (boss) {
        boss->HpMax = hp;
        boss->Hp = hp;
        boss->Age = 0;
        boss->Intangible = 0;
    }
    BossState.MissedInPhase = 0;
    BossState.BombUsedInPhase = 0;
    BossState.BossMarkerOn = 1;
    BossState.PhaseSecondsLeft = seconds - 1;
    BossState.PhaseSecondFrames = 0;
    BossState.PhaseSeconds = seconds;
    BossState.PhaseGraceSeconds = 2;
    BossState.BossDamageMode = 0;

    if (isSpell == 0) {
        BossState.PhaseKind = 1;
    } else {
        PauseStageMovie();
        BossState.PhaseKind = 2;
        BossState.SpellStartFlag = 1;
        BossState.CutInX = 512;
        BossState.CutInAlpha = 255;
        BossState.SpellNameX = 384;
        BossState.SpellNameY = 424;
        BossState.SpellCircleState = 1;
        BossState.SpellCircleSize = 0;
        BossState.SpellCircleX = boss ? boss->X : 0;
        BossState.SpellCircleY = boss ? boss->Y : 0;
        BossState.SpellCircleShrink = seconds > 0 ? 0.84 / (seconds * 60) : 0;
        BossState.SpellNumber = Rank < 4 ? spellBase + Rank : spellBase;
        BossState.SpellBonus = Rank == 5 ? 8000000 : (Stage + Rank + 1) * 2000000;
        BossState.SpellBonusDecay =
            hp != 0 ? SpellBonusDecayFor(BossState.SpellBonus, BossState.PhaseSeconds) : 0;
    }

    if (boss && boss->Kind >= 10 && boss->Kind < 10 + BossCount) {
        std::snprintf(BossState.BossNameText, sizeof BossState.BossNameText, "%s",
                      BossNames[boss->Kind - 10]);
    }
}

void EndBossPhase(int how) {
    bool spell = BossState.PhaseKind == 2;
    if (spell) ResumeStageMovie(0);
    BossPhase += 1;
    StageFrame = 0;

    Enemy* boss = BossEnemy();
    if (boss) {
        boss->Pattern = 0;
        boss->Intangible = 1;
        boss->Pose = 0;
    }
    if (spell) BossState.SpellsLeft -= 1;

    if (how == 0) {
        if (spell) {
            CountAttempt();
            ApplyCaptureRule();
            SaveSpellStats();
        }
        if (BossState.MissedInPhase == 0) DropEnemyItems(BossState.BossSlot);
        if (boss) SpawnEffect(2, static_cast<int>(ColorFromRgb(255, 255, 255)), boss->X, boss->Y);
        ClearBulletsAtPhaseEnd();
    } else if (how == 1) {
        if (spell) {
            CountAttempt();
            bool survival = boss && boss->HpMax == 0;
            if (!survival) {
                BossState.SpellCaptured = 0;
            } else {
                ApplyCaptureRule();
                if (BossState.MissedInPhase == 0) DropEnemyItems(BossState.BossSlot);
            }
            SaveSpellStats();
        }
        ClearBulletsAtPhaseEnd();
    }

    BossState.PhaseKind = 0;
    BossState.SpellCircleState = 0;

    // Every ordinary enemy and familiar on the field dies without items; bosses stay.
    for (int i = 0; i < EnemyPoolSize; ++i) {
        Enemy& e = Enemies[i];
        if (e.State != 1) continue;
        if (e.Kind < 10 || e.Kind >= 100) {
            e.Hp = 0;
            e.Drops = 0;
            KillEnemy(i);
        }
    }
}

void BossLeave(int mode) {
    if (mode < 0 || mode > 2) return;
    if (mode == 0) {
        for (Item& item : Items) {
            if (item.State > 0 && item.Mode == 0) item.Mode = 1;
        }
    }
    Enemy* boss = BossEnemy();
    BossState.BossPresent = 0;
    if (boss) boss->State = 0;
    BossState.BossCircleState = 0;
    if (mode == 2) return;

    StartShake(10, 8);
    if (boss && boss->Kind >= 10 && boss->Kind < 10 + BossCount) {
        const int* c = BossLeaveColours[boss->Kind - 10];
        SpawnEffect(1, static_cast<int>(ColorFromRgb(c[0], c[1], c[2])), boss->X, boss->Y);
    }
}
