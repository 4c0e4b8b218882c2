// Sound-effect requests (played once per pass at its end) and the streamed music.
#pragma once

constexpr int SoundCount = 100;

// Sound-effect numbers: they index SoundRequest and SoundHandles.
enum : int {
    SoundOk = 0,            // menu confirm
    SoundBack = 1,          // menu cancel
    SoundSelect = 2,        // menu cursor move
    SoundShot = 10,         // a volley of player shots (no file)
    SoundPlayerDeath = 11,  // the player is hit
    SoundGraze = 14,
    SoundPowerUp = 15,
    SoundExtraLife = 16,
    SoundExtraBomb = 17,
    SoundBubble = 18,       // air-bubble zones and some boss attacks
    SoundEnemyDeath = 21,
    SoundEnemyHit = 22,
    SoundCharge = 23,
    SoundBossDeath = 30,
    SoundExtraBullet = 40,  // a few Extra-boss bullets (no file)
    SoundBullet = 41,       // nearly every bullet spawn (no file)
    SoundShot02 = 43,
    SoundSwitch = 44,       // some boss attacks
};

// 1 = play at the end of this pass.
extern int SoundRequest[SoundCount];
// Kit handle of each effect number; 0 where no file is loaded.
extern int SoundHandles[SoundCount];
extern int BgmHandle;
// Number of the loaded track; -1 before the first.
extern int CurrentBgm;

// The music-title banner. Text holds "BGM " and a title in UTF-8.
struct BgmBannerRecord {
    double X;
    int Timer;
    char Text[160];
};
extern BgmBannerRecord BgmBanner;

// Sets one request flag; numbers outside 0..99 are ignored.
void RequestSound(int number);
void ClearSoundRequests();
void FlushSoundEffects();
// Makes track the playing music, looping; restart 0 resumes a stopped track.
void PlayBgm(int track, int restart);
void StopBgm();
// The file of a track: "bgm/bgm00.mp3" for 0, else "bgm/bgm%d%d.mp3" with
// (n + 1) / 2 and 1 - n % 2. Writes at most size bytes.
void BgmFileName(int track, char* out, int size);
// Tracks 0..16 have a title and a comment (the game-over music has neither).
constexpr int MusicTrackCount = 17;
// The display title of track 0..16; "error" for any other. The music banner in play and the
// music room both name tracks by it.
const char* MusicTitle(int track);
// A one-line comment on track 0..16, led by a full-width space; "error" for any other.
const char* MusicComment(int track);
