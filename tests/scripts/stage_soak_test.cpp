// Stages practised with every character and weapon by a player who presses keys at random:
// moving, slowing, shooting and bombing whenever the dice say so, with Matchless on so the
// run lasts to its end. Under the sanitizer build this walks every weapon and bomb through
// crowded fields; here it checks the run ends as a practice ends and that nothing drifts out
// of its range or stops being a number on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "support/dice.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// A key held for a random stretch of passes, then let go for another.
struct HeldKey {
    int key;
    int odds;  // one in odds that a let-go key is pressed on a pass
    int passesLeft = 0;
    bool down = false;
};

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Every character and weapon through one stage's practice run under random keys.
void SoakStage(int stage, int maxPasses) {
    testsupport::ScopedWorkingDir dir;
    for (int character = 0; character < 3; ++character) {
        for (int weapon = 0; weapon < 3; ++weapon) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << " character " << character << " weapon "
                                            << weapon);
            ResetWorld();
            InitDefaults();
            for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
            PlayerCharacter = character;
            Weapon = weapon;
            Rank = (character * 3 + weapon) % 4;
            PracticeMode = 1;
            Config[0] = 1;  // Matchless
            Stage = stage;
            GameState = 99;
            fakekit::QueueInput(fakekit::InputFrame{});
            ASSERT_EQ(RunPass(), 0);

            testsupport::Dice dice{static_cast<std::uint32_t>(stage * 9 + character * 3 + weapon + 1)};
            HeldKey keys[] = {{KeyLeft, 6}, {KeyRight, 6}, {KeyUp, 8}, {KeyDown, 8},
                              {KeyZ, 2},    {KeyX, 120}, {KeyLeftShift, 10}};
            int bombsStarted = 0;
            int pass = 1;
            for (; pass <= maxPasses && PlayState == 0 && Stage == stage; ++pass) {
                fakekit::InputFrame in;
                for (HeldKey& k : keys) {
                    if (k.passesLeft > 0) {
                        k.passesLeft -= 1;
                    } else {
                        k.down = !k.down && dice.Roll(k.odds) == 0;
                        k.passesLeft = 1 + dice.Roll(k.down ? 40 : 10);
                    }
                    if (k.down) in.keys.insert(k.key);
                }
                int bombFramesBefore = Player.BombFrames;
                fakekit::QueueInput(in);
                ASSERT_EQ(RunPass(), 0) << "pass " << pass;
                fakekit::ClearDraws();
                bombsStarted += bombFramesBefore == 0 && Player.BombFrames > 0;

                ASSERT_TRUE(Player.Power >= 0 && Player.Power <= 400) << Player.Power;
                ASSERT_TRUE(Player.Bombs >= 0 && Player.Bombs <= 8) << Player.Bombs;
                ASSERT_TRUE(Player.Lives >= -1 && Player.Lives <= 8) << Player.Lives;
                ASSERT_TRUE(Finite(Player.X, Player.Y)) << "pass " << pass;
                for (const Bullet& b : Bullets) {
                    if (b.State != 0) { ASSERT_TRUE(Finite(b.X, b.Y)) << "pass " << pass; }
                }
                for (const Enemy& e : Enemies) {
                    if (e.State != 0) { ASSERT_TRUE(Finite(e.X, e.Y)) << "pass " << pass; }
                }
                for (const Item& item : Items) {
                    if (item.State != 0) { ASSERT_TRUE(Finite(item.X, item.Y)) << "pass " << pass; }
                }
            }
            // Matchless keeps the player in the run, so the practice ends as a clear does.
            EXPECT_EQ(PlayState, 4) << "after " << pass << " passes";
            EXPECT_EQ(Stage, stage);
            EXPECT_GT(bombsStarted, 0);
        }
    }
    ResetWorld();
}

}  // namespace

TEST(Stage0Soak, EveryCharacterAndWeaponPlaysThroughWithRandomKeys) { SoakStage(0, 30000); }

TEST(Stage3Soak, EveryCharacterAndWeaponPlaysThroughWithRandomKeys) { SoakStage(3, 40000); }
