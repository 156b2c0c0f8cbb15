// Whole files by their exact path, past the file service and its search paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Nothing when the file cannot be opened or read to its end.
std::optional<std::string> ReadDiskFile(const std::string& path);

/// Writes beside the file and then renames, so that a failure leaves the earlier file whole. The folder must exist.
bool WriteDiskFile(const std::string& path, std::string_view bytes);
