#pragma once

#include "engine/audio.hpp"
#include "engine/services.hpp"

#include <string>
#include <vector>

namespace vesk::platform {

// Length in milliseconds of a WAV or MP3 file's sound, or a negative number when unreadable.
double soundFileDurationMs(const std::string& bytes, const std::string& path);

// A mixer that voices nothing: the game plays on silently with no sound device, and the
// replay runs as fast as it can. It still knows each sound's length.
class SilentAudio : public engine::AudioOutput
{
  public:
    explicit SilentAudio(engine::Storage& storage) : storage_(storage) {}
    int load(const std::string& path) override;
    double durationMs(int sound) const override;
    void start(int, int, int) override {}
    void stop(int) override {}
    void setVolume(int, double) override {}
    void pauseAll(bool) override {}

  private:
    engine::Storage& storage_;
    std::vector<double> durations_;
};

} // namespace vesk::platform
