#include "Foundation/Core/FileBaseCL.h"

#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

namespace FileSystem = Engine::FileSystem;

namespace {

constexpr size_t kMaxLogLine = 16380;

/// The log is UTF-8. A line that is not wholly GBK keeps its bytes rather than lose its end.
std::string ReadableLine(const std::string& line)
{
    const std::string converted = StringHelper::convertGBKToUTF8(line);
    return StringHelper::convertUTF8ToGBK(converted) == line ? converted : line;
}

}  // namespace

void FileBaseCL::Install()
{
    // Never destroyed: static destructors may still log.
    static auto* service = new FileBaseCL;
    SetInstance(service);
}

std::string FileBaseCL::GetCurWorkPath()
{
    return FileSystem::GetWritablePath();
}

bool FileBaseCL::CCreateDirectory(const std::string& path)
{
    return FileSystem::CreateDirectories(path);
}

bool FileBaseCL::IsDirectoryExist(const std::string& path)
{
    return FileSystem::DirectoryExists(path);
}

bool FileBaseCL::IsFileExist(const std::string& path)
{
    return FileSystem::FileExists(path);
}

bool FileBaseCL::CRemoveDirectory(const std::string& path)
{
    return FileSystem::RemoveDirectory(path);
}

std::string FileBaseCL::GetStringFromFile(const std::string& path)
{
    return FileSystem::ReadFile(path).value_or("");
}

void FileBaseCL::Log(std::string_view format, std::span<const FormatArg> arguments)
{
    Engine::WriteLog(Engine::LogLevel::Info, ReadableLine(FormatList(format, arguments).substr(0, kMaxLogLine)));
}

std::unique_ptr<uint8_t[]> FileBaseCL::GetFileData(const std::string& name, const char* /*mode*/, size_t* size)
{
    const std::string bytes = GetStringFromFile(name);
    if (size)
        *size = bytes.size();
    if (bytes.empty())
        return nullptr;
    auto data = std::make_unique_for_overwrite<uint8_t[]>(bytes.size());
    bytes.copy(reinterpret_cast<char*>(data.get()), bytes.size());
    return data;
}

bool FileBaseCL::RemoveFile(const std::string& path)
{
    return FileSystem::RemoveFile(path);
}
