// Where the setting files lie, and the file chores that their readers share.
#pragma once

#include <string>
#include <string_view>

class TiXmlDocument;

namespace SettingFiles {

/// The work path followed by `relative`.
std::string InWorkPath(std::string_view relative);
/// The extra data path, a slash and `relative`.
std::string InArea(std::string_view relative);
/// The shipped default of that name, in the setting folder of the current map mode.
std::string ShippedDefault(std::string_view name);
/// `preferred` when that file exists, else `fallback`.
std::string FirstExisting(const std::string& preferred, const std::string& fallback);

/// False when the source cannot be read or the target cannot be written; no folder is created.
bool Copy(const std::string& source, const std::string& target);

/// Names a file that is there but cannot be used.
void LogRefused(const std::string& path);
/// False for a missing file, and for a malformed one, which is logged.
bool LoadXml(TiXmlDocument& document, const std::string& path);

}  // namespace SettingFiles
