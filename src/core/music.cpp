// The streamed music: one track loaded at a time, and the banner that names a new track.
#include <cstdio>

#include "core/game_state.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/text.h"
#include "platform/kit.h"

void BgmFileName(int track, char* out, int size) {
    if (size <= 0) return;
    if (track == 0)
        std::snprintf(out, size, "bgm/bgm00.mp3");
    else
        std::snprintf(out, size, "bgm/bgm%d%d.mp3", (track + 1) / 2, 1 - track % 2);
}

static void StartBgmBanner(int track) {
    BgmBanner.Timer = 420;
    BgmBanner.X = 800;
    FormatText(BgmBanner.Text, sizeof BgmBanner.Text, "BGM %s", MusicTitle(track));
}

void PlayBgm(int track, int restart) {
    SetSoundLoadMode(2);
    StopSoundHandle(BgmHandle);
    if (track != CurrentBgm) {
        if (restart != 0) {
            DeleteSound(BgmHandle);
            // Only a track that starts during play is announced, not menu or game-over music.
            if (GameState == 100 && PlayState == 0) StartBgmBanner(track);
        }
        char name[64];
        BgmFileName(track, name, sizeof name);
        BgmHandle = LoadSoundFile(name, 3, -1);
        SetBgmVolume(Config[1]);
    }
    PlaySoundHandle(BgmHandle, 3, restart);
    CurrentBgm = track;
}

void StopBgm() { StopSoundHandle(BgmHandle); }
