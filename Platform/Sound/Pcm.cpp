/*
 * Turns the bytes of a WAV file into 16-bit samples, or into nothing when a check fails. The
 * format and the samples are each looked up from the start of the chunk list, so their order in
 * the file does not matter. The format is checked before any sample is copied.
 */
#include "Platform/Sound/Pcm.h"

#include <cstring>

namespace Sound {
namespace {

struct ChunkHead {
    char id[4];
    uint32_t size;
};
static_assert(sizeof(ChunkHead) == 8);

struct FormatChunk {
    uint16_t encoding, channels;
    uint32_t rate, bytesPerSecond;
    uint16_t bytesPerFrame, bitsPerSample;
};
static_assert(sizeof(FormatChunk) == 16);

constexpr size_t kFileHeadSize = 12;
constexpr uint16_t kPcmEncoding = 1;
constexpr uint32_t kMaxRate = 192000;

/// The data of the first chunk with this id; empty when it is absent or cut short.
std::string_view FindChunk(std::string_view chunks, std::string_view id)
{
    while (chunks.size() >= sizeof(ChunkHead)) {
        ChunkHead head;
        std::memcpy(&head, chunks.data(), sizeof head);
        chunks.remove_prefix(sizeof head);
        if (head.size > chunks.size())
            break;
        if (std::string_view(head.id, sizeof head.id) == id)
            return chunks.substr(0, head.size);
        // An odd chunk is followed by a padding byte, so size 5 skips 6. The minimum covers a last
        // chunk without its padding, where remove_prefix would run past the end.
        chunks.remove_prefix(std::min<size_t>(chunks.size(), head.size + head.size % 2));
    }
    return {};
}

}  // namespace

std::optional<Pcm> DecodeWav(std::string_view file)
{
    if (file.size() < kFileHeadSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return std::nullopt;

    const auto formatBytes = FindChunk(file.substr(kFileHeadSize), "fmt ");
    const auto data = FindChunk(file.substr(kFileHeadSize), "data");
    FormatChunk format;
    if (formatBytes.size() < sizeof format || data.empty())
        return std::nullopt;

    // The fields are copied as they lie, which needs a little-endian machine. A longer format
    // chunk is accepted and its tail ignored.
    std::memcpy(&format, formatBytes.data(), sizeof format);
    if (format.encoding != kPcmEncoding || format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2 ||
        format.rate == 0 || format.rate > kMaxRate)
        return std::nullopt;

    Pcm pcm{int(format.rate), format.channels};
    // Only whole frames are kept: 11 bytes of stereo give 5 samples, then 2 frames, so 4 samples.
    pcm.samples.resize(data.size() / sizeof(int16_t) / pcm.channels * pcm.channels);
    if (pcm.samples.empty())
        return std::nullopt;
    std::memcpy(pcm.samples.data(), data.data(), pcm.samples.size() * sizeof(int16_t));
    return pcm;
}

}  // namespace Sound
