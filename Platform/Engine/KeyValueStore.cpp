/*
 * Keeps string pairs in a text file, with no copy in memory between calls. Set and Remove load all
 * pairs, change one and write the whole file back. Both hold the mutex throughout, or two threads
 * could load the same state and one change would be lost.
 */
#include "Platform/Engine/KeyValueStore.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <iomanip>
#include <map>
#include <mutex>
#include <sstream>

namespace Engine::KeyValueStore {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::mutex g_mutex;

/// The file holds a quoted key and a quoted value for each pair. It is tiny, so every call reads it afresh.
const FileSystem::GameFile kStore("preferences.txt");

std::string StorePath()
{
    return kStore.Path();
}

Values Load()
{
    Values values;
    std::istringstream in(FileSystem::ReadFile(StorePath()).value_or(""));
    // Quoting keeps spaces, quotes and line breaks within a text intact. Reading stops at the
    // first incomplete pair and keeps those before it; a repeated key takes its last value.
    for (std::string key, value; in >> std::quoted(key) >> std::quoted(value);)
        values[key] = value;
    return values;
}

bool Save(const Values& values)
{
    std::ostringstream out;
    for (const auto& [key, value] : values)
        out << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    if (FileSystem::WriteFile(StorePath(), out.str(), FileSystem::Access::OwnerOnly))
        return true;
    LogError("Cannot write %s", StorePath().c_str());
    return false;
}

}  // namespace

std::string Get(std::string_view key, std::string_view fallback)
{
    const Values values = Load();
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

bool Set(std::string_view key, std::string_view value)
{
    const std::lock_guard lock(g_mutex);
    Values values = Load();
    values[std::string(key)] = value;
    return Save(values);
}

bool Remove(std::string_view key)
{
    const std::lock_guard lock(g_mutex);
    Values values = Load();
    // Removing an absent key succeeds without writing.
    return values.erase(std::string(key)) == 0 || Save(values);
}

}  // namespace Engine::KeyValueStore
