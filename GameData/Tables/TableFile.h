#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The shape of a table's XML file, and what loading does when the file is bad.

class TiXmlElement;

namespace DATA {

enum class OnFault {
    ReturnFalse,
    ThrowBare,         // a std::exception without a message
    ThrowParseError,   // "xml parse error"
    ThrowDescription,  // the path and the parser's description
    ThrowRootIsNull,   // "root is null!"
};

struct FaultPolicy {
    OnFault missing = OnFault::ReturnFalse;
    OnFault malformed = OnFault::ThrowParseError;
    OnFault rootless = OnFault::ReturnFalse;
};

inline constexpr FaultPolicy kNeverThrows{.malformed = OnFault::ReturnFalse};
inline constexpr FaultPolicy kNeedsRoot{.rootless = OnFault::ThrowRootIsNull};
inline constexpr FaultPolicy kNeedsFile{OnFault::ThrowBare, OnFault::ThrowBare};
inline constexpr FaultPolicy kNeedsFileAndRoot{OnFault::ThrowBare, OnFault::ThrowBare, OnFault::ThrowBare};
inline constexpr FaultPolicy kExplainsEveryFault{OnFault::ThrowDescription, OnFault::ThrowDescription,
                                                 OnFault::ThrowRootIsNull};

struct TableFile {
    /// No table is larger. A full game's item table, every item with every attribute, is some 35 MB; a file many
    /// times that is not content, and one read whole and parsed at the start must not hold it up for ever.
    static constexpr size_t kMostBytes = size_t{128} << 20;

    const char* name;  // without ".xml"
    FaultPolicy faults;
    const char* root = "root";
    const char* section = nullptr;            // the child of the root that holds the rows, if any
    const char* row = "content";              // the first row, or null for any; all its later siblings are rows too
    const char* requiredAttribute = nullptr;  // rows without it are skipped

    /// Hands over each row of the file at `path`. False, or an exception, when it cannot be read: see `faults`. A file
    /// larger than kMostBytes is refused as a malformed one is.
    bool ReadRows(const std::string& path, const std::function<void(const TiXmlElement&)>& onRow) const;
};

}  // namespace DATA

/// "res/DB/" in the writable directory.
std::string GetStandardDBPath();
/// The XML file of the table `name` in `dir`; the standard directory's when `dir` lacks it.
std::string GetReadXMLPath(const std::string& dir, const std::string& name);
