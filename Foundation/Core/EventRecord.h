// An event that threads set and wait for. An auto-reset event is consumed by the one wait that it satisfies.
#pragma once

#include <cstdint>

struct EventRecord;

constexpr uint64_t kWaitForever = UINT64_MAX;
constexpr int kWaitTimedOut = 110;

EventRecord* CreateEvent(bool manualReset, bool initialState);
int DestroyEvent(EventRecord* event);
int SetEvent(EventRecord* event);
int ResetEvent(EventRecord* event);
/// 0 when the event was set in time, else kWaitTimedOut. A wait of 0 ms never blocks.
int WaitForEvent(EventRecord* event, uint64_t milliseconds);
