#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The bytes written as pairs of hexadecimal digits; white space is ignored.
std::string Hex(std::string_view digits);

/// Calls `visit` with `count` truncated and `count` byte-flipped copies of `good`, the same ones in every run.
void ForEachDamagedCopy(std::string_view good, const std::function<void(const std::string&)>& visit, int count = 100);
