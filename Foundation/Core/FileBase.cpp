/*
 * Forwards the global file helpers to whichever service is installed, falling back to a base
 * object whose methods do nothing. Callers therefore need no null check, before installation or
 * after removal.
 */
#include "Foundation/Core/FileBase.h"

#include <atomic>

namespace {
std::atomic<FileBase*> g_installed = nullptr;
std::atomic<bool> g_bMultiThreadLoadRes = false;
}  // namespace

FileBase* FileBase::GetInstance()
{
    // Created on first use and never deleted, so it remains usable while other static objects are
    // being destroyed.
    static auto* idle = new FileBase;
    // Read once into a local, since another thread could uninstall the service between the test
    // and the return.
    FileBase* installed = g_installed;
    return installed ? installed : idle;
}

void FileBase::SetInstance(FileBase* service)
{
    g_installed = service;
}

std::unique_ptr<uint8_t[]> FileBase::GetFileData(const std::string&, const char*, size_t* size)
{
    if (size)
        *size = 0;
    return nullptr;
}

bool RDCreateDirectory(const std::string& path)
{
    return FileBase::GetInstance()->CCreateDirectory(path);
}

bool RDIsDirExist(const std::string& path)
{
    return FileBase::GetInstance()->IsDirectoryExist(path);
}

bool RDIsFileExist(const std::string& path)
{
    return FileBase::GetInstance()->IsFileExist(path);
}

bool RDDelDir(const std::string& path)
{
    return FileBase::GetInstance()->CRemoveDirectory(path);
}

void RDGetFileDir(const std::string&, std::string&) {}

void RDMessageBox(std::string_view text, std::string_view title)
{
    FileBase::GetInstance()->MessageBoxCL(text, title);
}

void RDSetMultiThreadLoadRes(bool enabled)
{
    g_bMultiThreadLoadRes = enabled;
}

bool RDGetMultiThreadLoadRes()
{
    return g_bMultiThreadLoadRes;
}
