// MD5 (RFC 1321) in one call or over a context, and keyed. Every digest is 16 bytes. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class MD5 {
public:
    static constexpr size_t kDigestSize = 16;
    static constexpr size_t kBlockSize = 64;

    struct MD5_CTX {
        uint32_t state[4];
        uint64_t bitCount;
        uint8_t buffer[kBlockSize];
    };

    static void MD5Init(MD5_CTX* context);
    static void MD5Update(MD5_CTX* context, const void* data, size_t length);
    static void MD5Final(uint8_t* digest, MD5_CTX* context);

    /// 0, with the digest untouched, when the file cannot be opened; else 1.
    static int MDFile(const std::string& path, uint8_t* digest);
    static int MDFile(const std::string& path, size_t pieceSize, uint8_t* digest);
    static void MDString(const char* text, uint8_t* digest);
    static void MDData(const void* data, size_t length, uint8_t* digest);
    /// Writes 32 hexadecimal digits and a terminator.
    static void MDPrint(char* out, const uint8_t* digest, bool upper);

    /// MDData and MDPrint in one.
    static std::string HexOf(std::string_view bytes, bool upper);
    /// MDFile and MDPrint in one; empty when the file cannot be opened.
    static std::string HexOfFile(const std::string& path, bool upper);

    /// The keyed digest of RFC 2104 over MD5: 16 raw bytes. A key of any length.
    static std::string Hmac(std::string_view key, std::string_view message);

private:
    static void MD5Transform(uint32_t* state, const uint8_t* block);
};
