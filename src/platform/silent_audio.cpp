/*
 * Works out how long a sound plays from the bytes of its file, with nothing decoded or played.
 * load reads the file from storage, soundFileDurationMs picks the MP3 or the WAV reader by the
 * path's ending, and the length goes into durations_, where durationMs looks it up by the index
 * that load returned. A failure travels up as a negative number and stores nothing, so the indexes
 * stay without gaps.
 */
#include "silent_audio.hpp"

#include <cstdint>
#include <cstring>

namespace vesk::platform {

namespace {

std::uint32_t le32(const std::string& b, std::size_t at)
{
    // The bytes pass through unsigned char because a plain char may be signed: 0x80 would then
    // widen to 0xffffff80 and spoil the higher bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

double wavDuration(const std::string& b)
{
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return -1;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le32(b, at + 4);
        if (b.compare(at, 4, "fmt ") == 0 && at + 16 <= b.size())
            byteRate = le32(b, at + 8 + 8);
        if (b.compare(at, 4, "data") == 0) {
            // The length needs the byte rate, so a data chunk that comes before the fmt chunk
            // counts as unreadable.
            if (byteRate == 0)
                return -1;
            // A cut-off file may announce more data than it holds; only the bytes present count.
            const std::uint64_t bytes = std::min<std::uint64_t>(size, b.size() - at - 8);
            // 88200 bytes at 176400 bytes a second make 500 ms.
            return 1000.0 * static_cast<double>(bytes) / byteRate;
        }
        at += 8 + size + (size & 1);
    }
    return -1;
}

// Sums MPEG-1/2 layer III frame durations.
double mp3Duration(const std::string& b)
{
    static constexpr int bitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
    static constexpr int rates[3] = {44100, 48000, 32000};
    std::size_t at = 0;
    // The tag's size is four groups of seven bits and leaves out its 10-byte header: size bytes 0,
    // 0, 2, 1 mean 257, so the frames are looked for from 267.
    if (b.size() > 10 && b.compare(0, 3, "ID3") == 0)
        at = 10 + ((static_cast<std::size_t>(b[6] & 0x7f) << 21) |
                   (static_cast<std::size_t>(b[7] & 0x7f) << 14) |
                   (static_cast<std::size_t>(b[8] & 0x7f) << 7) | static_cast<std::size_t>(b[9] & 0x7f));
    double ms = 0;
    while (at + 4 <= b.size()) {
        const auto h0 = static_cast<unsigned char>(b[at]), h1 = static_cast<unsigned char>(b[at + 1]),
                   h2 = static_cast<unsigned char>(b[at + 2]);
        if (h0 != 0xff || (h1 & 0xe0) != 0xe0) {
            ++at;
            continue;
        }
        const int version = (h1 >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int bitrateIndex = (h2 >> 4) & 15, rateIndex = (h2 >> 2) & 3;
        if (version == 1 || ((h1 >> 1) & 3) != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
            rateIndex == 3) {
            ++at;
            continue;
        }
        const bool mpeg1 = version == 3;
        const int rate = rates[rateIndex] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
        const int bitrate = bitrates[mpeg1 ? 0 : 1][bitrateIndex] * 1000;
        const int samples = mpeg1 ? 1152 : 576;
        // At 128 kbit/s and 44100 Hz an MPEG-1 frame takes 144 * 128000 / 44100 = 417 bytes, or
        // 418 with the padding bit.
        const int frameBytes = samples / 8 * bitrate / rate + ((h2 >> 1) & 1);
        const auto length = static_cast<std::size_t>(frameBytes);
        if (length < 4)
            break;
        ms += 1000.0 * samples / rate;
        at += length;
    }
    // Not one frame found means unreadable, not a sound of length zero.
    return ms > 0 ? ms : -1;
}

} // namespace

double soundFileDurationMs(const std::string& bytes, const std::string& path)
{
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    return mp3 ? mp3Duration(bytes) : wavDuration(bytes);
}

int SilentAudio::load(const std::string& path)
{
    const auto bytes = storage_.readResource(path);
    if (!bytes)
        return -1;
    const double ms = soundFileDurationMs(*bytes, path);
    if (ms < 0)
        return -1;
    durations_.push_back(ms);
    return static_cast<int>(durations_.size()) - 1;
}

double SilentAudio::durationMs(int sound) const
{
    return sound >= 0 && static_cast<std::size_t>(sound) < durations_.size()
               ? durations_[static_cast<std::size_t>(sound)]
               : 0;
}

} // namespace vesk::platform
