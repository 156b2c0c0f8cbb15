// How long each kind of web transfer may take from its start to its end, on the game's clock, by what it brings. A
// link that still trickles never falls silent, so only these end it; they stand together to be weighed together.
#pragma once

namespace WebDeadlines {

/// A channel login's check or a pay order's signature: a JSON reply of a few hundred bytes, which a player waits for.
constexpr int kServiceReplySeconds = 30;
/// A file that a script fetches, of up to 16 MiB.
constexpr int kScriptFileSeconds = 300;
/// A sound played from its address, of up to 16 MiB.
constexpr int kSoundSeconds = 120;
/// A texture pack or a sound bank from the resource CDN, of up to 32 MiB.
constexpr int kResourceSeconds = 300;
/// A voice clip of up to 1 MiB, or the voice service's reply to one sent.
constexpr int kVoiceClipSeconds = 60;

}  // namespace WebDeadlines
