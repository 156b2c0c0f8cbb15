// Small texts that outlive the process, in one owner-only file under the writable path. Any thread may call.
#pragma once

#include <string>
#include <string_view>

namespace Engine::KeyValueStore {

std::string Get(std::string_view key, std::string_view fallback = {});
/// Keys and values may hold any bytes. A change is written at once; false when that failed.
bool Set(std::string_view key, std::string_view value);
bool Remove(std::string_view key);

}  // namespace Engine::KeyValueStore
