// The two packets that open every connection to a gate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct HandshakeRequest {
    static constexpr uint32_t kProtocolVersion = 1;

    uint32_t version = kProtocolVersion;
    int32_t value = 0;  // from the server list

    std::string ToPacket() const;
    /// Empty for a body of another length.
    static std::optional<HandshakeRequest> FromBody(std::string_view body);
};

struct HandshakeReply {
    int32_t result = 0;      // 0 accepted
    uint32_t overload = 0;   // in percent
    int32_t correction = 0;  // milliseconds to add to the measured latency

    std::string ToPacket() const;
    /// Empty for a body of another length.
    static std::optional<HandshakeReply> FromBody(std::string_view body);
};
