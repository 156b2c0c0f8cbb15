// The name of the folder that pack downloads of the running map angle mode go to.
#pragma once

#include <string>

class ResourceDownload {
public:
    static inline std::string m_DownloadFolderName = "DownloadData";
};
