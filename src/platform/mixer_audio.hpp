#pragma once

#include "engine/audio.hpp"
#include "engine/services.hpp"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct Mix_Chunk;

namespace vesk::platform {

// Voices the engine's 32 channels on the sound device: engine channel n is mixer channel n - 1.
// Sounds are decoded whole, MP3 as well as WAV, on a thread of their own after they are loaded,
// so that start-up doesn't wait for them; a sound played before its turn is decoded at once.
class MixerAudio : public engine::AudioOutput
{
  public:
    // The device's mixer, or null (with the reason in `error`) when there is no sound device.
    static std::unique_ptr<MixerAudio> open(engine::Storage& storage, std::string* error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    int load(const std::string& path) override;
    double durationMs(int sound) const override;
    void start(int channel, int sound, int loops) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;
    void pauseAll(bool paused) override;

  private:
    explicit MixerAudio(engine::Storage& storage) : storage_(storage) {}
    struct Loaded
    {
        std::string bytes; // until decoded
        Mix_Chunk* chunk = nullptr;
        double ms = 0;
        bool taken = false; // being decoded, or done
        bool done = false;
    };
    // The sound decoded, waiting for it if the decoding thread has it; null when it won't decode.
    Mix_Chunk* chunk(std::size_t sound);
    void decodeInTurn();
    // Takes a sound nobody has taken and decodes it with the lock let go; the lock is held again after.
    Mix_Chunk* take(std::unique_lock<std::mutex>& lock, Loaded& sound);
    engine::Storage& storage_;
    std::deque<Loaded> sounds_; // grows without moving what it holds
    std::mutex mutex_;
    std::condition_variable decoded_;
    bool closing_ = false;
    std::thread decoder_;
};

// The mixer when there is a sound device, else silence; either way one console line says which.
std::unique_ptr<engine::AudioOutput> openSound(engine::Storage& storage, const engine::Console& console);

} // namespace vesk::platform
