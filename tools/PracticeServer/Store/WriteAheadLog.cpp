#include "tools/PracticeServer/Store/WriteAheadLog.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace Practice::Store {

namespace {

// The log's format: a header of 32 bytes, then frames of a 24-byte header and one page each. Its numbers are
// big-endian; the checksums are of 32-bit words in the order that the magic number's lowest bit names, each running
// on from the one before it: the header's, then each frame's in turn. A frame's header holds its page number, the
// size of the file after a commit (0 for a frame that ends none), the salts, and its checksum.
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kVersion = 3007000;

void PutBigEndian(std::string& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

uint32_t BigEndian(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

using Checksum = std::array<uint32_t, 2>;

/// Adds `size` bytes at `at`, a multiple of 8, to the running checksum.
void AddToChecksum(const std::string& bytes, size_t at, size_t size, bool bigEndianWords, Checksum& sum)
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

bool HasValidHeader(const std::string& bytes)
{
    if (bytes.size() < kHeaderSize)
        return false;
    const uint32_t magic = BigEndian(bytes, 0);
    const uint32_t pageSize = BigEndian(bytes, 8);
    if ((magic & ~1u) != kMagic || BigEndian(bytes, 4) != kVersion || pageSize < 512 || pageSize > 65536 ||
        (pageSize & (pageSize - 1)) != 0)
        return false;
    Checksum sum{};
    AddToChecksum(bytes, 0, 24, (magic & 1) != 0, sum);
    return sum[0] == BigEndian(bytes, 24) && sum[1] == BigEndian(bytes, 28);
}

/// The frames of one log, read as SQLite reads them.
class Frames {
public:
    explicit Frames(const std::string& bytes)
        : m_bytes(bytes), m_bigEndianWords((BigEndian(bytes, 0) & 1) != 0),
          m_frameSize(kFrameHeaderSize + BigEndian(bytes, 8)), m_salts{BigEndian(bytes, 16), BigEndian(bytes, 20)}
    {}

    size_t Size() const { return m_frameSize; }
    bool IsWhole(size_t frame) const { return frame + m_frameSize <= m_bytes.size(); }
    bool IsCommit(size_t frame) const { return BigEndian(m_bytes, frame + 4) != 0; }
    LogSalts Salts() const { return m_salts; }
    /// Whether the frame carries the salts of this log; one cut short before them might.
    bool HasSalts(size_t frame) const
    {
        if (frame + 16 > m_bytes.size())
            return true;
        return BigEndian(m_bytes, frame + 8) == m_salts[0] && BigEndian(m_bytes, frame + 12) == m_salts[1];
    }
    /// Whether the whole frame's checksum follows from `sum`, the one before it.
    bool Follows(size_t frame, Checksum sum) const
    {
        AddToChecksum(m_bytes, frame, 8, m_bigEndianWords, sum);
        AddToChecksum(m_bytes, frame + kFrameHeaderSize, m_frameSize - kFrameHeaderSize, m_bigEndianWords, sum);
        return sum == StoredSum(frame);
    }
    Checksum StoredSum(size_t frame) const { return {BigEndian(m_bytes, frame + 16), BigEndian(m_bytes, frame + 20)}; }
    Checksum HeaderSum() const { return {BigEndian(m_bytes, 24), BigEndian(m_bytes, 28)}; }

private:
    const std::string& m_bytes;
    bool m_bigEndianWords;
    size_t m_frameSize;
    LogSalts m_salts;
};

}  // namespace

LogReading ReadLog(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LogReading reading;
    if (bytes.size() < kHeaderSize)
        return reading;  // nothing was committed to a log whose header was never written whole
    const uint32_t pageSize = BigEndian(bytes, 8);
    if (!HasValidHeader(bytes)) {
        // SQLite takes such a log for an empty one. That is a crash's doing unless whole commits stand in it.
        if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
            return reading.damage = "its header is damaged", reading;
        const Frames frames(bytes);
        for (size_t frame = kHeaderSize + frames.Size(); frames.IsWhole(frame); frame += frames.Size()) {
            if (frames.IsCommit(frame) && frames.Follows(frame, frames.StoredSum(frame - frames.Size())))
                return reading.damage = "its header is damaged", reading;
        }
        reading.leftOut = static_cast<int>((bytes.size() - kHeaderSize + frames.Size() - 1) / frames.Size());
        return reading;
    }
    const Frames frames(bytes);
    reading.salts = frames.Salts();

    // What SQLite takes: each frame of this log whose checksum follows, up to the last commit among them.
    Checksum sum = frames.HeaderSum();
    size_t frame = kHeaderSize;
    size_t committedEnd = kHeaderSize;
    int read = 0;
    for (; frames.IsWhole(frame) && frames.HasSalts(frame) && frames.Follows(frame, sum); frame += frames.Size()) {
        sum = frames.StoredSum(frame);
        ++read;
        if (frames.IsCommit(frame)) {
            committedEnd = frame + frames.Size();
            reading.committed = read;
        }
    }
    const size_t broken = frame;
    // A commit of this log beyond the break, whole and following from the frame before it, was written after it: the
    // break is damage, and SQLite would drop that commit with all after it.
    for (frame = broken + frames.Size(); frames.IsWhole(frame); frame += frames.Size()) {
        if (frames.HasSalts(frame) && frames.IsCommit(frame) &&
            frames.Follows(frame, frames.StoredSum(frame - frames.Size())))
            return reading.damage = "the frame at byte " + std::to_string(broken) + " is damaged", reading;
    }
    // What is left out: the frames read after the last commit, the one at the break unless it is a frame of an
    // earlier log that this one was written over (other salts, and a checksum that does not follow), and those of this
    // log after it.
    for (frame = committedEnd; frame < bytes.size(); frame += frames.Size()) {
        const bool ours = frame < broken || (frame == broken && frames.IsWhole(frame) && frames.Follows(frame, sum)) ||
                          frames.HasSalts(frame);
        reading.leftOut += ours ? 1 : 0;
    }
    return reading;
}

bool IsOwnLog(const LogSalts& salts, const LogRecord& record)
{
    return salts == record.salts || (record.followedByNext && salts[0] == record.salts[0] + 1);
}

std::string BegunLog(uint32_t pageSize, const LogSalts& salts)
{
    std::string bytes(kHeaderSize + kFrameHeaderSize, '\0');
    // Checksums of the machine's own order of words, as SQLite writes them; and a count of copies that is not 0,
    // which SQLite would take for a log never begun, to be given salts of its own.
    const uint32_t magic = kMagic | (std::endian::native == std::endian::big ? 1u : 0u);
    PutBigEndian(bytes, 0, magic);
    PutBigEndian(bytes, 4, kVersion);
    PutBigEndian(bytes, 8, pageSize);
    PutBigEndian(bytes, 12, 1);
    PutBigEndian(bytes, 16, salts[0]);
    PutBigEndian(bytes, 20, salts[1]);
    Checksum sum{};
    AddToChecksum(bytes, 0, 24, (magic & 1) != 0, sum);
    PutBigEndian(bytes, 24, sum[0]);
    PutBigEndian(bytes, 28, sum[1]);
    // The frame that is not: other salts than the log's.
    PutBigEndian(bytes, kHeaderSize + 8, ~salts[0]);
    PutBigEndian(bytes, kHeaderSize + 12, ~salts[1]);
    return bytes;
}

std::optional<LogSalts> ReadLogSalts(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes(kHeaderSize, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !HasValidHeader(bytes))
        return std::nullopt;
    return Frames(bytes).Salts();
}

}  // namespace Practice::Store
