/*
 * Computes MD5 as a stream: init sets the start state, update gathers bytes into a 64-byte block
 * and transforms each full one, and final pads the message, adds its length and copies out the
 * state. The one-call, file, hexadecimal and keyed forms are built on these three. A context holds
 * everything a digest in progress needs. After final it has taken in the padding, so it must go
 * through init before the next message.
 */
#include "Foundation/Crypto/MD5.h"

#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/FixedText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

// Words and the bit count are copied to and from bytes as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr size_t kFilePieceSize = 1024;
// Rows are rounds, and a row's four shifts repeat within its round: step 21 lies in row 1 and
// takes entry 1, a turn by 9 bits.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// Entry n is the whole part of 2^32 times |sin(n + 1)|, in radians. Entry 0 comes from sin(1) =
// 0.84147 and is 0xd76aa478.
std::array<uint32_t, kSteps> MakeSineTable()
{
    std::array<uint32_t, kSteps> table;
    for (int step = 0; step < kSteps; ++step)
        table[step] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(step + 1)), 32));
    return table;
}

/// The round's mixing function, plus the message word that this step takes.
uint32_t Mix(int step, uint32_t b, uint32_t c, uint32_t d, const uint32_t* words)
{
    // The factors 5, 3 and 7 are odd, so every round takes each of the 16 words once, in its own
    // order: steps 16 and 17 take words 1 and 6.
    switch (step / kStepsPerRound) {
    case 0:
        return ((b & c) | (~b & d)) + words[step];
    case 1:
        return ((b & d) | (c & ~d)) + words[(5 * step + 1) % 16];
    case 2:
        return (b ^ c ^ d) + words[(3 * step + 5) % 16];
    default:
        return (c ^ (b | ~d)) + words[7 * step % 16];
    }
}

// The fill level follows from the count alone: after 100 bytes it is 100 % 64 = 36. A full block
// gives 0, so the buffer needs no reset after a transform.
size_t BufferedBytes(const MD5::MD5_CTX& context)
{
    return context.bitCount / 8 % MD5::kBlockSize;
}

}  // namespace

void MD5::MD5Transform(uint32_t* state, const uint8_t* block)
{
    // Built at the first call; the language makes other threads wait until a local static is
    // ready.
    static const auto sines = MakeSineTable();
    uint32_t words[16];
    std::memcpy(words, block, sizeof words);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
#pragma GCC unroll 64
    for (int step = 0; step < kSteps; ++step) {
        // Taken before the four variables move on, since it needs their old values.
        const uint32_t sum = a + Mix(step, b, c, d, words) + sines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[step / kStepsPerRound][step % 4]);
    }
    // Added to the old state rather than stored over it, which chains each block to all those
    // before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void MD5::MD5Init(MD5_CTX* context)
{
    *context = {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, 0, {}};
}

void MD5::MD5Update(MD5_CTX* context, const void* data, size_t length)
{
    // A length of 0 changes nothing, and the data pointer is then not read.
    for (auto* bytes = static_cast<const uint8_t*>(data); length > 0;) {
        const size_t buffered = BufferedBytes(*context);
        // Takes no more than fills the block: with 60 bytes buffered and 100 given, the turns take
        // 4, 64 and 32.
        const size_t taken = std::min(length, kBlockSize - buffered);
        std::memcpy(context->buffer + buffered, bytes, taken);
        context->bitCount += 8 * taken;
        if (buffered + taken == kBlockSize)
            MD5Transform(context->state, context->buffer);
        bytes += taken;
        length -= taken;
    }
}

