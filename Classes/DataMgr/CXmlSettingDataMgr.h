// Link addresses and job descriptions, read from their files at every call. Texts are in the files' encoding.
#pragma once

#include <string>

class CXmlSettingDataMgr {
public:
    /// `userData`, if given, receives the link's own when the file has the name.
    static std::string GetLinkURL(const std::string& name, const std::string& fallback,
                                  std::string* userData = nullptr);
    /// Empty for an unknown job.
    static std::string GetJobDesc(const std::string& name);

    /// The path of a file among the tables or, when they lack it, in the work path's "DB" folder.
    static std::string FindDBFile(const std::string& fileName);
};
