#pragma once

#include <cstdint>

/// The one source of time. It follows the system's clock until a test freezes it and steps it by hand.
namespace Engine::Clock {

/// Milliseconds since the epoch. Never runs backwards, even when the system's time is set. Safe on any thread.
int64_t Milliseconds();

/// Stops the clock at `milliseconds` since the epoch; from here on only Advance moves it.
void Freeze(int64_t milliseconds = Milliseconds());
void Advance(int64_t milliseconds);
/// Goes back to the system's clock.
void Unfreeze();
bool IsFrozen();

}  // namespace Engine::Clock
