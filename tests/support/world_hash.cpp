/*
 * Folds the play state into one 64-bit value, so tests can compare two runs of the same input
 * cheaply. A single Hasher accumulates FNV-1a over each value's bytes in a fixed order: bullets
 * and zones, enemies and the boss record, the player with shots, options and bomb parts, then
 * items, effects, shake, the pattern blackboards, bullet cursors and the flow variables. Values
 * are fed one at a time, so struct padding never reaches the hash. Reordering, adding or retyping
 * a hashed value changes the result for every run, so any hash recorded earlier stops matching.
 */
#include "support/world_hash.h"

#include <cstddef>
#include <initializer_list>

#include "core/bomb.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/weapons.h"
#include "frontend/conversation.h"

namespace {

// FNV-1a over the values of the records, field by field (never their padding).
struct Hasher {
    // 64-bit FNV offset basis; each byte is XORed in and then multiplied by the 64-bit FNV prime.
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Int and Real hash a value's in-memory bytes, so the result depends on the platform's byte
    // order, and 0.0 and -0.0 hash differently.
    void Int(int v) { Bytes(&v, sizeof v); }
    void Real(double v) { Bytes(&v, sizeof v); }
    // N is deduced from the array member's bound, so every element is hashed without a separate
    // length.
    template <int N>
    void Ints(const int (&v)[N]) {
        for (int x : v) Int(x);
    }
    template <int N>
    void Reals(const double (&v)[N]) {
        for (double x : v) Real(x);
    }
};

void HashBullets(Hasher& k) {
    for (const Bullet& b : Bullets) {
        k.Int(b.State);
        // A free bullet adds only its State, so whatever is left in unused slots never changes the
        // hash; a live one then adds every listed field.
        if (b.State == 0) continue;
        for (int v : {b.Kind, b.Pattern, b.Age, b.AnimFrame, b.GrazeCooldown, b.Red, b.Green, b.Blue,
                      b.BlendMode, b.BlendParam, b.CancelProof, b.NoCollision})
            k.Int(v);
        for (double v : {b.X, b.Y, b.Vx, b.Vy, b.Angle, b.Speed, b.Scale}) k.Real(v);
        k.Ints(b.IntArg);
        k.Reals(b.RealArg);
    }
    // Zones, enemies, shots, items and effects are hashed slot by slot whether in use or not,
    // unlike bullets.
    for (const Zone& z : Zones) {
        for (int v : {z.State, z.Pattern, z.Age, z.PlayerInside, z.Phase}) k.Int(v);
        for (double v : {z.X, z.Y, z.Radius, z.TargetRadius}) k.Real(v);
    }
}

void HashEnemies(Hasher& k) {
    for (const Enemy& e : Enemies) {
        for (int v : {e.State, e.Kind, e.Pattern, e.Age, e.Facing, e.Hp, e.HpMax, e.Drops,
                      e.AnimFrame, e.Serial, e.Intangible, e.Pose, e.PoseTick, e.PoseFrame})
            k.Int(v);
        for (double v : {e.X, e.Y, e.Vx, e.Vy}) k.Real(v);
        k.Ints(e.IntArg);
        k.Reals(e.RealArg);
    }
    // The boss record follows the enemy pool, so a boss change and an enemy change in one step
    // still land at different places in the byte stream.
    const BossStateRecord& s = BossState;
    for (int v : {s.BossSlot, s.BossPresent, s.BossIndex, s.BossAlpha, s.BossDamageMode,
                  s.PhaseKind, s.MissedInPhase, s.BombUsedInPhase, s.PhaseSecondsLeft,
                  s.PhaseSecondFrames, s.PhaseSeconds, s.SpellNumber, s.SpellsLeft,
                  s.SpellCaptured, s.SpellBonus, s.BossCircleState})
        k.Int(v);
}

void HashPlayer(Hasher& k) {
    const PlayerRecord& p = Player;
    for (int v : {p.State, p.StateFrames, p.Power, p.Score, p.Lives, p.Bombs, p.Oxygen, p.Hydrogen,
                  p.Invincible, p.BombFrames, p.SpriteFrame, p.ShotTimer, p.Frame, p.Graze,
                  p.ClearBannerTimer})
        k.Int(v);
    for (double v : {p.X, p.Y}) k.Real(v);
    for (const MainShot& s : MainShots) {
        for (int v : {s.State, s.Damage}) k.Int(v);
        for (double v : {s.X, s.Y}) k.Real(v);
    }
    for (const OptionShot& s : OptionShots) {
        for (int v : {s.State, s.Damage, s.Segment}) k.Int(v);
        for (double v : {s.X, s.Y, s.Speed, s.Angle, s.Scale}) k.Real(v);
    }
    for (const Option& o : Options) {
        for (double v : {o.X, o.Y, o.OffsetCurX, o.OffsetCurY}) k.Real(v);
        k.Int(o.TargetSlot);
    }
    for (const BombPart& b : BombParts) {
        for (int v : {b.State, b.Timer, b.Counter}) k.Int(v);
        for (double v : {b.X, b.Y}) k.Real(v);
        k.Reals(b.RealArg);
    }
}

}  // namespace

std::uint64_t HashPlayState() {
    Hasher k;
    HashBullets(k);
    HashEnemies(k);
    HashPlayer(k);
    for (const Item& item : Items) {
        for (int v : {item.State, item.Age, item.Kind, item.Mode, item.SubKind}) k.Int(v);
        for (double v : {item.X, item.Y, item.Vx, item.Vy, item.FallSpeed}) k.Real(v);
    }
    for (const Effect& e : Effects) {
        for (int v : {e.State, e.Age, e.Value, e.Type}) k.Int(v);
        for (double v : {e.X, e.Y}) k.Real(v);
    }
    for (int v : {Shake.Active, Shake.FramesLeft, Shake.Amplitude}) k.Int(v);
    for (double v : {Shake.OffsetX, Shake.OffsetY}) k.Real(v);
    k.Ints(PatternArgInt);
    k.Reals(PatternArgReal);
    k.Ints(BulletCursor);
    // RandomIndex is included, so two runs that drew a different number of random values differ
    // even when every pool matches.
    for (int v : {RandomIndex, GameState, PlayState, Stage, StagePart, StageFrame, BossPhase,
                  ConversationLine, Conversation.Id, EnemySerialCounter})
        k.Int(v);
    return k.h;
}
