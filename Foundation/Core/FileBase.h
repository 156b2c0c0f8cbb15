// The file service through which the game reaches files and its log. This base does nothing; FileBaseCL does the work.
#pragma once

#include "Foundation/Text/Format.h"

#include <cstdint>
#include <memory>
#include <string>

class FileBase {
public:
    /// The installed service, or one that does nothing.
    static FileBase* GetInstance();
    /// Installs a service, which stays the caller's; null uninstalls it.
    static void SetInstance(FileBase* service);

    virtual ~FileBase() = default;
    /// The writable folder, with a trailing slash.
    virtual std::string GetCurWorkPath() { return {}; }
    virtual bool CCreateDirectory(const std::string& /*path*/) { return false; }
    virtual bool IsDirectoryExist(const std::string& /*path*/) { return false; }
    virtual bool IsFileExist(const std::string& /*path*/) { return false; }
    virtual bool CRemoveDirectory(const std::string& /*path*/) { return false; }
    /// Every byte of the file; empty when it cannot be read. A relative name goes through the search paths.
    virtual std::string GetStringFromFile(const std::string& /*path*/) { return {}; }
    virtual void Log(std::string_view /*format*/, std::span<const FormatArg> /*arguments*/) {}
    /// Null, and a size of 0, when nothing was read.
    virtual std::unique_ptr<uint8_t[]> GetFileData(const std::string& name, const char* mode, size_t* size);
    virtual void MessageBoxCL(std::string_view /*text*/, std::string_view /*title*/) {}
    virtual bool RemoveFile(const std::string& /*path*/) { return false; }
};

bool RDCreateDirectory(const std::string& path);
bool RDIsDirExist(const std::string& path);
bool RDIsFileExist(const std::string& path);
bool RDDelDir(const std::string& path);
/// Leaves `directory` as it is.
void RDGetFileDir(const std::string& path, std::string& directory);
/// Shows nothing on a device; what the player must see goes through the confirmation box.
void RDMessageBox(std::string_view text, std::string_view title);

void RDSetMultiThreadLoadRes(bool enabled);
bool RDGetMultiThreadLoadRes();

/// One line of information, in GBK or UTF-8, through the checked formatter. Safe on any thread.
template <class... Args>
void RDLog(std::string_view format, const Args&... arguments)
{
    const std::initializer_list<FormatArg> list = {FormatArg(arguments)...};
    FileBase::GetInstance()->Log(format, list);
}
