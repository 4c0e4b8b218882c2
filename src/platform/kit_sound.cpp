// Sound over SDL2_mixer: effects are chunks, each on a mixer channel of its own, from WAV files
// the kit has read the format of first (kit_sound_files.cpp); music is one streamed MP3 track
// at a time, the mixer given only the audio of its file (kit_music_files.cpp). Stopping keeps
// the position, so playing "from where it stopped" resumes; playing from the start rewinds.
//
// An effect's position is counted exactly, in bytes the mixer has played, by an effect hook on
// its channel. Resuming an effect part-way plays the rest of it; a looping effect resumed
// part-way then goes back to looping the whole sound.
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

struct Sound {
    std::string path;
    Mix_Chunk* chunk = nullptr;  // an effect
    Mix_Music* music = nullptr;  // a streamed track
    BudgetShare share;           // what the mixer keeps of an effect
    int volume = 255;
    bool active = false;  // played and not stopped since (a once-sound may have ended)
    bool loop = false;
    // Effects.
    int channel = -1;
    Mix_Chunk* rest = nullptr;  // the part after a resume point
    bool loopAfterRest = false;
    Uint32 startOffset = 0;   // where the current play began, in bytes
    Uint32 resumeOffset = 0;  // where a stopped effect resumes
    std::atomic<Uint64> played{0};
    // Music.
    double resumeSeconds = 0;
};

bool audioOpen = false;
MixerFormat mixer;
int frameBytes = 4;
int nextLoadMode = 0;
std::unordered_map<int, std::unique_ptr<Sound>> sounds;
int channelCount = 0;
std::vector<int> freeChannels;
int currentMusic = 0;  // the handle whose track holds the mixer's music slot

Sound* FindSound(int handle) {
    if (handle <= 0) return nullptr;
    auto it = sounds.find(handle);
    return it == sounds.end() ? nullptr : it->second.get();
}

int MixerVolume(int volume) { return (std::clamp(volume, 0, 255) * MIX_MAX_VOLUME + 127) / 255; }

void CountPlayed(int, void*, int length, void* data) {
    static_cast<Sound*>(data)->played += Uint64(length);
}

// ---- effects ----

Uint32 EffectOffset(const Sound& s) {
    Uint64 length = s.chunk->alen;
    Uint64 at = s.startOffset + s.played.load();
    if (length == 0) return 0;
    if (s.loop && !s.rest) return Uint32(at % length);
    return at >= length ? 0 : Uint32(at);  // a sound that ran to its end starts again
}

void StartEffect(Sound& s, Uint32 offset) {
    Mix_HaltChannel(s.channel);  // also drops the channel's old hook
    if (s.rest) {
        Mix_FreeChunk(s.rest);
        s.rest = nullptr;
    }
    offset -= offset % Uint32(frameBytes);
    if (offset >= s.chunk->alen) offset = 0;
    s.startOffset = offset;
    s.played = 0;
    s.loopAfterRest = false;
    Mix_Chunk* chunk = s.chunk;
    int loops = s.loop ? -1 : 0;
    if (offset > 0) {
        s.rest = Mix_QuickLoad_RAW(s.chunk->abuf + offset, s.chunk->alen - offset);
        if (s.rest) {
            Mix_VolumeChunk(s.rest, MixerVolume(s.volume));
            chunk = s.rest;
            loops = 0;
            s.loopAfterRest = s.loop;
        } else {
            s.startOffset = 0;
        }
    }
    Mix_RegisterEffect(s.channel, CountPlayed, nullptr, &s);
    Mix_PlayChannel(s.channel, chunk, loops);
}

bool EffectPlaying(const Sound& s) {
    return Mix_Playing(s.channel) || (s.active && s.loopAfterRest);
}

// Where a play "from where it stopped" begins: the stop position, or the start again once a
// sound has run to its end.
Uint32 ResumePoint(const Sound& s) { return s.active ? EffectOffset(s) : s.resumeOffset; }

void StopEffect(Sound& s) {
    if (Mix_Playing(s.channel)) Mix_HaltChannel(s.channel);
    s.resumeOffset = ResumePoint(s);
    s.active = false;
    s.loopAfterRest = false;
}

int TakeChannel() {
    if (!freeChannels.empty()) {
        int c = freeChannels.back();
        freeChannels.pop_back();
        return c;
    }
    int c = channelCount++;
    Mix_AllocateChannels(channelCount);
    return c;
}

