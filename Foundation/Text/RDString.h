// Editable GBK text that is indexed, cut and inserted into by character, and drawn by its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// A character's code is its byte, or its first byte + 256 x its second. Code 0 ends an array of codes.
class RDString {
public:
    RDString() = default;
    RDString(const char* text) { SetStr(text); }

    /// A null text changes nothing.
    void SetStr(const char* text);
    void SetStr(const uint16_t* codes, int count);
    RDString& operator=(const RDString* other);
    RDString& operator=(const char* text);
    void Clear();

    /// Null when the text is empty.
    const char* GetStr() const { return m_bytes.empty() ? nullptr : m_bytes.c_str(); }
    const std::string& Text() const { return m_bytes; }
    /// In bytes.
    int size() const { return static_cast<int>(m_bytes.size()); }
    int GetStringLength() const { return size(); }
    /// In characters.
    int GetLength() const { return static_cast<int>(m_codes.size()); }
    int GetWStringLength() const { return GetLength(); }

    /// The index of the first, or the last, character equal to the one at `character`; -1 when absent.
    int FindChar(const char* character) const;
    int FindCharR(const char* character) const;
    /// Characters start to end - 1, valid until the next call; null when start is outside the text or not before
    /// end. An end of 0 or less stands for the index of the last character, which is then left out.
    const char* SubString(int start, int end) const;
    /// The characters from `start` on, in a string that the caller hands to RDStringPool::returnStringItem.
    RDString* operator[](int start) const;

    void erase(int start, int count);
    void Append(const char* text);
    /// An index outside the text appends.
    void Insert(const char* text, int index);

    static int GetWStringLength(const char* bytes, int length);
    /// Both write a terminator after their output and give its length without it.
    static int Encode(const char* bytes, int length, uint16_t* codes);
    static int Decode(const uint16_t* codes, int count, char* bytes);
    static int ShortStrLength(const uint16_t* codes);

private:
    bool HasIndex(int index) const { return index >= 0 && index < GetLength(); }
    size_t ByteOffset(int index) const;

    std::string m_bytes;
    std::vector<uint16_t> m_codes;
    mutable std::string m_scratch;
};
