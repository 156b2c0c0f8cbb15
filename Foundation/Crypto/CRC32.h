#pragma once

#include <cstddef>
#include <cstdint>

/// The IEEE CRC-32 of only the first (length mod 65,536) bytes: the checksums in the pack lists are made that way.
uint32_t CRC32(const void* data, size_t length);
