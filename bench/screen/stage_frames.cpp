// Every built stage played through over the real kit, offscreen, with the stand-in assets:
// a practice run of the stage with Matchless on and a fixed input script, from its first
// frame until the practice ends. Each frame is timed in two parts:
//   logic  the pass's input step and the play frame's update steps (the stage script,
//          enemies, bullets, collisions, items, effects, background) and the sound requests
//   draw   DrawPlayScreen, the captions, the flip, and the wait until the frame is drawn
// and the benchmark reports, per stage, the mean, 99th percentile and worst of each, the
// worst whole frame, how many frames took longer than a 60 Hz slot (16.7 ms), and how many
// bullets were live in the worst frame, with the resident memory then. No frame waits for
// its slot: the run goes as fast as the machine allows.
//
// The run plays in a scratch folder that links to the stand-in set's pictures, sounds and
// music, so the save files the game writes at the end of each card land there.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/player.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/menu_state.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "standin_kit.h"

namespace fs = std::filesystem;

namespace {

// ---- input scripts -------------------------------------------------------------------

// The keys a script holds down on one frame of the run.
struct HeldKeys {
    bool left = false, right = false, up = false, down = false;
    bool shot = false, bomb = false, slow = false;
};

// Shot held all the way (let go every other frame while a conversation is up, so each line
// is moved on), the player sweeping left, resting, right, resting, four seconds a round, so
// that it passes under bosses and road enemies alike.
HeldKeys ShootAndSweep(int frame) {
    HeldKeys keys;
    if (ConversationLine != 0) {
        keys.shot = frame % 2 == 0;
        return keys;
    }
    keys.shot = true;
    int phase = frame % 240;
    keys.left = phase < 60;
    keys.right = phase >= 120 && phase < 180;
    return keys;
}

// As ShootAndSweep, but in Stage 4's bubble fight (its interludes and cards) the player
// flies to the largest bubble that is not closing and stays in it, as the fight asks: the
// interludes wait for the player to be inside a bubble.
HeldKeys ShootSweepAndBreathe(int frame) {
    bool bubbleFight = Stage == 4 && StagePart == 3 && BossPhase >= 2 && BossPhase <= 11;
    if (!bubbleFight || ConversationLine != 0) return ShootAndSweep(frame);
    const Zone* best = nullptr;
    for (const Zone& z : Zones) {
        if (z.State != 1 || z.Phase == -1) continue;
        if (!best || z.Radius > best->Radius) best = &z;
    }
    HeldKeys keys;
    keys.shot = true;
    if (!best) return keys;
    keys.left = best->X < Player.X - 4;
    keys.right = best->X > Player.X + 4;
    keys.up = best->Y < Player.Y - 4;
    keys.down = best->Y > Player.Y + 4;
    return keys;
}

// As ShootAndSweep, but in the Extra boss's zone interludes the player flies to the zone
// the interlude waits for (zone 0 in phase 8; zone 1, 15 or 23 by character in phase 13),
// as the fight asks: an interlude ends only once its zone has closed round the player.
HeldKeys ShootSweepAndEnterTheZone(int frame) {
    const Zone* awaited = nullptr;
    if (Stage == 6 && StagePart == 3 && BossPhase == 8) awaited = &Zones[0];
    if (Stage == 6 && StagePart == 3 && BossPhase == 13) {
        awaited = &Zones[PlayerCharacter == 0 ? 1 : PlayerCharacter == 1 ? 15 : 23];
    }
    if (!awaited || awaited->State != 1 || ConversationLine != 0) return ShootAndSweep(frame);
    HeldKeys keys;
    keys.shot = true;
    keys.slow = true;
    keys.left = awaited->X < Player.X - 1;
    keys.right = awaited->X > Player.X + 1;
    keys.up = awaited->Y < Player.Y - 1;
    keys.down = awaited->Y > Player.Y + 1;
    return keys;
}

// ---- the stages ----------------------------------------------------------------------

constexpr int ExtraBossIndex = 7;  // the Extra boss's sheet, portraits and name

struct StageRun {
    int stage;
    int rank;
    int matchless;             // Config[0]: the player cannot be hit
    HeldKeys (*script)(int frame);
    int maxFrames;             // the run is cut off here if the practice has not ended
    int opponent = 0;          // Stage 7 (the Omniverse, Rank 5): the opponent met
    int character = 0;         // Stage 7: the PlayerCharacter, which picks some opponents' cards
    int part = 0;              // the part the run is put into after its first pass (0: as it starts)
    int endPart = -1;          // the run also ends when StagePart reaches this (-1: never)
    // The Extra boss's phase the run is put into (with the part above), the boss standing
    // above the field as the phase before leaves her; the run ends when that phase (or the
    // last of phases from it) does. 0: as it starts.
    int phase = 0;
    int phases = 1;
};

// Every built stage. A stage joins the benchmark by adding its row here: its number, the
// Rank and Matchless setting it is played at (Rank 3 with Matchless on, so the run cannot be
// lost and reaches its last card) and the input script that plays it.
const StageRun StageRuns[] = {
    {0, 3, 1, ShootAndSweep, 30000},
    {1, 3, 1, ShootAndSweep, 30000},
    {2, 3, 1, ShootAndSweep, 40000},
    {3, 3, 1, ShootAndSweep, 40000},
    {4, 3, 1, ShootSweepAndBreathe, 50000},
    // Stage 5's road, to the start of the mid-bosses (the sweeping player never steps into
    // the keeper's closing circle, so the run stops there).
    {5, 3, 1, ShootAndSweep, 12000, 0, 0, 0, 1},
    // Stage 5's final boss from the start of its part: the talk, the four ordinary attacks,
    // the three cards and the character card, until the circle that closes round the player
    // (which the sweeping player never enters) or the cut-off.
    {5, 3, 1, ShootAndSweep, 30000, 0, 0, 3},
    // The Omniverse's busiest card: opponent 4's phasing walls, a whole minute of them, then
    // the boss's exit until the end menu opens.
    {7, 5, 1, ShootAndSweep, 5000, 4, 0},
    // Opponent 6's busiest card, the crossing lines of the first character: up to fifteen
    // lines and circles, a bullet born at every crossing inside the field each frame, for a
    // minute and a half, then the card's end until the run returns to the title.
    {7, 5, 1, ShootAndSweep, 6200, 6, 0},
    // The last opponent's busiest card by live bullets (about 900 at its height): the first
    // character's white orb, its 90 seconds of rings to the time-out.
    {7, 5, 1, ShootAndSweep, 5600, 7, 0},
    // The Extra stage at its one Rank, from its first frame to the start of the boss part:
    // both roads and the mid-boss's three cards.
    {6, 4, 1, ShootAndSweep, 30000, 0, 0, 0, 3},
    // The Extra boss's fight alone, at the Extra's Rank, from the start of its part.
    {6, 4, 1, ShootAndSweep, 60000, 0, 0, 3},
    // The busiest of the Extra boss's survival and last cards by live bullets: the first
    // character's portal card (phase 16), to its time-out.
    {6, 4, 1, ShootAndSweep, 8000, 0, 0, 3, -1, 16},
    // The Extra boss's labyrinth card (phase 11, first character), the busiest of her
    // phase-11 cards: rows drifting in from both sides the whole time, and her turning fans
    // once she is back.
    {6, 4, 1, ShootAndSweep, 6000, 0, 0, 3, -1, 11},
    // The Extra boss's busiest early card by live bullets: the first character's card of
    // phase 2, whose two colour points lay two drifting bullets a frame for three seconds of
    // each seven, every one living almost six seconds; until the card ends.
    {6, 4, 1, ShootAndSweep, 4000, 0, 0, 3, -1, 2},
    // Her busiest zone card: the first character's two rings of orbiting zones with spirals
    // from the boss (phase 14), from the interlude that opens the first zone (phase 13) to
    // the card's end.
    {6, 4, 1, ShootSweepAndEnterTheZone, 6000, 0, 0, 3, -1, 13, 2},
};

// ---- the kit and the keyboard --------------------------------------------------------

// The SDL key behind each of the script's keys.
void PressKey(SDL_Scancode code, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
}

// Pushes key events for whatever changed since the last frame; they are read by the next
// pass's window-message step, as a player's presses would be.
void SendKeys(const HeldKeys& now, HeldKeys& before) {
    const struct {
        bool HeldKeys::*key;
        SDL_Scancode code;
    } map[] = {
        {&HeldKeys::left, SDL_SCANCODE_LEFT}, {&HeldKeys::right, SDL_SCANCODE_RIGHT},
        {&HeldKeys::up, SDL_SCANCODE_UP},     {&HeldKeys::down, SDL_SCANCODE_DOWN},
        {&HeldKeys::shot, SDL_SCANCODE_Z},    {&HeldKeys::bomb, SDL_SCANCODE_X},
        {&HeldKeys::slow, SDL_SCANCODE_LSHIFT},
    };
    for (const auto& m : map)
        if (now.*m.key != before.*m.key) PressKey(m.code, now.*m.key);
    before = now;
}

// A scratch folder whose dat/ and bgm/ are the stand-in set's.
std::string ScratchFolder(const std::string& set) {
    fs::path folder = fs::temp_directory_path() / ("lattice-stage-bench-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const char* name : {"dat", "bgm"}) fs::create_directory_symlink(fs::path(set) / name, folder / name, ec);
    return folder.string();
}

bool StartKit() {
    std::string set = benchkit::StandinFolder();
    if (set.empty()) return false;
    if (!benchkit::StartKitIn(ScratchFolder(set))) return false;
    LoadAssets(1);
    FillRandomTable();
    InitDefaults();
    for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
    return true;
}

void RemoveScratchFolder() {
    std::error_code ec;
    fs::path folder = fs::current_path(ec);
    if (!ec && folder.filename().string().rfind("lattice-stage-bench-", 0) == 0) fs::remove_all(folder, ec);
}

// ---- figures -------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

// The value that 99% of the frames stay at or under.
double Percentile99(std::vector<double> v) {
    if (v.empty()) return 0;
    size_t at = (v.size() * 99 + 99) / 100 - 1;
    std::nth_element(v.begin(), v.begin() + long(at), v.end());
    return v[at];
}

// --slow_frames_ms=N: every frame longer than N ms is named on stderr (where in the run it
// fell, its logic and draw time, the main thread's processor time in it, and how many
// picture, atlas or glyph-page textures it made).
double slowFrameMs = 0;

double ThreadCpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int LiveBullets() {
    int n = 0;
    for (const Bullet& b : Bullets) n += b.State != 0;
    return n;
}

void BM_StageFrames(benchmark::State& state, const StageRun& run) {
    static const bool started = StartKit();
    if (!started) {
        state.SkipWithError("the kit or the stand-in set is missing");
        return;
    }
    std::vector<double> logic, draw;
    int worstBullets = 0, mostBullets = 0;
    double worstFrame = -1, worstRss = -1;
    for (auto _ : state) {
        logic.clear();
        draw.clear();
        HeldKeys held;
        SendKeys(HeldKeys{}, held);
        Rank = run.rank;
        Config[0] = run.matchless;
        PracticeMode = 1;  // Matchless holds only in practice; the Omniverse battle plays the same
        Stage = run.stage;
        StageCursor = run.opponent;
        PlayerCharacter = run.character;
        GameState = 99;
        long setUpTextures = PictureTexturesMade();
        auto setUpStart = Clock::now();
        RunPass();  // the run starts; its first frame of play is the next pass
        if (slowFrameMs > 0)
            std::fprintf(stderr, "the run's set-up: %.1f ms, %ld textures made\n",
                         Ms(Clock::now() - setUpStart), PictureTexturesMade() - setUpTextures);
        long framesTextures = PictureTexturesMade();
        if (run.part != 0) {
            StagePart = run.part;
            BossPhase = 0;
            StageFrame = 1;
        }
        if (run.phase != 0) {
            BossPhase = run.phase;
            StageFrame = 0;
            if (Enemy* boss = EnemyAt(SpawnBoss(ExtraBossIndex))) {
                boss->X = 192;
                boss->Y = 80;
            }
            StartBossCircle();
        }
        unsigned pixel = 0;
        Clock::duration total{};
        for (int frame = 0; frame < run.maxFrames; ++frame) {
            if (GameState != 100 || PlayState != 0 || Stage != run.stage) break;
            if (run.endPart >= 0 && StagePart >= run.endPart) break;
            bool phasesOver = BossPhase < run.phase || BossPhase >= run.phase + run.phases;
            if (run.phase != 0 && phasesOver) break;
            SendKeys(run.script(frame), held);
            int atPart = StagePart, atPhase = BossPhase, atFrame = StageFrame;
            double cpu0 = ThreadCpuMs();
            long textures0 = PictureTexturesMade();
            auto t0 = Clock::now();
            if (BeginFrame() != 0) break;
            ClearSoundRequests();
            int drawn = UpdatePlayFrame();
            FlushSoundEffects();
            auto t1 = Clock::now();
            if (drawn) DrawPlayFrame();
            DrawTitleCaption(534, 2);
            FlipScreen();
            ReadBackScreenPixel(0, 0, &pixel);  // waits until the frame is drawn
            auto t2 = Clock::now();
            logic.push_back(Ms(t1 - t0));
            draw.push_back(Ms(t2 - t1));
            total += t2 - t0;
            if (slowFrameMs > 0 && Ms(t2 - t0) > slowFrameMs)
                std::fprintf(stderr,
                             "slow frame %d (part %d, phase %d, frame %d): logic %.2f ms, draw "
                             "%.2f ms, main thread %.2f ms, %ld textures made, %d bullets\n",
                             frame, atPart, atPhase, atFrame, Ms(t1 - t0), Ms(t2 - t1),
                             ThreadCpuMs() - cpu0, PictureTexturesMade() - textures0,
                             LiveBullets());
            mostBullets = std::max(mostBullets, LiveBullets());
            if (Ms(t2 - t0) > worstFrame) {
                worstFrame = Ms(t2 - t0);
                worstBullets = LiveBullets();
                worstRss = benchkit::ResidentMegabytes();
            }
        }
        if (slowFrameMs > 0)
            std::fprintf(stderr, "%ld textures made in the run's frames\n",
                         PictureTexturesMade() - framesTextures);
        SendKeys(HeldKeys{}, held);
        state.SetIterationTime(std::chrono::duration<double>(total).count());
    }
    int over = 0;
    for (size_t i = 0; i < logic.size(); ++i) over += logic[i] + draw[i] > 1000.0 / 60.0;
    state.counters["frames"] = double(logic.size());
    state.counters["logic_mean_ms"] = Mean(logic);
    state.counters["logic_p99_ms"] = Percentile99(logic);
    state.counters["logic_max_ms"] = logic.empty() ? 0 : *std::max_element(logic.begin(), logic.end());
    state.counters["draw_mean_ms"] = Mean(draw);
    state.counters["draw_p99_ms"] = Percentile99(draw);
    state.counters["draw_max_ms"] = draw.empty() ? 0 : *std::max_element(draw.begin(), draw.end());
    state.counters["frame_max_ms"] = worstFrame;
    state.counters["over_16.7ms"] = over;
    state.counters["bullets_at_worst"] = worstBullets;
    state.counters["bullets_most"] = mostBullets;
    state.counters["rss_at_worst_MB"] = worstRss;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string slowFlag = "--slow_frames_ms=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(slowFlag, 0) == 0)
            slowFrameMs = std::atof(argv[i] + slowFlag.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    for (const StageRun& run : StageRuns)
        benchmark::RegisterBenchmark(("BM_StageFrames/stage:" + std::to_string(run.stage) +
                                      (run.stage == 7 ? "/opponent:" + std::to_string(run.opponent) : "") +
                                      (run.part != 0 ? "/part:" + std::to_string(run.part) : "") +
                                      (run.endPart >= 0 ? "/to_part:" + std::to_string(run.endPart) : "") +
                                      (run.phase != 0 ? "/phase:" + std::to_string(run.phase) +
                                                            (run.phases > 1 ? "/phases:" + std::to_string(run.phases)
                                                                            : "") +
                                                            "/character:" + std::to_string(run.character)
                                                      : ""))
                                         .c_str(),
                                     BM_StageFrames, run)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndKit();
    RemoveScratchFolder();
    return 0;
}
