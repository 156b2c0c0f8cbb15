/*
 * Builds and reads two text formats. In the DES one, an 8-byte head and the enciphered blocks are
 * wrapped in Base64: the buffer overloads go through the string ones, which chain the block and
 * Base64 steps and run them in the opposite order for reading. In the setting files, a tag and a
 * type digit stand before Base64 over RC4, and text without the tag passes through unchanged.
 * Writing and reading share the constants and cipher routines, so a change to one side must suit
 * the other. Nothing is kept between calls.
 */
#include "Foundation/Crypto/CSettingCrypt.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/LittleEndian.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Crypto/ZRc4.h"
#include "Foundation/Text/StringHelper.h"

// The services speak single DES with a key made from a text, which only these older calls offer.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <cstdio>

namespace {

constexpr int32_t kBlockTextVersion = 0;
constexpr size_t kBlockTextHeadSize = 8;
constexpr size_t kPieceSize = 1024;
constexpr size_t kDesBlockSize = 8;
constexpr size_t kTagSize = 3;
constexpr size_t kFileHeadSize = kTagSize + 1;

// Rounds up to a multiple of 8: 452 becomes 456, 456 stays, and 0 stays 0.
size_t InWholeBlocks(size_t length)
{
    return (length + kDesBlockSize - 1) / kDesBlockSize * kDesBlockSize;
}

/// Enciphers or deciphers piece by piece, after padding with zeros to whole blocks.
std::string RunDes(std::string_view input, const std::string& key, int direction)
{
    DES_cblock keyBlock;
    DES_string_to_key(key.c_str(), &keyBlock);
    DES_key_schedule schedule = {};
    DES_set_key_checked(&keyBlock, &schedule);

    std::string data(input);
    // After this every piece, the last one too, is a whole number of cipher blocks. An empty input
    // stays empty and skips the loop.
    data.resize(InWholeBlocks(data.size()));
    for (size_t at = 0; at < data.size(); at += kPieceSize) {
        auto* piece = reinterpret_cast<unsigned char*>(&data[at]);
        // Declared inside the loop because the call below updates it. Each piece has to start from
        // zeros again, or only the first would decipher.
        DES_cblock vector = {};
        DES_ncbc_encrypt(piece, piece, std::min(kPieceSize, data.size() - at), &schedule, &vector, direction);
    }
    return data;
}

// Needs at least one byte after the type digit; a bare head counts as plain text. A configured tag
// of any length but 3 never matches.
bool IsTagged(std::string_view text)
{
    return text.size() > kFileHeadSize && text.substr(0, kTagSize) == KeySettings::GetInstance()->m_settingFileTag;
}

int TypeOfTagged(std::string_view text)
{
    return StringHelper::stringToInt(text.substr(kTagSize, 1));
}

}  // namespace

std::string CSettingCrypt::EnCrypt(std::string_view plain, const std::string& key)
{
    return Lua_Base64Encode(Lua_NcbcEnCrypt0(plain, key));
}

std::string CSettingCrypt::DeCrypt(std::string_view text, const std::string& key)
{
    return Lua_NcbcDeCrypt0(Lua_Base64Decode(text), key);
}

int CSettingCrypt::EnCrypt(const char* in, int inLength, char* out, int outCapacity, const char* key, int)
{
    // Widened to 64 bits, so that doubling a large length cannot overflow.
    if (inLength < 0 || 2 * int64_t{inLength} >= outCapacity)
        return -1;
    const std::string text = EnCrypt(std::string_view(in, inLength), key);
    // Short inputs need this second test: 1 byte becomes 8 of head and 8 of block, which take at
    // least 22 Base64 characters, though a capacity of 3 passes the test above.
    return std::ssize(text) <= outCapacity ? static_cast<int>(text.copy(out, text.size())) : -1;
}

int CSettingCrypt::DeCrypt(char* out, int outCapacity, const char* text, int textLength, const char* key, int)
{
    if (textLength > 0 && outCapacity > 0)
        DeCrypt(std::string_view(text, textLength), key).copy(out, outCapacity);
    return textLength;
}

std::string CSettingCrypt::Lua_NcbcEnCrypt0(std::string_view plain, const std::string& key)
{
    std::string head;
    AppendLittleEndian(head, kBlockTextVersion);
    // Only the remainder is stored, since the number of whole pieces follows from the size of the
    // body: 2,500 bytes give 452.
    AppendLittleEndian(head, static_cast<int32_t>(plain.size() % kPieceSize));
    return head + RunDes(plain, key, DES_ENCRYPT);
}

