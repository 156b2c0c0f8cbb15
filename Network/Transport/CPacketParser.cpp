#include "Network/Transport/CPacketParser.h"

#include <cstring>

int CPacketParser::ParsePacket(const char* data, int length)
{
    if (length < kPacketHeaderSize)
        return 0;
    int32_t packetLength;
    std::memcpy(&packetLength, data, sizeof packetLength);
    if (packetLength > 0 && packetLength < kPacketHeaderSize)
        return -1;
    // A length of 0 comes out as "wait", for good: the receive limit ends such a stream.
    return packetLength <= length ? packetLength : 0;
}

std::string FramePacket(std::string_view body)
{
    const auto length = static_cast<int32_t>(kPacketHeaderSize + body.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof length).append(body);
}
