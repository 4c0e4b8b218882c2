// The bullet behaviour table: one function of a pool index per entry, chosen by the Pattern
// field of a bullet or zone, and the helpers every behaviour shares (culling, motion).
//
// Rules every behaviour follows:
// - A bullet behaviour is given a slot of Bullets; a zone behaviour (IsZonePattern) a slot
//   of Zones. A behaviour takes its record through BulletAt / ZoneAt and returns at once
//   when that gives nullptr, so a zone behaviour that somehow reaches a bullet slot beyond
//   the zone pool does nothing.
// - Freeing (culling) sets State to 0 directly: no vanish animation, no sound.
// - Random numbers only from RandReal / RandInt, exactly the draws the behaviour states.
// - "Every n frames" tests go through EveryN (core/game_math.h), which never fires for an
//   interval of 0 or below.
#pragma once

#include <cmath>

#include "core/bullets.h"

constexpr int BulletPatternCount = 228;
extern const BulletBehaviour BulletPatternTable[BulletPatternCount];


// The entries that take a Zones index.
constexpr int ZonePatterns[] = {75, 80, 82, 83, 84, 87, 88, 89, 106, 146, 147, 149, 151, 158, 163, 166, 208};
bool IsZonePattern(int pattern);

// ---- culling ----------------------------------------------------------------------------

constexpr double FieldWidth = 384;
constexpr double FieldHeight = 448;

// The box with margin m: outside when X < -m, X > 384 + m, Y < -m or Y > 448 + m (a bullet
// exactly on a bound stays).
inline bool OutsideBox(const Bullet& b, double m) {
    return b.X < -m || b.X > FieldWidth + m || b.Y < -m || b.Y > FieldHeight + m;
}
// The direction box with margin m: only the two sides the velocity points to (a component
// of 0 counts as positive).
inline bool OutsideDirectionBox(const Bullet& b, double m) {
    bool outY = b.Vy >= 0 ? b.Y > FieldHeight + m : b.Y < -m;
    bool outX = b.Vx >= 0 ? b.X > FieldWidth + m : b.X < -m;
    return outX || outY;
}
// The two sides of a velocity quadrant q = (Vx >= 0 ? 2 : 0) + (Vy >= 0 ? 1 : 0), fixed when
// the quadrant was chosen.
inline bool OutsideQuadrantSides(const Bullet& b, int q, double m) {
    bool outX = (q & 2) ? b.X > FieldWidth + m : b.X < -m;
    bool outY = (q & 1) ? b.Y > FieldHeight + m : b.Y < -m;
    return outX || outY;
}
// The quadrant of the bullet's current velocity.
inline int VelocityQuadrant(const Bullet& b) { return (b.Vx >= 0 ? 2 : 0) + (b.Vy >= 0 ? 1 : 0); }

// Frees the bullet when the test holds; true when it was freed.
inline bool CullOutsideBox(Bullet& b, double m) {
    if (!OutsideBox(b, m)) return false;
    b.State = 0;
    return true;
}
inline bool CullOutsideDirectionBox(Bullet& b, double m) {
    if (!OutsideDirectionBox(b, m)) return false;
    b.State = 0;
    return true;
}
inline bool CullOutsideQuadrantSides(Bullet& b, int q, double m) {
    if (!OutsideQuadrantSides(b, q, m)) return false;
    b.State = 0;
    return true;
}

// ---- motion -------------------------------------------------------------------------------

inline void MoveByVelocity(Bullet& b) {
    b.X += b.Vx;
    b.Y += b.Vy;
}
// Along heading h at speed s; Vx and Vy are left alone.
inline void MoveAlongHeading(Bullet& b, double h, double s) {
    b.X += std::cos(h) * s;
    b.Y += std::sin(h) * s;
}

// ---- shared words --------------------------------------------------------------------------

// PatternArgReal[k], or 0 for a k outside the shared words (k often comes from a bullet's
// own IntArg).
inline double SharedReal(int k) { return k >= 0 && k < PatternArgCount ? PatternArgReal[k] : 0; }

