// Constants and tiny helpers shared by every subsystem.
#pragma once

// The game's pi, used for every angle (not the full double-precision value).
constexpr double Pi = 3.1415926535898;
constexpr double HalfPi = 1.5707963267949;
constexpr double TwoPi = 6.2831853071796;

// The guarded "every n frames" test: true when count is a multiple of n; an interval of 0
// or below never fires.
inline bool EveryN(int count, int n) { return n > 0 && count % n == 0; }
// The same with a phase: true when count % n equals phase (the C remainder, so negative
// counts give negative remainders); an interval of 0 or below never fires.
inline bool EveryNAt(int count, int n, int phase) { return n > 0 && count % n == phase; }

// Whether index lies in 0..size-1: every index taken from a record, a shared argument or a
// file goes through this before it reaches an array.
inline bool InRange(int index, int size) { return index >= 0 && index < size; }

template <typename T, int N>
constexpr int CountOf(const T (&)[N]) { return N; }
