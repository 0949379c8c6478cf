#pragma once

#include "lifetime.hpp"

#include <array>
#include <functional>
#include <string>

namespace vesk::engine {

// The device's mixer. It only voices what the engine's channel state says.
class AudioOutput
{
  public:
    virtual ~AudioOutput() = default;
    // Returns a sound id, or -1 when the file can't be loaded.
    virtual int load(const std::string& path) = 0;
    virtual double durationMs(int sound) const = 0;
    // loops: 0 plays once, n plays n + 1 times, -1 without end.
    virtual void start(int channel, int sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual void pauseAll(bool paused) = 0;
};

struct Sound
{
    int id = -1;
    double durationMs = 0;
    std::string path;
    bool valid() const { return id >= 0; }
};

struct AudioEnd
{
    int channel = 0;
    bool completed = false; // played out, as against stopped or replaced
};

struct PlayOptions
{
    int channel = 0; // 0: the first free channel
    int loops = 0;   // -1 without end
    std::function<void(const AudioEnd&)> onComplete;
    Guard owner;
};

// 32 channels. Which channel plays what, at which volume and until when, is kept here on the
// game clock, so the game behaves alike with or without a sound device.
class Audio
{
  public:
    static constexpr int channelCount = 32;

    Audio(const double& clock, AudioOutput& output) : clock_(clock), output_(output) {}

    Sound load(const std::string& path);
    // Returns the channel played on, or 0 when nothing could play.
    int play(const Sound& sound, PlayOptions options = {});
    void stop(int channel); // 0 stops every channel
    void setVolume(int channel, double volume);
    double volume(int channel) const;
    void fade(int channel, double ms, double to);
    void fadeOut(int channel, double ms);
    bool isPlaying(int channel) const;
    int findFreeChannel(int from = 1) const;
    // The path playing on a channel, or empty.
    const std::string& playing(int channel) const;
    void setPaused(bool paused) { output_.pauseAll(paused); }

    void advance();

  private:
    struct Fade
    {
        bool active = false;
        bool stopAtEnd = false;
        double start = 0, time = 0, from = 0, to = 0, restore = 0;
    };
    struct Channel
    {
        Sound sound;
        int loops = 0;
        double endsAt = 0;
        bool playing = false;
        double volume = 1;
        Fade fade;
        std::function<void(const AudioEnd&)> onComplete;
        Guard owner;
    };
    bool valid(int channel) const { return channel >= 1 && channel <= channelCount; }
    Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
    const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }
    void finish(int channel, bool completed);
    void applyVolume(int channel, double v);

    const double& clock_;
    AudioOutput& output_;
    std::array<Channel, channelCount> channels_{};
};

} // namespace vesk::engine
