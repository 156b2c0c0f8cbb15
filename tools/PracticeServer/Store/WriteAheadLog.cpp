#include "tools/PracticeServer/Store/WriteAheadLog.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace Practice::Store {

namespace {

// The log's format: a header of 32 bytes, then frames of a 24-byte header and one page each. Its numbers are
// big-endian; the checksums are of 32-bit words in the order that the magic number's lowest bit names.
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kVersion = 3007000;

uint32_t BigEndian(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

/// Adds `size` bytes at `at`, a multiple of 8, to the running checksum.
void AddToChecksum(const std::string& bytes, size_t at, size_t size, bool bigEndianWords, std::array<uint32_t, 2>& sum)
{
    const auto word = [&](size_t offset) {
        const uint32_t big = BigEndian(bytes, offset);
        return bigEndianWords ? big : __builtin_bswap32(big);
    };
    for (size_t offset = at; offset < at + size; offset += 8) {
        sum[0] += word(offset) + sum[1];
        sum[1] += word(offset + 4) + sum[0];
    }
}

}  // namespace

std::string CheckLog(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.empty())
        return {};
    if (bytes.size() < kHeaderSize)
        return "its header is cut short";
    const uint32_t magic = BigEndian(bytes, 0);
    const uint32_t pageSize = BigEndian(bytes, 8);
    if ((magic & ~1u) != kMagic || BigEndian(bytes, 4) != kVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return "its header is damaged";
    const bool bigEndianWords = (magic & 1) != 0;
    std::array<uint32_t, 2> sum{};
    AddToChecksum(bytes, 0, 24, bigEndianWords, sum);
    if (sum[0] != BigEndian(bytes, 24) || sum[1] != BigEndian(bytes, 28))
        return "its header is damaged";

    // Frames of this log carry its salts; those after them, with other salts, are left from before it began again.
    const uint32_t salts[] = {BigEndian(bytes, 16), BigEndian(bytes, 20)};
    const auto ofThisLog = [&](size_t frame) {
        return BigEndian(bytes, frame + 8) == salts[0] && BigEndian(bytes, frame + 12) == salts[1];
    };
    const size_t frameSize = kFrameHeaderSize + pageSize;
    size_t frame = kHeaderSize;
    for (; frame + frameSize <= bytes.size() && ofThisLog(frame); frame += frameSize) {
        AddToChecksum(bytes, frame, 8, bigEndianWords, sum);
        AddToChecksum(bytes, frame + kFrameHeaderSize, pageSize, bigEndianWords, sum);
        if (sum[0] != BigEndian(bytes, frame + 16) || sum[1] != BigEndian(bytes, frame + 20))
            return "the frame at byte " + std::to_string(frame) + " is damaged";
    }
    // A frame of this log beyond a break: SQLite would stop at the break, and drop what was committed after it.
    const size_t broken = frame;
    for (frame += frameSize; frame + frameSize <= bytes.size(); frame += frameSize) {
        if (ofThisLog(frame))
            return "the frame at byte " + std::to_string(broken) + " is damaged";
    }
    return {};
}

}  // namespace Practice::Store
