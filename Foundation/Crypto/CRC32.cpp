/*
 * Computes a checksum with zlib over a length cut to 16 bits.
 */
#include "Foundation/Crypto/CRC32.h"

#include <zlib.h>

uint32_t CRC32(const void* data, size_t length)
{
    // The narrowing wraps: 65,546 bytes count as 10.
    return static_cast<uint32_t>(crc32(0, static_cast<const Bytef*>(data), static_cast<uint16_t>(length)));
}
