// What the client has sent to its practice server.
#pragma once

#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <optional>

/// The last request of that type that reaches the server within a moment, if any; forgets all that arrived.
template <class Request>
std::optional<Request> TakeSent(TestClient& client)
{
    client.Wait(200);
    const Request* sent = client.Server().LastReceived<Request>();
    const std::optional<Request> copy = sent ? std::optional(*sent) : std::nullopt;
    client.Server().ClearReceived();
    return copy;
}