std::string CSettingCrypt::Lua_NcbcDeCrypt0(std::string_view blocks, const std::string& key)
{
    if (blocks.size() < kBlockTextHeadSize)
        return {};
    if (ReadLittleEndian<int32_t>(blocks.data()) != kBlockTextVersion) {
        std::printf("%s:非法的加密版本!\n", "Lua_NcbcDeCrypt0");
        return {};
    }
    // Read as unsigned, so a negative length turns into a huge one and fails the range test below.
    const size_t lastLength = ReadLittleEndian<uint32_t>(blocks.data() + sizeof kBlockTextVersion);
    if (lastLength >= kPieceSize)
        return {};

    const std::string_view body = blocks.substr(kBlockTextHeadSize);
    // The last piece takes up its padded size in the body, so both lengths are needed: this one to
    // check the body, the true one to cut the result.
    const size_t lastStored = InWholeBlocks(lastLength);
    // A text of 2,500 bytes has a body of 2,504: 2,048 in whole pieces and 456 for the last. One
    // of 1,020 has a body of 1,024, which looks like a whole piece and is taken off again below.
    size_t wholeLength = body.size() - body.size() % kPieceSize;
    // A last piece of 1,017 bytes or more is padded to the size of a whole one.
    if (lastStored == kPieceSize && wholeLength > 0)
        wholeLength -= kPieceSize;
    // The head claims more than the body holds, as with a last length of 100 and a body of 8
    // bytes.
    if (wholeLength + lastStored > body.size())
        return {};
    // The padding is deciphered along with the text and then cut off: 2,504 bytes shrink to 2,048
    // + 452 = 2,500.
    return RunDes(body, key, DES_DECRYPT).substr(0, wholeLength + lastLength);
}

std::string CSettingCrypt::Lua_Base64Encode(std::string_view bytes)
{
    return ZBase64::Encode(bytes);
}

std::string CSettingCrypt::Lua_Base64Decode(std::string_view text)
{
    // Without a line break the search gives npos, and the whole text is taken.
    return ZBase64::Decode(text.substr(0, text.find_first_of("\r\n")));
}

// The result is a view into the caller's text and must not outlive it. A text of blanks alone
// gives an empty view.
std::string_view CSettingCrypt::Lua_Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = "\b\t\n\f\r ";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

void CSettingCrypt::Rc4Algorithm(const void* key, size_t keyLength, void* data, size_t dataLength)
{
    ZRc4::Rc4Algorithm(key, keyLength, data, dataLength);
}

bool CSettingCrypt::QVDecryptFile(const std::string& path, std::string& out)
{
    std::string fileText;
    return LoadDataFile(path, fileText) && DecryptData(fileText, out);
}

bool CSettingCrypt::DecryptData(std::string_view fileText, std::string& out)
{
    if (fileText.empty())
        return false;
    if (!IsTagged(fileText)) {
        out = fileText;
        return true;
    }
    const int type = TypeOfTagged(fileText);
    const std::string_view body = fileText.substr(kFileHeadSize);
    const std::string& key = KeySettings::GetInstance()->m_settingFileKey;
    if (type == kPlain) {
        out = TextOf(body);
        return true;
    }
    // Neither this return nor the one for an empty file touches the output.
    if (type != kRc4 || key.empty())
        return false;
    const std::string enciphered = ZBase64::Decode(body);
    RDLog("base64 decode = %s", enciphered.c_str());
    // RC4 is its own inverse, so the same call enciphers in CryptData and deciphers here.
    out = ZRc4::Rc4(key, enciphered);
    return true;
}

bool CSettingCrypt::CryptData(std::string_view text, std::string& out, int type)
{
    if (text.empty())
        return false;
    out = text;
    // A tagged text is finished already; enciphering it again would take two passes to read back.
    if (type == kPlain || IsTagged(out))
        return true;
    const KeySettings& keys = *KeySettings::GetInstance();
    // The reader compares exactly 3 characters, so a file written with a tag of another length
    // would be taken for plain text.
    if (type != kRc4 || keys.m_settingFileTag.size() != kTagSize || keys.m_settingFileKey.empty())
        return false;
    // The type must stay a single digit, because the reader takes one character for it and starts
    // the body right after.
    out = keys.m_settingFileTag + std::to_string(kRc4) + ZBase64::Encode(ZRc4::Rc4(keys.m_settingFileKey, out));
    return true;
}

int CSettingCrypt::GetCryptType(const std::string& path)
{
    std::string fileText;
    // The conditional covers the whole test, so an unreadable file and an untagged one both give
    // kPlain.
    return LoadDataFile(path, fileText) && IsTagged(fileText) ? TypeOfTagged(fileText) : kPlain;
}

bool CSettingCrypt::LoadDataFile(const std::string& path, std::string& out)
{
    out = ReadDiskFile(path).value_or("");
    return !out.empty();
}

bool CSettingCrypt::SaveDataFile(const std::string& path, std::string_view text)
{
    return !text.empty() && WriteDiskFile(path, text);
}
