// The block codec of texture packs and map files: raw deflate, or LZMA as five property bytes and a bare stream.
#pragma once

#include <cstddef>
#include <cstdint>

/// In every call `outLength` is the room in `out` on entry and the number of bytes written on return.
class CPackBlk {
public:
    enum PackType { kZlib = 1, kLzma = 2 };

    static bool encodeZlibPack(void* out, size_t& outLength, const void* in, size_t inLength, int level);
    static bool decodeZlibPack(void* out, size_t& outLength, const void* in, size_t inLength);

    static bool encodeLzmaPack(void* out, size_t& outLength, const void* in, size_t inLength, int level);
    /// The stream has neither a length nor an end mark, so input that ends early counts as decoded.
    static bool decodeLzmaPack(void* out, size_t& outLength, const void* in, size_t inLength);

    /// Decodes into a new zeroed buffer of `outSize` bytes, which the caller gives to `free`. Null on failure.
    static uint8_t* decodePack(const void* in, size_t inLength, size_t outSize, int type);
};