// ---- music ----

void RememberMusicPosition(Sound& s) {
    double at = Mix_PlayingMusic() ? Mix_GetMusicPosition(s.music) : 0;
    s.resumeSeconds = at > 0 ? at : 0;
}

void PlayMusic(int handle, Sound& s, bool loop, bool fromStart) {
    if (currentMusic == handle && Mix_PlayingMusic()) {
        if (!Mix_PausedMusic()) {
            if (!fromStart) return;  // already playing: carry on
        } else if (!fromStart && loop == s.loop) {
            Mix_ResumeMusic();
            s.active = true;
            return;
        }
    }
    double at = 0;
    if (!fromStart) {
        if (currentMusic == handle) RememberMusicPosition(s);
        at = s.resumeSeconds;
    }
    Sound* other = FindSound(currentMusic);
    if (other && currentMusic != handle && other->music) RememberMusicPosition(*other);
    Mix_VolumeMusic(MixerVolume(s.volume));
    if (Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
        SayOnceFormatted("kit: cannot play music \"%s\": %s", s.path.c_str(), Mix_GetError());
        return;
    }
    if (at > 0) Mix_SetMusicPosition(at);
    currentMusic = handle;
    s.loop = loop;
    s.active = true;
}

bool MusicPlaying(int handle) {
    return currentMusic == handle && Mix_PlayingMusic() && !Mix_PausedMusic();
}

// The mixer's source for a music file the kit has opened: only its MPEG audio, from the first
// frame to the last, never its tags; nullptr, said once, when the file is no MP3 audio or the
// source cannot be made. The file is closed either way once the source is done with.
SDL_RWops* MusicSource(SDL_RWops* file, const char* path) {
    AudioRange audio;
    if (!ExamineMusic(file, SDL_RWsize(file), path, &audio)) {
        SDL_RWclose(file);
        return nullptr;
    }
    SDL_RWops* source = OpenFileRange(file, audio);
    if (!source) SayOnceFormatted("kit: cannot load sound \"%s\": %s", path, SDL_GetError());
    return source;
}

// The mixer's source for an effect's file the kit has opened: the file read whole into `wave`,
// its data chunk claiming no more than the file holds; nullptr, said once, when the file is no
// effect the kit decodes, the budget has no room or it cannot be read. What the mixer will keep
// is taken from the budget first: what the header says, the data taken at what the file really
// holds, so nothing is given back once it has loaded. The file is closed either way.
SDL_RWops* EffectSource(Sound& sound, SDL_RWops* file, std::vector<Uint8>* wave) {
    const char* path = sound.path.c_str();
    Sint64 bytes = SDL_RWsize(file), kept = 0;
    EffectSamples samples;
    bool examined = ExamineEffect(file, bytes, path, mixer, &kept, &samples) &&
                    sound.share.Take(kept, "sound", path, "its samples as the mixer keeps them");
    bool read = examined && ReadEffectForMixer(file, bytes, samples, wave);
    SDL_RWclose(file);
    SDL_RWops* source = read ? SDL_RWFromConstMem(wave->data(), int(wave->size())) : nullptr;
    if (examined && !source)
        SayOnceFormatted("kit: cannot load sound \"%s\": %s", path, SDL_GetError());
    return source;
}

void FreeSound(int handle, Sound& s) {
    if (s.music) {
        if (currentMusic == handle) {
            Mix_HaltMusic();
            currentMusic = 0;
        }
        Mix_FreeMusic(s.music);
    }
    if (s.chunk) {
        Mix_HaltChannel(s.channel);
        if (s.rest) Mix_FreeChunk(s.rest);
        Mix_FreeChunk(s.chunk);
        freeChannels.push_back(s.channel);
    }
}

}  // namespace

bool OpenSound() {
    if (audioOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "kit: no audio device: %s\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "kit: cannot open audio: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels);
    frameBytes = std::max(1, int(SDL_AUDIO_BITSIZE(mixer.format) / 8) * mixer.channels);
    channelCount = 0;
    freeChannels.clear();
    Mix_AllocateChannels(0);
    audioOpen = true;
    return true;
}

void CloseSound() {
    if (!audioOpen) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [handle, sound] : sounds) FreeSound(handle, *sound);
    sounds.clear();
    currentMusic = 0;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen = false;
}

