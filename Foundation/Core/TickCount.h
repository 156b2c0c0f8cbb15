// The logical tick and the frame counter. The main loop advances both once per rendered frame; any thread may read.
#pragma once

#include <cstdint>

/// Milliseconds, the same for a whole frame. It wraps: compare ticks by unsigned difference.
uint32_t RDGetTickCount();
void RDSetTickCount(uint32_t tick);

int RDGetFrameCount();
void RDAddFrameCount();
void RDSetFrameCount(int count);
