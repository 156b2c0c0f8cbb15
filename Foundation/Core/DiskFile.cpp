#include "Foundation/Core/DiskFile.h"

#include "Platform/Engine/FileSystem.h"

#include <filesystem>

namespace {

/// The engine would look for a relative path in its own folders.
std::string Absolute(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored);
}

}  // namespace

std::optional<std::string> ReadDiskFile(const std::string& path)
{
    return Engine::FileSystem::ReadFile(Absolute(path));
}

bool WriteDiskFile(const std::string& path, std::string_view bytes)
{
    return !path.empty() && Engine::FileSystem::WriteFile(Absolute(path), bytes);
}
