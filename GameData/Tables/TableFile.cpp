/*
 * Finds a table's XML file and hands its rows one by one to a callback, which in Table::Load fills
 * and indexes a record. ReadRows checks in turn that the file exists, is not too large, parses and
 * has its root; the first check that fails goes through Fail, which turns the policy in `faults`
 * into false or an exception. The path functions at the end choose between a given directory and
 * the standard one.
 */
#include "GameData/Tables/TableFile.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <stdexcept>

namespace DATA {

namespace {

/// Throws as `reaction` says, or gives false.
bool Fail(OnFault reaction, const std::string& description)
{
    // The log line is written by the caller before this, since a throwing reaction does not come
    // back to it.
    switch (reaction) {
    case OnFault::ReturnFalse:
        break;
    case OnFault::ThrowBare:
        throw std::exception();
    case OnFault::ThrowParseError:
        throw std::runtime_error("xml parse error");
    case OnFault::ThrowDescription:
        throw std::runtime_error(description);
    case OnFault::ThrowRootIsNull:
        throw std::runtime_error("root is null!");
    }
    return false;
}

}  // namespace

bool TableFile::ReadRows(const std::string& path, const std::function<void(const TiXmlElement&)>& onRow) const
{
    if (!RDIsFileExist(path)) {
        LogWarning("table file is missing: %s", path.c_str());
        return Fail(faults.missing, path + "   Failed to open file");
    }

    // Looked at before the file is read, and again once it is, in case it has grown since.
    const auto tooLarge = [&] {
        const std::string why = "it is larger than " + std::to_string(kMostBytes) + " bytes";
        LogError("table file %s cannot be read: %s", path.c_str(), why.c_str());
        return Fail(faults.malformed, path + "   " + why);
    };
    // The limit itself still passes: 134,217,728 bytes are read, one more is refused.
    if (const auto version = Engine::FileSystem::GetFileVersion(path); version && version->size > kMostBytes)
        return tooLarge();
    const std::string bytes = FileBase::GetInstance()->GetStringFromFile(path);
    if (bytes.size() > kMostBytes)
        return tooLarge();

    TiXmlDocument document;
    // The whole file is parsed before the first row is handed over, so a malformed file adds no
    // records at all.
    ParseXml(document, bytes);
    if (document.Error()) {
        const std::string description = path + "   " + document.ErrorDesc();
        LogError("xml parse error: %s", description.c_str());
        return Fail(faults.malformed, description);
    }

    const TiXmlElement* parent = document.FirstChildElement(root);
    if (!parent) {
        LogError("table file has no element <%s>: %s", root, path.c_str());
        return Fail(faults.rootless, path);
    }
    if (section)
        parent = parent->FirstChildElement(section);
    // A missing section gives false whatever `faults` says, and without a log line.
    if (!parent)
        return false;

    const TiXmlElement* first = row ? parent->FirstChildElement(row) : parent->FirstChildElement();
    for (const TiXmlElement* element = first; element; element = element->NextSiblingElement()) {
        if (!requiredAttribute || element->Attribute(requiredAttribute))
            onRow(*element);
    }
    // True also when there was no row, so an empty table counts as loaded.
    return true;
}

}  // namespace DATA

std::string GetStandardDBPath()
{
    return FileBase::GetInstance()->GetCurWorkPath() + "res/DB/";
}

std::string GetReadXMLPath(const std::string& dir, const std::string& name)
{
    const std::string fileName = name + ".xml";
    const std::string path = dir + (dir.ends_with('/') ? "" : "/") + fileName;
    // For "title", both "data" and "data/" give "data/title.xml". The fallback is returned without
    // a check that it exists; ReadRows deals with a file that is missing there.
    return RDIsFileExist(path) ? path : GetStandardDBPath() + fileName;
}
