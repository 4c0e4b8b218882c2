// The real game for the played-through stage scripts: started as the game starts and played
// with real key events, with one thing more, so that a script reaches a boss's attack without
// playing the whole stage in real time: on SIGUSR1 a run in play is carried on at full speed
// (no frame limiter, nothing drawn) to the next of the stops named on the command
// line, then handed back to the keys. While it is carried on the player holds Shot and Skip
// and keeps under the boss, as the headless stage tests play. A stop is <part>:<attack>: the
// pass in which that attack of the stage's part begins (attack 1 the part's first; 0 the
// part's first frame). Each stop reached is told on stdout:
//   stage-launcher: stop N: part P attack A at frame F (C frames carried on in M ms)
// and a stop the run cannot reach (the practice ends, a menu opens) as
//   stage-launcher: stop N not reached
//
// With --practice it starts straight into a practice run of the given stage, Rank, character
// and weapon, as the practice list leaves the game when the player picks that row, instead of
// on the title. With --part after it the run starts at that part of the stage, set as the part
// before hands over (the next call of the part's script sees frame 1), so a script reaches a
// late boss without carrying on through the parts before it.
//
// Usage: stage-launcher [--practice <stage> <rank> <character> <weapon> [--part <part>]]
//                       <part>:<attack>...
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/enemies.h"
#include "core/frame.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/loop/run.h"
#include "core/player.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "launcher_start.h"

namespace {

struct Stop {
    int part, attack;
};

volatile std::sig_atomic_t SkipRequested = 0;
void OnSkipSignal(int) { SkipRequested = 1; }

// The part in play and how many of its attacks have begun, followed pass by pass.
struct PartWatch {
    int stage = -1, part = -1, attacks = 0, kind = 0;
} Watch;

void FollowPart() {
    if (GameState != 100) {
        Watch = PartWatch{};
        return;
    }
    if (Stage != Watch.stage || StagePart != Watch.part) {
        Watch = PartWatch{Stage, StagePart, 0, BossState.PhaseKind};
        return;
    }
    if (Watch.kind == 0 && BossState.PhaseKind != 0) Watch.attacks += 1;
    Watch.kind = BossState.PhaseKind;
}

bool Reached(const Stop& s) {
    return Watch.part == s.part && Watch.attacks >= s.attack &&
           (s.attack == 0 || BossState.PhaseKind != 0);
}

void Hold(int scanCode, bool held) { KeyFrames[scanCode] = held ? KeyFrames[scanCode] + 1 : 0; }

// The keys of one carried-on frame: Shot and Skip held, Left or Right towards the boss.
void HoldKeys() {
    const Enemy* boss = BossState.PhaseKind != 0 ? BossEnemy() : nullptr;
    Hold(KeyZ, true);
    Hold(KeyLeftControl, true);
    Hold(KeyLeft, boss && boss->X < Player.X - 3);
    Hold(KeyRight, boss && boss->X > Player.X + 3);
    UpdatePadCounters();
}

// 0 at the stop, 1 when the run cannot reach it, -1 when the window was closed; frames
// counts the frames carried on.
int CarryOnTo(const Stop& s, long& frames) {
    for (int keys = 0; keys < 256; ++keys) KeyFrames[keys] = 0;
    for (long& frame = frames = 0; frame < 1000000; ++frame) {
        if (GameState != 100 || PlayState != 0) return 1;
        if (Reached(s)) return 0;
        if (frame % 32 == 0 && ProcessWindowMessages() != 0) return -1;
        HoldKeys();
        ClearSoundRequests();
        RunPlayFrame();
        FollowPart();
    }
    return 1;
}

// What the command line asked for, and how far the run has come.
int Practice[4] = {-1, 0, 0, 0};  // stage, Rank, character, weapon
int StartPart = 0;
std::vector<Stop> Stops;
size_t NextStop = 0;
bool PartSet = true;

// The practice run as the practice list leaves the game when its row is picked.
void EnterPractice() {
    if (Practice[0] < 0) return;
    PracticeMode = 1;
    Rank = Practice[1];
    PlayerCharacter = Practice[2];
    Weapon = Practice[3];
    Stage = Practice[0];
    GameState = 99;
}

// After each pass: the part asked for set, the part followed, and a run carried on to the
// next stop when the signal has come; false once the window was closed while carried on.
bool AfterPass() {
    // The start menu's last pass has set the run up at part 0; the part asked for takes
    // over before any frame of play.
    if (!PartSet && GameState == 100) {
        StagePart = StartPart;
        BossPhase = 0;
        StageFrame = 0;
        PartSet = true;
    }
    FollowPart();
    if (!SkipRequested || GameState != 100) return true;
    SkipRequested = 0;
    if (NextStop >= Stops.size()) {
        std::printf("stage-launcher: no stop left\n");
    } else {
        const Stop& s = Stops[NextStop];
        long frames = 0;
        int began = GetMilliseconds();
        DropDraws(1);
        int result = CarryOnTo(s, frames);
        DropDraws(0);
        if (result < 0) return false;
        if (result == 0) {
            std::printf("stage-launcher: stop %zu: part %d attack %d at frame %d (%ld frames "
                        "carried on in %d ms)\n",
                        NextStop + 1, s.part, s.attack, StageFrame, frames, GetMilliseconds() - began);
        } else {
            std::printf("stage-launcher: stop %zu not reached\n", NextStop + 1);
        }
        ++NextStop;
        ResetFrameLimiter();
    }
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--practice") == 0) {
        if (argc < 6 || std::sscanf(argv[2], "%d", &Practice[0]) != 1 ||
            std::sscanf(argv[3], "%d", &Practice[1]) != 1 ||
            std::sscanf(argv[4], "%d", &Practice[2]) != 1 ||
            std::sscanf(argv[5], "%d", &Practice[3]) != 1 || !InRange(Practice[0], 6) ||
            !InRange(Practice[1], 4) || !InRange(Practice[2], 3) || !InRange(Practice[3], 3)) {
            std::fprintf(stderr, "stage-launcher: --practice <stage 0..5> <rank 0..3> "
                                 "<character 0..2> <weapon 0..2>, please\n");
            return 2;
        }
        first = 6;
        if (argc > 7 && std::strcmp(argv[6], "--part") == 0) {
            if (std::sscanf(argv[7], "%d", &StartPart) != 1 || !InRange(StartPart, 4)) {
                std::fprintf(stderr, "stage-launcher: --part <part 0..3>, please\n");
                return 2;
            }
            first = 8;
        }
    }
    for (int i = first; i < argc; ++i) {
        Stop s{};
        if (std::sscanf(argv[i], "%d:%d", &s.part, &s.attack) != 2 || !InRange(s.part, 4) ||
            s.attack < 0) {
            std::fprintf(stderr, "stage-launcher: a stop is <part 0..3>:<attack 0 or more>, not \"%s\"\n",
                         argv[i]);
            return 2;
        }
        Stops.push_back(s);
    }
    std::signal(SIGUSR1, OnSkipSignal);
    PartSet = StartPart == 0;
    return LaunchGame(EnterPractice, AfterPass);
}
