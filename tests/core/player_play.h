// Shared set-up of the player, weapon and bomb tests: a run started for a chosen weapon,
// and play frames driven by scripted keys.
#pragma once

#include <cstring>
#include <set>

#include "core/bomb.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace playtest {

using Keys = std::set<int>;

// The default bindings: Left, Right, Up, Down, Shot (Z), Bomb (X), Slow (left Shift).
constexpr int Left = KeyLeft, Right = KeyRight, Up = KeyUp, Down = KeyDown;
constexpr int Shot = KeyZ, Bomb = KeyX, Slow = KeyLeftShift;

// A fresh world and a normal run of the given weapon at Rank 1.
inline void StartRun(int character, int weapon, int rank = 1, int practice = 0) {
    ResetWorld();
    std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
    Rank = rank;
    PlayerCharacter = character;
    Weapon = weapon;
    PracticeMode = practice;
    StartGame(0);
}

// One pass of the input counters with these keys held.
inline void Hold(const Keys& keys) {
    fakekit::QueueInput(fakekit::InputFrame{keys, 0});
    UpdateKeyCounters();
    UpdatePadCounters();
}

// The player's part of a play frame, in the order the frame runs it.
inline void PlayerSteps() {
    UpdatePlayerState();
    MovePlayer();
    UpdatePlayerWeapons();
    StepBomb();
}

inline void Frame(const Keys& keys = {}) {
    Hold(keys);
    PlayerSteps();
}

// What the collision step does when a bullet hits the player.
inline void HitPlayer() {
    Player.State = 1;
    Player.StateFrames = 0;
}

}  // namespace playtest