void MD5::MD5Final(uint8_t* digest, MD5_CTX* context)
{
    constexpr uint8_t kPadding[kBlockSize] = {0x80};
    // Saved first, because the padding goes through MD5Update and raises the count, while the
    // digest needs the length of the message alone.
    const uint64_t bitCount = context->bitCount;
    constexpr size_t kCountOffset = kBlockSize - sizeof bitCount;
    const size_t buffered = BufferedBytes(*context);
    // Pads until 56 bytes of a block are filled, always by at least the 0x80 byte: 55 buffered
    // bytes take 1, but 56 leave no room for the count and take 64, running into another block.
    MD5Update(context, kPadding, (buffered < kCountOffset ? kCountOffset : kCountOffset + kBlockSize) - buffered);
    // These 8 bytes complete the block and so set off the last transform. The state is the digest
    // only after that.
    MD5Update(context, &bitCount, sizeof bitCount);
    std::memcpy(digest, context->state, kDigestSize);
}

int MD5::MDFile(const std::string& path, uint8_t* digest)
{
    return MDFile(path, kFilePieceSize, digest);
}

int MD5::MDFile(const std::string& path, size_t pieceSize, uint8_t* digest)
{
    // A piece size of 0 would make the read loop end at once, so it is raised to 1. The size
    // affects only the reads, not the digest.
    std::vector<uint8_t> piece(std::max<size_t>(pieceSize, 1));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::printf("%s can't be opened\n", path.c_str());
        return 0;
    }
    MD5_CTX context;
    MD5Init(&context);
    while (const size_t count = std::fread(piece.data(), 1, piece.size(), file))
        MD5Update(&context, piece.data(), count);
    MD5Final(digest, &context);
    std::fclose(file);
    return 1;
}

void MD5::MDString(const char* text, uint8_t* digest)
{
    MDData(text, TextOrEmpty(text).size(), digest);
}

void MD5::MDData(const void* data, size_t length, uint8_t* digest)
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, data, length);
    MD5Final(digest, &context);
}

void MD5::MDPrint(char* out, const uint8_t* digest, bool upper)
{
    CopyText({out, 2 * kDigestSize + 1}, CVarTypeCvt::HexToStr(digest, kDigestSize, upper));
}

std::string MD5::HexOf(std::string_view bytes, bool upper)
{
    uint8_t digest[kDigestSize];
    MDData(bytes.data(), bytes.size(), digest);
    return CVarTypeCvt::HexToStr(digest, kDigestSize, upper);
}

std::string MD5::Hmac(std::string_view key, std::string_view message)
{
    constexpr uint8_t kInnerPad = 0x36;
    constexpr uint8_t kOuterPad = 0x5c;
    // Starts as zeros, which pads a short key, or the 16-byte digest of a long one, to a full
    // block. A key of exactly 64 bytes is used as it is.
    std::array<uint8_t, kBlockSize> block{};
    if (key.size() > kBlockSize)
        MDData(key.data(), key.size(), block.data());
    else
        std::ranges::copy(key, block.begin());

    // Digests the key block, with each byte XORed with the pad, followed by the text. The key
    // block itself stays unchanged for the second pass.
    const auto pass = [&block](uint8_t pad, std::string_view text, uint8_t* digest) {
        std::array<uint8_t, kBlockSize> padded;
        std::ranges::transform(block, padded.begin(), [pad](uint8_t byte) { return byte ^ pad; });
        MD5_CTX context;
        MD5Init(&context);
        MD5Update(&context, padded.data(), padded.size());
        MD5Update(&context, text.data(), text.size());
        MD5Final(digest, &context);
    };
    uint8_t inner[kDigestSize];
    pass(kInnerPad, message, inner);
    std::string digest(kDigestSize, '\0');
    // The raw inner digest, not its hexadecimal form, is the text of the outer pass.
    pass(kOuterPad, {reinterpret_cast<const char*>(inner), kDigestSize}, reinterpret_cast<uint8_t*>(digest.data()));
    return digest;
}

std::string MD5::HexOfFile(const std::string& path, bool upper)
{
    uint8_t digest[kDigestSize];
    // The buffer has no contents until MDFile succeeds, so it is read only then.
    return MDFile(path, digest) ? CVarTypeCvt::HexToStr(digest, kDigestSize, upper) : std::string();
}