void ServiceSound() {
    for (auto& [handle, sound] : sounds) {
        Sound& s = *sound;
        if (s.chunk && s.active && s.loopAfterRest && !Mix_Playing(s.channel))
            StartEffect(s, 0);  // the rest has played: loop the whole sound from here on
    }
}

}  // namespace kit

using namespace kit;

int SetSoundLoadMode(int mode) {
    nextLoadMode = mode;
    return 0;
}

int LoadSoundFile(const char* path, int, int) {
    int mode = nextLoadMode;
    nextLoadMode = 0;  // the mode holds for the next load only
    if (!path) return -1;
    if (!audioOpen) {
        SayOnceFormatted("kit: no sound device for \"%s\"", path);
        return -1;
    }
    auto sound = std::make_unique<Sound>();
    sound->path = path;
    bool music = mode == 2;
    AssetOpen how = AssetOpen::Opened;
    SDL_RWops* source = OpenAssetFile(path, music ? "music" : "sound",
                                      music ? MaxMusicFileBytes : MaxEffectFileBytes, &how);
    if (how == AssetOpen::Refused) return -1;
    std::vector<Uint8> wave;  // an effect's file, until the mixer has read it
    if (source) {
        source = music ? MusicSource(source, path) : EffectSource(*sound, source, &wave);
        if (!source) return -1;
    }
    // The mixer takes the source over either way: an effect is read whole from the kit's copy
    // of its file, a track keeps its file open to stream from until it is freed.
    if (source && music) {
        sound->music = Mix_LoadMUSType_RW(source, MUS_MP3, 1);
    } else if (source) {
        sound->chunk = Mix_LoadWAV_RW(source, 1);
    }
    if (!sound->music && !sound->chunk) {
        if (QuietlyMissing(path)) return -1;
        SayOnceFormatted("kit: cannot load sound \"%s\": %s", path, Mix_GetError());
        return -1;
    }
    if (sound->chunk) sound->channel = TakeChannel();
    int handle = NewHandle();
    sounds[handle] = std::move(sound);
    return handle;
}

int DeleteSound(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    FreeSound(handle, *s);
    sounds.erase(handle);
    return 0;
}

// mode 3 loops; any other mode plays once (the kit never blocks while a sound plays).
int PlaySoundHandle(int handle, int mode, int fromStart) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    bool loop = mode == 3;
    if (s->music) {
        PlayMusic(handle, *s, loop, fromStart != 0);
        return 0;
    }
    if (!fromStart && EffectPlaying(*s)) return 0;  // already playing: carry on
    s->loop = loop;
    StartEffect(*s, fromStart ? 0 : ResumePoint(*s));
    s->active = true;
    return 0;
}

int StopSoundHandle(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->music) {
        if (MusicPlaying(handle)) Mix_PauseMusic();
        s->active = false;
    } else {
        StopEffect(*s);
    }
    return 0;
}

int IsSoundPlaying(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    return (s->music ? MusicPlaying(handle) : EffectPlaying(*s)) ? 1 : 0;
}

int SetSoundVolume(int volume, int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    s->volume = std::clamp(volume, 0, 255);
    if (s->music) {
        if (currentMusic == handle) Mix_VolumeMusic(MixerVolume(s->volume));
    } else {
        Mix_VolumeChunk(s->chunk, MixerVolume(s->volume));
        if (s->rest) Mix_VolumeChunk(s->rest, MixerVolume(s->volume));
    }
    return 0;
}

double SoundPositionSeconds(int handle) {
    Sound* s = FindSound(handle);
    if (!s) return -1;
    if (s->music) {
        if (currentMusic == handle && Mix_PlayingMusic()) return Mix_GetMusicPosition(s->music);
        return s->resumeSeconds;
    }
    Uint32 offset = ResumePoint(*s);
    return double(offset) / double(frameBytes) / double(mixer.rate);
}

int SoundVolume(int handle) {
    Sound* s = FindSound(handle);
    return s ? s->volume : -1;
}

int IsSoundStreamed(int handle) {
    Sound* s = FindSound(handle);
    return s ? (s->music ? 1 : 0) : -1;
}

const char* MusicTagTitle(int handle) {
    Sound* s = FindSound(handle);
    return s && s->music ? Mix_GetMusicTitleTag(s->music) : nullptr;
}
