// The start of a run: every pool and play-state block back to zero, the player placed and
// equipped for the mode, the starting stage's background loaded.
#include <cmath>

#include "core/assets.h"
#include "core/bomb.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/loop/run.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "frontend/conversation.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"

namespace {

// Value-initialises every record of a fixed-size array; N comes from the array's type, so a change
// to a pool's size needs no edit here.
template <typename T, int N>
void ZeroPool(T (&pool)[N]) {
    for (T& record : pool) record = T{};
}

// Puts the player record and every pool and play-state block back to their value-initialised
// state; StartGame calls this before it sets the player's fields, so those values survive.
void ZeroPlayState() {
    Player = PlayerRecord{};
    ZeroPool(Enemies);
    ZeroPool(Bullets);
    ZeroPool(MainShots);
    ZeroPool(OptionShots);
    ZeroPool(Options);
    ZeroPool(Effects);
    ZeroPool(Zones);
    ZeroPool(BombParts);
    Conversation = ConversationRecord{};
    ConversationLine = 0;
    EndingBlock = EndingRecord{};
    FadeOut = 0;
    Brightness = 0;
    Shake = ShakeRecord{};
    BossState = BossStateRecord{};
    StageTitleCard = StageTitleCardRecord{};
    ZeroPool(Items);
    BgmBanner = BgmBannerRecord{};
    BossTitleTimer = 0;
    ZeroPool(PatternArgInt);
    ZeroPool(PatternArgReal);
    ZeroPool(BackgroundState);
    ZeroPool(BackgroundParams);
}

}  // namespace

// The order matters: counters and Stage first, then the zeroing, then the player fields and
// options, and the assets last, once Stage is settled.
void StartGame(int keepStage) {
    RandomIndex = 0;
    PlayState = 0;
    EnemySerialCounter = 0;
    BulletCursor[0] = 0;
    BulletCursor[1] = 0;
    // Cursors 0 and 1 start at 0; cursor 2 starts one BulletGroupSize in and cursor 3 two.
    BulletCursor[2] = BulletGroupSize;
    BulletCursor[3] = 2 * BulletGroupSize;

    // Practice, stages 6 and 7, or a continue keep Stage; any other start goes back to stage 0.
    // Only Stage 7 takes its part from StageCursor.
    bool keep = PracticeMode != 0 || Stage == 6 || Stage == 7 || keepStage != 0;
    if (!keep) Stage = 0;
    StagePart = Stage == 7 ? StageCursor : 0;
    BossPhase = 0;
    StageFrame = 0;
    HpMultiplier = 1;

    ZeroPlayState();

    Player.X = 192;
    Player.Y = 384;
    SetPlayerSpeed(1.0);
    Player.ItemRadius = SelectByPlayer(48, 96, 48);
    Player.HitRadius = SelectByPlayerReal(0.1, 0.2, 0.2);
    Player.GrazePerOxygen = SelectByRank(6, 8, 10, 12, 10, 12);
    // With the third of SelectByRank's six values, the base is 128 - 32 = 96, and Hydrogen starts
    // full at that base.
    Player.HydrogenBase = 128 + SelectByRank(32, 0, -32, -64, -32, -64);
    Player.Hydrogen = Player.HydrogenBase;

    if (PracticeMode != 0) {
        Player.Lives = 8;
        Player.Bombs = 8;
        Player.Power = 200;
    } else if (Rank == 5) {
        // Rank 5 starts with nothing in reserve and full power; for example, StageCursor 6 with
        // PlayerCharacter 1 gives spell 3 * 6 + 1 + 143 = 162.
        Player.Lives = 0;
        Player.Bombs = 0;
        Player.Power = 400;
        // Opponents 0..4 have one card; 5..7 one per character.
        BossState.SpellNumber = StageCursor <= 4 ? StageCursor + 153
                                                 : 3 * StageCursor + PlayerCharacter + 143;
    } else {
        Player.Lives = 2;
        Player.Bombs = 2;
        Player.Power = 200;
    }

    // Runs after Power is set: Power 200 gives floor(2.0) = 2 options, and 400 gives 4.
    ArrangeOptions(0, static_cast<int>(std::floor(Player.Power * 0.01)));

    int code = WeaponCode();
    SetBombName(code);
    if (code == 20) {
        OptionRingAngle = 0;
        // The breathing ring's radius is sin(phase) * 256, so a phase of pi/2 starts it at its
        // full 256.
        OptionRingPhase = 1.5707963267949;
        OptionRingWobble = 0;
    } else if (code == 22) {
        // MoveOrbitingOptions reads OffsetX as each option's radius and SlowOffsetX as its angular
        // speed per frame.
        constexpr double Radii[OptionPoolSize] = {32, 48, 64, 80};
        constexpr double AngularSpeeds[OptionPoolSize] = {0.08, 0.05, 0.03, 0.02};
        for (int i = 0; i < OptionPoolSize; ++i) {
            Options[i].OffsetX = Radii[i];
            Options[i].SlowOffsetX = AngularSpeeds[i];
        }
    }

    // While the run is set up, before its first frame: the textures and font faces a first
    // draw would make and open.
    PrepareRunAssets();
    LoadStageBackground(Stage);
    ResumeStageMovie(1);
    Brightness = 255;
}
