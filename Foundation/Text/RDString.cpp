/*
 * Holds a text twice, as GBK bytes and as one 16-bit code per character. Edits build a new byte
 * string and pass it to SetStr, which renews both forms together, so that an index into the codes
 * names the same character in the bytes. Searches read the codes, while cuts turn a character
 * index into a byte position with ByteOffset.
 */
#include "Foundation/Text/RDString.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/RDStringPool.h"

#include <algorithm>

namespace {

uint16_t CodeOfFirst(std::string_view text)
{
    const std::string_view character = GbkCharAt(text, 0);
    const auto byte = [character](size_t i) { return i < character.size() ? static_cast<uint8_t>(character[i]) : 0; };
    // The first byte is the low one: B0 A1 gives 0xA1B0, 'A' gives 0x0041, and an empty text gives
    // 0.
    return static_cast<uint16_t>(byte(0) | byte(1) << 8);
}

}  // namespace

void RDString::SetStr(const char* text)
{
    if (!text || m_bytes == text)
        return;
    m_bytes = text;
    // Room for the worst case, one character per byte, and for Encode's terminator. The second
    // resize cuts both the spare room and the terminator, so GetLength counts characters alone.
    m_codes.resize(m_bytes.size() + 1);
    m_codes.resize(Encode(m_bytes.data(), size(), m_codes.data()));
}

void RDString::SetStr(const uint16_t* codes, int count)
{
    // A code decodes to two bytes at most, and Decode adds a zero byte.
    m_scratch.resize(2 * std::max(count, 0) + 1);
    Decode(codes, count, m_scratch.data());
    SetStr(m_scratch.c_str());
}

RDString& RDString::operator=(const RDString* other)
{
    return *this = other ? other->m_bytes.c_str() : nullptr;
}

RDString& RDString::operator=(const char* text)
{
    SetStr(text);
    return *this;
}

void RDString::Clear()
{
    m_bytes.clear();
    m_codes.clear();
}

int RDString::FindChar(const char* character) const
{
    // An empty `character` has code 0, which m_codes does not hold, so the answer is -1.
    const auto found = std::ranges::find(m_codes, CodeOfFirst(TextOrEmpty(character)));
    return found == m_codes.end() ? -1 : static_cast<int>(found - m_codes.begin());
}

int RDString::FindCharR(const char* character) const
{
    const auto found = std::find(m_codes.rbegin(), m_codes.rend(), CodeOfFirst(TextOrEmpty(character)));
    // The distance to rend is the index plus one; when nothing is found it is 0, which gives -1.
    return static_cast<int>(m_codes.rend() - found) - 1;
}

size_t RDString::ByteOffset(int index) const
{
    return GbkFirstChars(m_bytes, index).size();
}

const char* RDString::SubString(int start, int end) const
{
    // In a text of 5 characters, SubString(1, 0) gets an end of 4 and returns characters 1 to 3.
    if (end <= 0)
        end = GetLength() - 1;
    if (!HasIndex(start) || start >= end)
        return nullptr;
    const size_t first = ByteOffset(start);
    return m_scratch.assign(m_bytes, first, ByteOffset(end) - first).c_str();
}

RDString* RDString::operator[](int start) const
{
    // A start outside the text still takes a string from the pool, left empty, and the caller has
    // to return that one too.
    RDString* rest = RDStringPool::getInstance()->getStringItem();
    if (HasIndex(start))
        rest->SetStr(m_bytes.c_str() + ByteOffset(start));
    return rest;
}

void RDString::erase(int start, int count)
{
    if (!HasIndex(start) || count <= 0)
        return;
    // Limiting the count to what is left keeps the sum from overflowing on a huge count.
    const int end = start + std::min(count, GetLength() - start);
    SetStr((m_bytes.substr(0, ByteOffset(start)) + m_bytes.substr(ByteOffset(end))).c_str());
}

void RDString::Append(const char* text)
{
    Insert(text, GetLength());
}

void RDString::Insert(const char* text, int index)
{
    // Works on a copy, so m_bytes stays whole while `text` may still point into it.
    std::string joined = m_bytes;
    SetStr(joined.insert(HasIndex(index) ? ByteOffset(index) : joined.size(), TextOrEmpty(text)).c_str());
}

int RDString::GetWStringLength(const char* bytes, int length)
{
    return static_cast<int>(GbkCharCount(std::string_view(bytes, std::max(length, 0))));
}

// `codes` needs room for length + 1 entries, as every byte may be a character.
int RDString::Encode(const char* bytes, int length, uint16_t* codes)
{
    int count = 0;
    for (const std::string_view character : GbkChars(std::string_view(bytes, std::max(length, 0))))
        codes[count++] = CodeOfFirst(character);
    codes[count] = 0;
    return count;
}

int RDString::Decode(const uint16_t* codes, int count, char* bytes)
{
    int length = 0;
    for (int i = 0; i < count && codes[i] != 0; ++i) {
        bytes[length++] = static_cast<char>(codes[i] & 0xFF);
        // A two-byte character has its lead byte in the low half, so its code is at least 0x80;
        // ASCII codes stay below.
        if (codes[i] >= 0x80)
            bytes[length++] = static_cast<char>(codes[i] >> 8);
    }
    bytes[length] = '\0';
    return length;
}

int RDString::ShortStrLength(const uint16_t* codes)
{
    int count = 0;
    while (codes[count] != 0)
        ++count;
    return count;
}
