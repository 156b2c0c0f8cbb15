#pragma once

#include <map>
#include <string>

/// Writes a zip file of named entries and gives its path. The folder must exist.
std::string WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);
