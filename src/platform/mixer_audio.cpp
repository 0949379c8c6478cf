/*
 * Plays sounds through SDL_mixer, keeping loading quick by decoding later. load() normally stores
 * a file's encoded bytes with a length read from them, and one background thread decodes sounds in
 * load order. start() asks chunk() for the decoded sound, which decodes it at once if nobody has
 * begun, or waits if the thread is on it. The mutex guards the taken and done flags through which
 * the two sides share this work. openSound() falls back to SilentAudio when no device opens.
 */
#include "mixer_audio.hpp"

#include "silent_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace vesk::platform {

namespace {

constexpr int sampleRate = 44100;

// Engine channels count from 1 and the mixer's from 0, so the calls below pass channel - 1.
bool validChannel(int channel)
{
    return channel >= 1 && channel <= engine::Audio::channelCount;
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(engine::Storage& storage, std::string* error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the clean-up calls, which may replace SDL's error text.
        if (error)
            *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(engine::Audio::channelCount);
    // Channels are only ever chosen by the engine.
    Mix_ReserveChannels(engine::Audio::channelCount);
    return std::unique_ptr<MixerAudio>(new MixerAudio(storage));
}

MixerAudio::~MixerAudio()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    // The decoder checks closing_ between sounds, so this waits for at most the decode in
    // progress. Chunks are freed only after it ends and the channels stop.
    if (decoder_.joinable())
        decoder_.join();
    Mix_HaltChannel(-1);
    for (auto& s : sounds_)
        Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

Mix_Chunk* decode(const std::string& bytes)
{
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

} // namespace

int MixerAudio::load(const std::string& path)
{
    auto bytes = storage_.readResource(path);
    if (!bytes || bytes->empty())
        return -1;
    // The file's own length, so that the engine keeps the same time with or without a device.
    double ms = soundFileDurationMs(*bytes, path);
    Mix_Chunk* chunk = nullptr;
    if (ms < 0) {
        // A header that doesn't tell its length: the decoded sound does.
        chunk = decode(*bytes);
        if (!chunk)
            return -1;
        int freq = sampleRate, channels = 2;
        Uint16 format = MIX_DEFAULT_FORMAT;
        Mix_QuerySpec(&freq, &format, &channels);
        // The mixer converts sounds to the opened device's format, hence the query. 16-bit stereo
        // has 4-byte frames, so 176400 bytes at 44100 Hz last 1000 ms.
        const double frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
        ms = 1000.0 * chunk->alen / (frameBytes * freq);
    }
    const std::lock_guard lock(mutex_);
    sounds_.push_back(
        {chunk ? std::string() : std::move(*bytes), chunk, ms, chunk != nullptr, chunk != nullptr});
    // A finished thread stays joinable, so only one is ever started.
    if (!chunk && !decoder_.joinable())
        decoder_ = std::thread([this] { decodeInTurn(); });
    return static_cast<int>(sounds_.size()) - 1;
}

void MixerAudio::decodeInTurn()
{
    std::unique_lock lock(mutex_);
    for (std::size_t next = 0; !closing_; ++next) {
        // A sound loaded after the others have been decoded is decoded when first played.
        if (next >= sounds_.size())
            return;
        Loaded& sound = sounds_[next];
        if (!sound.taken)
            take(lock, sound);
    }
}

Mix_Chunk* MixerAudio::take(std::unique_lock<std::mutex>& lock, Loaded& sound)
{
    // Claimed before unlocking, so no other thread decodes it too. The lock is free during the
    // slow decode, so sounds_ must keep this element in place while load() appends.
    sound.taken = true;
    const std::string bytes = std::move(sound.bytes);
    lock.unlock();
    Mix_Chunk* chunk = decode(bytes);
    lock.lock();
    sound.chunk = chunk;
    // Set even when decoding failed, so waiters wake and get null rather than wait forever.
    sound.done = true;
    decoded_.notify_all();
    return chunk;
}

Mix_Chunk* MixerAudio::chunk(std::size_t sound)
{
    std::unique_lock lock(mutex_);
    Loaded& s = sounds_[sound];
    if (!s.taken)
        return take(lock, s);
    decoded_.wait(lock, [&s] { return s.done; });
    return s.chunk;
}

double MixerAudio::durationMs(int sound) const
{
    return sound >= 0 && static_cast<std::size_t>(sound) < sounds_.size()
               ? sounds_[static_cast<std::size_t>(sound)].ms
               : 0;
}

void MixerAudio::start(int channel, int sound, int loops)
{
    if (!validChannel(channel) || sound < 0 || static_cast<std::size_t>(sound) >= sounds_.size())
        return;
    if (Mix_Chunk* c = chunk(static_cast<std::size_t>(sound)))
        Mix_PlayChannel(channel - 1, c, loops);
}

void MixerAudio::stop(int channel)
{
    if (validChannel(channel))
        Mix_HaltChannel(channel - 1);
}

void MixerAudio::setVolume(int channel, double volume)
{
    // Volume is clamped to 0..1 first: 0.5 becomes 64 of the mixer's 128.
    if (validChannel(channel))
        Mix_Volume(channel - 1, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerAudio::pauseAll(bool paused)
{
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

std::unique_ptr<engine::AudioOutput> openSound(engine::Storage& storage, const engine::Console& console)
{
    std::string error;
    if (auto mixer = MixerAudio::open(storage, &error))
        return mixer;
    console.line("No sound device (" + error + "): the game plays on silently.");
    return std::make_unique<SilentAudio>(storage);
}

} // namespace vesk::platform
