// The game's framing: a little-endian 32-bit length that counts itself, then the body.
#pragma once

#include "Network/Transport/IPacketParser.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

inline constexpr int kPacketHeaderSize = sizeof(int32_t);

class CPacketParser final : public IPacketParser {
public:
    int ParsePacket(const char* data, int length) override;
};

/// The packet that carries `body`.
std::string FramePacket(std::string_view body);

/// The packet whose body of `bodyLength` bytes has been written at `packet + kPacketHeaderSize`, once its header is.
inline std::string_view FramePacketInPlace(char* packet, size_t bodyLength)
{
    const auto length = static_cast<int32_t>(kPacketHeaderSize + bodyLength);
    std::memcpy(packet, &length, sizeof length);
    return {packet, static_cast<size_t>(length)};
}

/// The body of a packet that CPacketParser has cut.
inline std::string_view PacketBody(const char* packet, int length)
{
    return {packet + kPacketHeaderSize, static_cast<size_t>(length - kPacketHeaderSize)};
}
