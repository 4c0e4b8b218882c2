// Sound-effect requests, the sound state shared with the music, and the two volume options.
#include "core/sound.h"

#include "core/game_math.h"
#include "core/save_data.h"
#include "platform/kit.h"

int SoundRequest[SoundCount];
int SoundHandles[SoundCount];
int BgmHandle = 0;
int CurrentBgm = -1;
BgmBannerRecord BgmBanner;

void RequestSound(int number) {
    if (InRange(number, SoundCount)) SoundRequest[number] = 1;
}

void ClearSoundRequests() {
    for (int& request : SoundRequest) request = 0;
}

// However often an effect was asked for during the pass, it starts once; one still sounding
// from an earlier pass is cut off and started again.
void FlushSoundEffects() {
    for (int i = 0; i < SoundCount; i++) {
        if (SoundRequest[i] != 1) continue;
        int handle = SoundHandles[i];
        if (IsSoundPlaying(handle) == 1) StopSoundHandle(handle);
        PlaySoundHandle(handle, 1, 1);
    }
}

static int KitVolume(int percent) { return (int)(percent / 100.0 * 255); }

void SetBgmVolume(int percent) { SetSoundVolume(KitVolume(percent), BgmHandle); }

void SetSeVolume(int percent) {
    for (int handle : SoundHandles) SetSoundVolume(KitVolume(percent), handle);
}
