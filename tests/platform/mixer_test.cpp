/*
 * Checks sound output against the real SDL_mixer library, and its replacement when no device
 * opens. Each test writes a WAV file into a temporary folder, picks SDL's audio driver through the
 * environment and then opens the sound. The driver has to be chosen before opening, since SDL
 * reads the variable when its audio starts.
 */
#include "fixtures.hpp"
#include "platform/mixer_audio.hpp"
#include "platform/silent_audio.hpp"

#include <SDL_mixer.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace vesk::platform {
namespace {

// A second of 16-bit mono silence at 8000 Hz.
void writeWav(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    // Writes the lowest byte first, as WAV wants whatever the machine's own order: 8000 in 4 bytes
    // becomes 40 1f 00 00.
    const auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            o.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // 8000 samples of 2 bytes each, which is the 1000 ms the tests expect.
    const std::uint32_t data = 16000;
    std::ofstream o(file, std::ios::binary);
    o << "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36.
    le(o, 36 + data, 4);
    o << "WAVEfmt ";
    le(o, 16, 4), le(o, 1, 2), le(o, 1, 2), le(o, 8000, 4), le(o, 16000, 4), le(o, 2, 2), le(o, 16, 2);
    o << "data";
    le(o, data, 4);
    o << std::string(data, '\0');
}

// Sets SDL_AUDIODRIVER for one test.
struct AudioDriver
{
    // Empty when the variable wasn't set, so that the destructor unsets it rather than leaving an
    // empty value.
    std::optional<std::string> saved;
    explicit AudioDriver(const char* name)
    {
        if (const char* v = std::getenv("SDL_AUDIODRIVER"))
            saved = v;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver()
    {
        if (saved)
            ::setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }
};

TEST(Mixer, EngineChannelNIsMixerChannelNMinusOne)
{
    const AudioDriver driver("dummy");
    testing::TempFolder folder;
    writeWav(folder.resources() / "sound/a.wav");
    FileStorage storage(folder.resources(), folder.documents());
    std::string error;
    auto mixer = MixerAudio::open(storage, &error);
    ASSERT_TRUE(mixer) << error; // the dummy audio driver stands in for a device
    // An argument of -1 changes nothing and returns the present count.
    EXPECT_EQ(Mix_AllocateChannels(-1), engine::Audio::channelCount);
    const int sound = mixer->load("sound/a.wav");
    ASSERT_GE(sound, 0);
    EXPECT_NEAR(mixer->durationMs(sound), 1000, 1);
    EXPECT_EQ(mixer->load("sound/none.wav"), -1);

    mixer->start(1, sound, -1);
    mixer->start(32, sound, 0);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_TRUE(Mix_Playing(31));
    EXPECT_FALSE(Mix_Playing(1));
    mixer->setVolume(32, 0.5);
    // Here -1 only asks for the volume.
    EXPECT_EQ(Mix_Volume(31, -1), MIX_MAX_VOLUME / 2);
    mixer->stop(1);
    EXPECT_FALSE(Mix_Playing(0));
    // Channels outside 1..32 are ignored rather than reaching the mixer.
    mixer->start(0, sound, 0);
    mixer->start(33, sound, 0);
    // Channel 0 was stopped above. Had engine channel 0 gone through as -1, SDL_mixer would have
    // taken it as any free channel and played there.
    EXPECT_FALSE(Mix_Playing(0));
}

TEST(Mixer, WithNoSoundDeviceTheGamePlaysOnSilently)
{
    testing::TempFolder folder;
    writeWav(folder.resources() / "sound/a.wav");
    FileStorage storage(folder.resources(), folder.documents());
    std::vector<std::string> lines;
    const engine::Console console([&](const std::string& l) { lines.push_back(l); });
    const AudioDriver driver("no-such-device");
    auto audio = openSound(storage, console);
    ASSERT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silently"), std::string::npos);
    // Silent, it still knows how long each sound lasts.
    EXPECT_NEAR(audio->durationMs(audio->load("sound/a.wav")), 1000, 1);
}

} // namespace
} // namespace vesk::platform
