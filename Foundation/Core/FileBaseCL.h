// The file service over the engine's file system and log.
#pragma once

#include "Foundation/Core/FileBase.h"

class FileBaseCL : public FileBase {
public:
    /// Makes this the process's file service; done first thing at start-up.
    static void Install();

    std::string GetCurWorkPath() override;
    bool CCreateDirectory(const std::string& path) override;
    bool IsDirectoryExist(const std::string& path) override;
    bool IsFileExist(const std::string& path) override;
    bool CRemoveDirectory(const std::string& path) override;
    std::string GetStringFromFile(const std::string& path) override;
    void Log(std::string_view format, std::span<const FormatArg> arguments) override;
    std::unique_ptr<uint8_t[]> GetFileData(const std::string& name, const char* mode, size_t* size) override;
    bool RemoveFile(const std::string& path) override;
};
