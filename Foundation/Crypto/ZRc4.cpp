#include "Foundation/Crypto/ZRc4.h"

#include "Foundation/Core/LittleEndian.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {

constexpr size_t npos = std::string_view::npos;

constexpr std::string_view kPlainBegin = "--ENBEG--";
constexpr std::string_view kPlainEnd = "--ENEND--";
constexpr std::string_view kCipherBegin = "--DEBEG--";
constexpr std::string_view kCipherEnd = "--DEEND--";

// The envelope: AE 00 CC, a mask, the masked key length, the masked key, CD, a filler, the length, the cipher text.
constexpr std::string_view kMagic("\xAE\x00", 2);
constexpr char kKeyMark = '\xCC';
constexpr char kDataMark = '\xCD';
constexpr size_t kMaskOffset = 3;
constexpr size_t kKeyLengthOffset = 4;
constexpr size_t kKeyOffset = 5;
constexpr size_t kBytesAfterKey = 2;

char RandomByte(int low, int high)
{
    return static_cast<char>(ZRc4::GetRandom(low, high));
}

std::string Masked(std::string bytes, char mask)
{
    for (char& byte : bytes)
        byte ^= mask;
    return bytes;
}

/// Replaces each section, markers included, by what `convert` makes of its content. One left open runs to the end.
std::string ReplaceSections(std::string_view text, std::string_view begin, std::string_view end,
                            std::string (*convert)(std::string_view))
{
    std::string result;
    for (size_t opening; (opening = text.find(begin)) != npos;) {
        result += text.substr(0, opening);
        text.remove_prefix(opening + begin.size());
        const size_t closing = text.find(end);
        result += convert(text.substr(0, closing));
        text.remove_prefix(closing == npos ? text.size() : closing + end.size());
    }
    result += text;
    return result;
}

std::string EncipherSection(std::string_view plain)
{
    return std::string(kCipherBegin) + "\r\n" + ZRc4::Encode(plain) + "\r\n" + std::string(kCipherEnd);
}

std::string DecipherSection(std::string_view content)
{
    const size_t first = content.find_first_not_of("\r\n\t ");
    return first == npos ? std::string() : ZRc4::Decode(content.substr(first));
}

}  // namespace

void ZRc4::Rc4Algorithm(const void* key, size_t keyLength, void* data, size_t dataLength)
{
    if (keyLength == 0)
        return;
    uint8_t state[256];
    std::iota(std::begin(state), std::end(state), 0);
    uint8_t j = 0;
    for (size_t n = 0; n < sizeof state; ++n) {
        j += state[n] + static_cast<const uint8_t*>(key)[n % keyLength];
        std::swap(state[n], state[j]);
    }

    uint8_t i = j = 0;
    for (uint8_t& byte : std::span(static_cast<uint8_t*>(data), dataLength)) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
}

std::string ZRc4::Rc4(std::string_view key, std::string_view data)
{
    std::string result(data);
    Rc4Algorithm(key.data(), key.size(), result.data(), result.size());
    return result;
}

int ZRc4::GetRandom(int a, int b)
{
    const int64_t span = int64_t{std::max(a, b)} - std::min(a, b) + 1;
    return CPP_AUX::GetRandomMinMax(std::min(a, b), static_cast<int>(std::min<int64_t>(span, INT32_MAX)));
}

std::string ZRc4::Encode(std::string_view plain)
{
    const char mask = RandomByte(128, 255);
    std::string key(GetRandom(16, 32), '\0');
    std::ranges::generate(key, [] { return RandomByte(0, 255); });

    std::string envelope(kMagic);
    envelope += {kKeyMark, mask};
    envelope += Masked(static_cast<char>(key.size()) + key, mask);
    envelope += {kDataMark, RandomByte(128, 255)};
    AppendLittleEndian(envelope, static_cast<uint32_t>(plain.size()));
    return ZBase64::Encode(envelope + Rc4(key, plain));
}

std::string ZRc4::Decode(std::string_view text)
{
    const std::string envelope = ZBase64::Decode(text);
    if (envelope.size() < kKeyOffset || !envelope.starts_with(kMagic))
        return {};
    const char mask = envelope[kMaskOffset];
    const size_t keyLength = static_cast<uint8_t>(envelope[kKeyLengthOffset] ^ mask);
    const size_t lengthOffset = kKeyOffset + keyLength + kBytesAfterKey;
    const size_t dataOffset = lengthOffset + sizeof(uint32_t);
    if (keyLength == 0 || dataOffset > envelope.size())
        return {};
    const auto length = ReadLittleEndian<uint32_t>(&envelope[lengthOffset]);
    if (length > envelope.size() - dataOffset)
        return {};
    return Rc4(Masked(envelope.substr(kKeyOffset, keyLength), mask), envelope.substr(dataOffset, length));
}

std::string ZRc4::ParseDataEncode(std::string_view text)
{
    if (text.find(kPlainBegin) == npos)
        return {};
    return ReplaceSections(text, kPlainBegin, kPlainEnd, &EncipherSection);
}

std::string ZRc4::ParseDataDecode(std::string_view text)
{
    std::string plain = ReplaceSections(text, kCipherBegin, kCipherEnd, &DecipherSection);
    StringHelper::replace_all(plain, kPlainBegin, "");
    StringHelper::replace_all(plain, kPlainEnd, "");
    return plain;
}

bool ZRc4::IsDataEncoded(std::string_view text)
{
    return text.find(kCipherBegin) != npos;
}
