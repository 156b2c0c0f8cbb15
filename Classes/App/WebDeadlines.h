// The least pace that each kind of web transfer must keep, on the game's clock, by what it brings. A transfer of any
// size goes on while it keeps its floor, so a slow but live link finishes; a link that still trickles never falls
// silent, so only these end it. They stand together to be weighed together.
#pragma once

#include "Platform/Http/Client.h"

namespace WebDeadlines {

/// A channel login's check or a pay order's signature: a JSON reply of a few hundred bytes, which a player waits for.
/// A reply that drips in is given up when it has not come whole within a window of its first byte; one that is slow
/// to begin has the read time-out of its client (`HttpClientManager`).
constexpr Http::SpeedFloor kServiceReply{.bytesPerSecond = 64, .windowMs = 30'000};
/// A file that a script fetches, of up to 16 MiB.
constexpr Http::SpeedFloor kScriptFile{.bytesPerSecond = 2048, .windowMs = 30'000};
/// A sound played from its address, of up to 16 MiB.
constexpr Http::SpeedFloor kSound{.bytesPerSecond = 2048, .windowMs = 30'000};
/// A texture pack or a sound bank from the resource CDN, of up to 32 MiB.
constexpr Http::SpeedFloor kResource{.bytesPerSecond = 2048, .windowMs = 30'000};
/// A voice clip of up to 1 MiB sent or fetched, with the voice service's reply.
constexpr Http::SpeedFloor kVoiceClip{.bytesPerSecond = 1024, .windowMs = 60'000};

}  // namespace WebDeadlines