// Row k of the colour rows of the shared words: PatternArgInt[10 + 10k], [11 + 10k] and
// [12 + 10k] (red, green, blue); false, with nothing written, for a row outside the words.
inline bool SharedColourRow(int k, int* red, int* green, int* blue) {
    if (k < -1 || k > 2) return false;  // rows -1..2 are the slots 0..32
    int first = 10 + 10 * k;
    *red = PatternArgInt[first];
    *green = PatternArgInt[first + 1];
    *blue = PatternArgInt[first + 2];
    return true;
}

// ---- zones ----------------------------------------------------------------------------------

// The frame every zone behaviour is built on. Phase 0 (opening) eases Radius toward
// TargetRadius with divisor 20; Phase -1 (closing) eases it toward 0 with divisor 20 and then
// frees the zone once Radius <= 1; any other Phase does nothing here. True while the zone is
// holding (Phase 1): the frames on which each zone does what its own rule says.
bool StepZonePhase(Zone& z);
// Moves the zone's centre a fraction f of its distance toward the player.
void DriftZoneTowardPlayer(Zone& z, double f);

// ---- the entries ----------------------------------------------------------------------------

void BulletPattern000(int index);
void BulletPattern001(int index);
void BulletPattern002(int index);
void BulletPattern003(int index);
void BulletPattern004(int index);
void BulletPattern005(int index);
void BulletPattern006(int index);
void BulletPattern007(int index);
void BulletPattern008(int index);
void BulletPattern009(int index);
void BulletPattern010(int index);
void BulletPattern011(int index);
void BulletPattern012(int index);
void BulletPattern013(int index);
void BulletPattern014(int index);
void BulletPattern015(int index);
void BulletPattern016(int index);
void BulletPattern017(int index);
void BulletPattern018(int index);
void BulletPattern019(int index);
void BulletPattern020(int index);
void BulletPattern021(int index);
void BulletPattern022(int index);
void BulletPattern023(int index);
void BulletPattern024(int index);
void BulletPattern025(int index);
void BulletPattern026(int index);
void BulletPattern027(int index);
void BulletPattern028(int index);
void BulletPattern029(int index);
void BulletPattern030(int index);
void BulletPattern031(int index);
void BulletPattern032(int index);
void BulletPattern033(int index);
void BulletPattern034(int index);
void BulletPattern035(int index);
void BulletPattern036(int index);
void BulletPattern037(int index);
void BulletPattern038(int index);
void BulletPattern039(int index);
void BulletPattern040(int index);
void BulletPattern041(int index);
void BulletPattern042(int index);
void BulletPattern043(int index);
void BulletPattern044(int index);
void BulletPattern045(int index);
void BulletPattern046(int index);
void BulletPattern047(int index);
void BulletPattern048(int index);
void BulletPattern049(int index);
void BulletPattern050(int index);
void BulletPattern051(int index);
void BulletPattern052(int index);
void BulletPattern053(int index);
void BulletPattern054(int index);
void BulletPattern055(int index);
void BulletPattern056(int index);
void BulletPattern057(int index);
void BulletPattern058(int index);
void BulletPattern059(int index);
void BulletPattern060(int index);
void BulletPattern061(int index);
void BulletPattern062(int index);
void BulletPattern063(int index);
void BulletPattern064(int index);
void BulletPattern065(int index);
void BulletPattern066(int index);
void BulletPattern067(int index);
void BulletPattern068(int index);
void BulletPattern069(int index);
void BulletPattern070(int index);
void BulletPattern071(int index);
void BulletPattern072(int index);
void BulletPattern073(int index);
void BulletPattern074(int index);
void BulletPattern075(int index);
void BulletPattern076(int index);
void BulletPattern077(int index);
void BulletPattern078(int index);
void BulletPattern079(int index);
void BulletPattern080(int index);
void BulletPattern081(int index);
void BulletPattern082(int index);
void BulletPattern083(int index);
void BulletPattern084(int index);
void BulletPattern085(int index);
void BulletPattern086(int index);
void BulletPattern087(int index);
void BulletPattern088(int index);
void BulletPattern089(int index);
void BulletPattern090(int index);
void BulletPattern091(int index);
void BulletPattern092(int index);
void BulletPattern093(int index);
void BulletPattern094(int index);
void BulletPattern095(int index);
void BulletPattern096(int index);
void BulletPattern097(int index);
void BulletPattern098(int index);
void BulletPattern099(int index);
void BulletPattern100(int index);
void BulletPattern101(int index);
void BulletPattern102(int index);
void BulletPattern103(int index);
void BulletPattern104(int index);
void BulletPattern105(int index);
void BulletPattern106(int index);
void BulletPattern107(int index);
void BulletPattern108(int index);
void BulletPattern109(int index);
void BulletPattern110(int index);
void BulletPattern111(int index);
void BulletPattern112(int index);
void BulletPattern113(int index);
void BulletPattern114(int index);
void BulletPattern115(int index);
void BulletPattern116(int index);
void BulletPattern117(int index);
void BulletPattern118(int index);
void BulletPattern119(int index);
void BulletPattern120(int index);
void BulletPattern121(int index);
void BulletPattern122(int index);
void BulletPattern123(int index);
void BulletPattern124(int index);
void BulletPattern125(int index);
void BulletPattern126(int index);
void BulletPattern127(int index);
void BulletPattern128(int index);
void BulletPattern129(int index);
void BulletPattern130(int index);
void BulletPattern131(int index);
void BulletPattern132(int index);
void BulletPattern133(int index);
void BulletPattern134(int index);
void BulletPattern135(int index);
void BulletPattern136(int index);
void BulletPattern137(int index);
void BulletPattern138(int index);
void BulletPattern139(int index);
void BulletPattern140(int index);
void BulletPattern141(int index);
void BulletPattern142(int index);
void BulletPattern143(int index);
void BulletPattern144(int index);
void BulletPattern145(int index);
void BulletPattern146(int index);
void BulletPattern147(int index);
void BulletPattern148(int index);
void BulletPattern149(int index);
void BulletPattern150(int index);
void BulletPattern151(int index);
void BulletPattern152(int index);
void BulletPattern153(int index);
void BulletPattern154(int index);
void BulletPattern155(int index);
void BulletPattern156(int index);
void BulletPattern157(int index);
void BulletPattern158(int index);
void BulletPattern159(int index);
void BulletPattern160(int index);
void BulletPattern161(int index);
void BulletPattern162(int index);
void BulletPattern163(int index);
void BulletPattern164(int index);
void BulletPattern165(int index);
void BulletPattern166(int index);
void BulletPattern167(int index);
void BulletPattern168(int index);
void BulletPattern169(int index);
void BulletPattern170(int index);
void BulletPattern171(int index);
void BulletPattern172(int index);
void BulletPattern173(int index);
void BulletPattern174(int index);
void BulletPattern175(int index);
void BulletPattern176(int index);
void BulletPattern177(int index);
void BulletPattern178(int index);
void BulletPattern179(int index);
void BulletPattern180(int index);
void BulletPattern181(int index);
void BulletPattern182(int index);
void BulletPattern183(int index);
void BulletPattern184(int index);
void BulletPattern185(int index);
void BulletPattern186(int index);
void BulletPattern187(int index);
void BulletPattern188(int index);
void BulletPattern189(int index);
void BulletPattern190(int index);
void BulletPattern191(int index);
void BulletPattern192(int index);
void BulletPattern193(int index);
void BulletPattern194(int index);
void BulletPattern195(int index);
void BulletPattern196(int index);
void BulletPattern197(int index);
void BulletPattern198(int index);
void BulletPattern199(int index);
void BulletPattern200(int index);
void BulletPattern201(int index);
void BulletPattern202(int index);
void BulletPattern203(int index);
void BulletPattern204(int index);
void BulletPattern205(int index);
void BulletPattern206(int index);
void BulletPattern207(int index);
void BulletPattern208(int index);
void BulletPattern209(int index);
void BulletPattern210(int index);
void BulletPattern211(int index);
void BulletPattern212(int index);
void BulletPattern213(int index);
void BulletPattern214(int index);
void BulletPattern215(int index);
void BulletPattern216(int index);
void BulletPattern217(int index);
void BulletPattern218(int index);
void BulletPattern219(int index);
void BulletPattern220(int index);
void BulletPattern221(int index);
void BulletPattern222(int index);
void BulletPattern223(int index);
void BulletPattern224(int index);
void BulletPattern225(int index);
void BulletPattern226(int index);
void BulletPattern227(int index);
