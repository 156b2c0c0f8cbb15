/*
 * Packs and unpacks whole blocks in a single call each, as raw deflate through zlib or as LZMA
 * behind its property bytes. The encoders and the two plain decoders work in buffers that the
 * caller supplies. decodePack sits on top: it picks a decoder by type, allocates the output and
 * releases it again if decoding fails. No state survives a call.
 */
#include "Foundation/Resources/CPackBlk.h"

#include "Foundation/Resources/LzmaLib.h"

#include <cstdlib>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// A negative window size makes zlib write and expect bare deflate data without header or checksum.
// Both directions need it: with a positive value the decoder would look for a zlib header and
// reject the block.
constexpr int kRawDeflateWindowBits = -15;
constexpr int kDeflateMemoryLevel = 9;

// The dictionary size and the three bit counts travel in the property bytes, so the decoder needs
// none of these constants and blocks packed with other values still unpack.
constexpr unsigned kLzmaDictionarySize = 1024 * 1024;
constexpr int kLzmaLiteralContextBits = 3;
constexpr int kLzmaLiteralPositionBits = 0;
constexpr int kLzmaPositionBits = 2;
constexpr int kLzmaFastBytes = 32;
constexpr int kLzmaThreads = 1;

z_stream MakeStream(void* out, size_t outLength, const void* in, size_t inLength)
{
    // Zeroing leaves the allocator pointers null, which tells zlib to use its default allocator.
    z_stream stream{};
    stream.next_in = static_cast<const Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inLength);
    stream.next_out = static_cast<Bytef*>(out);
    stream.avail_out = static_cast<uInt>(outLength);
    return stream;
}

}  // namespace

bool CPackBlk::encodeZlibPack(void* out, size_t& outLength, const void* in, size_t inLength, int level)
{
    z_stream stream = MakeStream(out, outLength, in, inLength);
    if (deflateInit2(&stream, level, Z_DEFLATED, kRawDeflateWindowBits, kDeflateMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return false;
    // All input is offered at once, so only Z_STREAM_END means that the whole block fitted. If the
    // room runs out, the result is false and outLength still tells how much was written.
    const int result = deflate(&stream, Z_FINISH);
    outLength = stream.total_out;
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

bool CPackBlk::decodeZlibPack(void* out, size_t& outLength, const void* in, size_t inLength)
{
    z_stream stream = MakeStream(out, outLength, in, inLength);
    if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK)
        return false;
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    outLength = stream.total_out;
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

bool CPackBlk::encodeLzmaPack(void* out, size_t& outLength, const void* in, size_t inLength, int level)
{
    // The properties take the first five bytes; with less room the subtraction below would wrap
    // round to a huge size.
    if (outLength < kLzmaPropsSize)
        return false;
    auto* props = static_cast<uint8_t*>(out);
    size_t propsSize = kLzmaPropsSize;
    size_t streamLength = outLength - kLzmaPropsSize;
    const int result = LzmaCompress(props + kLzmaPropsSize, &streamLength, static_cast<const uint8_t*>(in), inLength,
                                    props, &propsSize, level, kLzmaDictionarySize, kLzmaLiteralContextBits,
                                    kLzmaLiteralPositionBits, kLzmaPositionBits, kLzmaFastBytes, kLzmaThreads);
    outLength = streamLength + kLzmaPropsSize;
    return result == kLzmaOk;
}

bool CPackBlk::decodeLzmaPack(void* out, size_t& outLength, const void* in, size_t inLength)
{
    if (inLength < kLzmaPropsSize) {
        outLength = 0;
        return false;
    }
    const auto* props = static_cast<const uint8_t*>(in);
    // An input of 105 bytes is five of properties and 100 of stream.
    size_t streamLength = inLength - kLzmaPropsSize;
    const int result = LzmaUncompress(static_cast<uint8_t*>(out), &outLength, props + kLzmaPropsSize, &streamLength,
                                      props, kLzmaPropsSize);
    return result == kLzmaOk || result == kLzmaInputEnded;
}

uint8_t* CPackBlk::decodePack(const void* in, size_t inLength, size_t outSize, int type)
{
    if (type != kZlib && type != kLzma)
        return nullptr;
    // A decoder may succeed with fewer bytes than outSize, and the caller is not told how many.
    // Zeroed memory gives the unwritten rest a defined value.
    auto* out = static_cast<uint8_t*>(std::calloc(outSize, 1));
    // Both decoders share one signature, and the check above leaves only LZMA for the second
    // branch.
    const auto decode = type == kZlib ? decodeZlibPack : decodeLzmaPack;
    if (out && decode(out, outSize, in, inLength))
        return out;
    std::free(out);
    return nullptr;
}
