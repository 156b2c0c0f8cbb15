// Lists one directory with each entry's size, time and digest, for the "@md5" chat command.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct FileData {
    std::string m_strName;
    std::string m_strSize;  // kilobytes, two decimals
    std::string m_strTime;
    std::string m_strMD5;  // upper case
};

class MD5Manager {
public:
    int CalcDirMD5(const std::string& directory, const std::string& filter) { return InitDir(directory, filter); }
    /// Lists every entry, "." and ".." too, and enters no subdirectory. The filter is not applied.
    /// 0 when the directory cannot be opened, else 1.
    int InitDir(const std::string& directory, const std::string& filter);

    /// In lower case; empty when the file cannot be opened.
    static std::string GetFileMD5(const std::string& path);
    static std::string GetTimeString(std::time_t time);
    static std::string GetCurTime();

    std::vector<FileData> m_vecFileData;
};
