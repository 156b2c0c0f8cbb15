// Two ciphers for small texts: DES in Base64 for the saved password and the payment socket, and RC4 in Base64 for
// tagged setting files. The keys and the tag come from KeySettings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CSettingCrypt {
public:
    // DES. A key is a text, which ends at its first zero byte.

    static std::string EnCrypt(std::string_view plain, const std::string& key);
    /// Empty when the text is damaged.
    static std::string DeCrypt(std::string_view text, const std::string& key);

    /// Into a buffer, without a terminator. Gives the text's length, or -1 with nothing written when the capacity
    /// is not above twice the input or cannot hold the text.
    static int EnCrypt(const char* in, int inLength, char* out, int outCapacity, const char* key, int keyLength = 0);
    /// Into a buffer, as far as it fits and without a terminator. Gives `textLength` whatever happened.
    static int DeCrypt(char* out, int outCapacity, const char* text, int textLength, const char* key,
                       int keyLength = 0);

    /// The block text inside the Base64: a version of 0, the length of the last partial piece, and then the pieces
    /// of 1,024 bytes, each in CBC mode from a zero vector.
    static std::string Lua_NcbcEnCrypt0(std::string_view plain, const std::string& key);
    static std::string Lua_NcbcDeCrypt0(std::string_view blocks, const std::string& key);

    static std::string Lua_Base64Encode(std::string_view bytes);
    /// Skips nothing: a line break ends the text.
    static std::string Lua_Base64Decode(std::string_view text);
    static std::string_view Lua_Trim(std::string_view text);
    static void Rc4Algorithm(const void* key, size_t keyLength, void* data, size_t dataLength);

    // Setting files. A tagged one begins with the tag and its type as a digit; any other is plain text.

    enum CryptType { kPlain = 0, kRc4 = 1 };

    static bool QVDecryptFile(const std::string& path, std::string& out);
    /// False for an empty text or an unknown type.
    static bool DecryptData(std::string_view fileText, std::string& out);
    /// A text that is tagged already stays as it is, and so does any text for kPlain.
    static bool CryptData(std::string_view text, std::string& out, int type);
    /// kPlain also for a file that cannot be read.
    static int GetCryptType(const std::string& path);
    /// Both count an empty file as a failure.
    static bool LoadDataFile(const std::string& path, std::string& out);
    static bool SaveDataFile(const std::string& path, std::string_view text);
};
