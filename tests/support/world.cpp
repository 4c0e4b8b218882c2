/*
 * Puts every game-wide variable the logic tests touch back to one fixed starting state, so each
 * test begins from the same world whatever ran before it. ResetWorld first resets the fake kit and
 * forgets save-file states. It then assigns the scalars, wipes plain-data pools and tables
 * bytewise through Zero, and assigns the records from value-initialised instances. It finishes by
 * refilling the random table and resetting sound, statistics, input and the frame limiter. Sound
 * handles are cleared only after the fake kit reset, so both restart their numbering together.
 */
#include "support/world.h"

#include <cstring>
#include <type_traits>

#include "core/bomb.h"
#include "core/assets.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "support/fake_kit.h"
#include "frontend/conversation.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"

namespace {

// Every record and table here is plain data, so all-bits-zero is its zero state.
template <typename T>
void Zero(T& object) {
    // The assert stops a type with non-trivial copy or destruction from being wiped bytewise; such
    // records must be reset by assignment, as Player and BossState are below.
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(&object, 0, sizeof object);
}

}  // namespace

void ResetWorld() {
    fakekit::Reset();
    ForgetSaveFileStates();

    GameState = 0;
    PlayState = 0;
    Stage = 0;
    StagePart = 0;
    StageFrame = 0;
    BossPhase = 0;
    ConversationLine = 0;
    Rank = 0;
    PlayerCharacter = 0;
    Weapon = 0;
    PracticeMode = 0;

    MenuSubState = 0;
    MenuTimer = 0;
    PauseCursor = 0;
    TitleCursor = 0;
    RankCursor = 0;
    CharacterCursor = 0;
    WeaponCursor = 0;
    StageCursor = 0;
    MusicCursor = 0;
    KeyConfigCursor = 0;
    OptionCursor = 0;
    FadeOut = 0;
    Zero(LightShafts);
    Zero(MenuBubbles);
    Zero(TitleDecorations);
    Zero(RankPictures);
    Zero(SelectPortraits);
    Zero(WeaponRows);
    // PortraitTurn is the one menu value that starts at 1 instead of 0.
    PortraitTurn = 1;
    WeaponListAlpha = 0;
    WeaponListAlphaTarget = 0;

    Player = PlayerRecord{};
    Zero(Bullets);
    Zero(Zones);
    // Each bullet cursor starts at the first slot of its group: cursors 0 and 1 at 0, cursor 2 at
    // BulletGroupSize and cursor 3 at twice it, which with a group size of 1000 gives {0, 0, 1000,
    // 2000}.
    BulletCursor[0] = 0;
    BulletCursor[1] = 0;
    BulletCursor[2] = BulletGroupSize;
    BulletCursor[3] = 2 * BulletGroupSize;
    Zero(PatternArgInt);
    Zero(PatternArgReal);
    Zero(Enemies);
    BossState = BossStateRecord{};
    EnemySerialCounter = 0;
    // HpMultiplier 1 and Brightness 255 below are the only play-block defaults that are not zero.
    HpMultiplier = 1;
    Zero(MainShots);
    Zero(OptionShots);
    Zero(Options);
    Zero(BombParts);
    Zero(Items);
    Zero(Effects);
    Shake = ShakeRecord{};
    Brightness = 255;

    Conversation = ConversationRecord{};
    BossTitleTimer = 0;
    BossTitleAlpha = 0;
    EndingBlock = EndingRecord{};
    StageTitleCard = StageTitleCardRecord{};
    Zero(BackgroundImages);
    Zero(BackgroundParams);
    Zero(BackgroundState);

    // Refilling undoes any table entries a previous test overwrote, and rewinding the index makes
    // draws repeat from the first entry.
    FillRandomTable();
    RandomIndex = 0;
    Zero(SoundRequest);
    Zero(SoundHandles);  // the fake kit's handles start over at 1
    BgmHandle = 0;
    BgmBanner = BgmBannerRecord{};
    // -1 rather than 0, so no track counts as the current one.
    CurrentBgm = -1;
    Zero(SpellStats);
    Zero(CardModeSpellStats);

    Zero(KeyFrames);
    Zero(PadFrames);
    // With the key and pad frame counts zeroed no input reads as held, and the limiter returns to
    // its state before its first wait.
    ResetFrameLimiter();
}
