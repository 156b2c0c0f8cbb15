#pragma once

#include <string>

/// On a fatal signal, appends a report with a backtrace to a file and then lets the signal end the program.
namespace CrashReport {

void Init(const std::string& applicationId, const std::string& reportPath);

/// Named in the report. Both are UTF-8.
void setChannel(const std::string& channel);
void setUserId(const std::string& userId);

}  // namespace CrashReport
