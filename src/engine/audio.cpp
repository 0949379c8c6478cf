/*
 * Keeps the state of each channel against a clock that the caller owns and moves forward, and
 * passes the resulting starts, stops and volumes to the output. `play` claims a channel and works
 * out when it will end; `advance` then has to be called regularly, because it steps the fades and
 * notices sounds that have run out. Stopping, replacing and running out all go through `finish`,
 * which frees the channel and reports to the callback.
 */
#include "audio.hpp"

#include <algorithm>
#include <limits>

namespace vesk::engine {

Sound Audio::load(const std::string& path)
{
    Sound s;
    s.path = path;
    s.id = output_.load(path);
    // A failed load keeps id -1 and duration 0, and `play` answers such a sound with 0.
    if (s.id >= 0)
        s.durationMs = output_.durationMs(s.id);
    return s;
}

int Audio::play(const Sound& sound, PlayOptions options)
{
    if (!sound.valid())
        return 0;
    int channel = options.channel;
    if (channel == 0)
        channel = findFreeChannel();
    // Also catches the 0 that `findFreeChannel` returns when all channels are busy.
    if (!valid(channel))
        return 0;
    Channel& c = at(channel);
    c.fade.active = false; // playing on a channel cancels its fade
    if (c.playing && c.loops < 0 && options.loops < 0 && c.sound.id == sound.id) {
        // Asking for the loop that already runs leaves it running.
        applyVolume(channel, c.volume);
        return channel;
    }
    // The replaced sound's callback runs in here, with `completed` false, before the new sound's
    // state is written.
    if (c.playing)
        finish(channel, false);
    c.sound = sound;
    c.loops = options.loops;
    c.playing = true;
    c.onComplete = std::move(options.onComplete);
    c.owner = options.owner;
    // A 2000 ms sound with `loops` 2 ends 6000 ms from now. The 1 ms minimum puts the end of a
    // sound of unknown length after the current clock time.
    c.endsAt = options.loops < 0 ? std::numeric_limits<double>::infinity()
                                 : clock_ + std::max(1.0, sound.durationMs) * (options.loops + 1);
    output_.setVolume(channel, c.volume);
    output_.start(channel, sound.id, options.loops);
    return channel;
}

void Audio::finish(int channel, bool completed)
{
    Channel& c = at(channel);
    if (!c.playing)
        return;
    c.playing = false;
    c.sound = {};
    output_.stop(channel);
    // Taken out of the channel before the call, since the callback may start another sound here
    // and so overwrite `onComplete`. The channel already counts as free by then.
    auto callback = std::move(c.onComplete);
    c.onComplete = nullptr;
    // A channel faded out from volume 0.8 returns to 0.8, so the next sound on it isn't silent.
    if (c.fade.active && c.fade.stopAtEnd) {
        c.fade.active = false;
        applyVolume(channel, c.fade.restore);
    }
    if (callback && c.owner.alive())
        callback({channel, completed});
}

void Audio::stop(int channel)
{
    if (channel == 0) {
        for (int i = 1; i <= channelCount; ++i)
            stop(i);
        return;
    }
    if (valid(channel))
        finish(channel, false);
}

void Audio::applyVolume(int channel, double v)
{
    Channel& c = at(channel);
    c.volume = std::clamp(v, 0.0, 1.0);
    output_.setVolume(channel, c.volume);
}

void Audio::setVolume(int channel, double v)
{
    if (channel == 0) {
        for (int i = 1; i <= channelCount; ++i)
            setVolume(i, v);
        return;
    }
    if (!valid(channel))
        return;
    // A fade left running would overwrite the new volume on the next `advance`.
    at(channel).fade.active = false;
    applyVolume(channel, v);
}

double Audio::volume(int channel) const
{
    return valid(channel) ? at(channel).volume : 0;
}

void Audio::fade(int channel, double ms, double to)
{
    if (!valid(channel))
        return;
    Channel& c = at(channel);
    c.fade = {true, false, clock_, ms, c.volume, std::clamp(to, 0.0, 1.0), c.volume};
}

void Audio::fadeOut(int channel, double ms)
{
    if (channel == 0) {
        for (int i = 1; i <= channelCount; ++i)
            fadeOut(i, ms);
        return;
    }
    if (!valid(channel) || !at(channel).playing)
        return;
    Channel& c = at(channel);
    // A second fade-out during the first keeps the first one's restore value: started at 1 and now
    // at 0.4, the channel still goes back to 1.
    const double restore = c.fade.active && c.fade.stopAtEnd ? c.fade.restore : c.volume;
    c.fade = {true, true, clock_, ms, c.volume, 0, restore};
}

bool Audio::isPlaying(int channel) const
{
    return valid(channel) && at(channel).playing;
}

int Audio::findFreeChannel(int from) const
{
    for (int i = std::max(1, from); i <= channelCount; ++i)
        if (!at(i).playing)
            return i;
    return 0;
}

const std::string& Audio::playing(int channel) const
{
    static const std::string none;
    return isPlaying(channel) ? at(channel).sound.path : none;
}

void Audio::advance()
{
    for (int i = 1; i <= channelCount; ++i) {
        Channel& c = at(i);
        if (c.fade.active) {
            // From 1 to 0 over 500 ms, 125 ms in: k is 0.25 and the volume 0.75. A fade without
            // duration jumps straight to its end, which also avoids dividing by zero.
            const double k = c.fade.time > 0 ? std::min(1.0, (clock_ - c.fade.start) / c.fade.time) : 1;
            applyVolume(i, c.fade.from + (c.fade.to - c.fade.from) * k);
            if (k >= 1) {
                if (c.fade.stopAtEnd) {
                    finish(i, false); // gives the channel its volume back
                } else {
                    c.fade.active = false;
                }
            }
        }
        if (c.playing && clock_ >= c.endsAt)
            finish(i, true);
    }
}

} // namespace vesk::engine
