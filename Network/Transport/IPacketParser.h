// The rule that cuts a connection's byte stream into packets.
#pragma once

class IPacketParser {
public:
    /// The length of the whole packet at the start of `data`; 0 when more bytes are needed; negative when malformed.
    virtual int ParsePacket(const char* data, int length) = 0;

    virtual ~IPacketParser() = default;
};
