/*
 * Reads tap rectangles from an XML file into a map by model key and answers lookups from it. Load
 * tries the given folder, then the user's resource folder if one is set, then the standard one.
 */
#include "GameData/Settings/CModelSelectRangeMgr.h"

#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Serialize/Xml.h"
#include "GameData/Settings/SettingFiles.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

namespace {

const std::string kFileName = "ModelSelectRange.xml";

std::string InResourceFolder(const std::string& folder)
{
    return SettingFiles::InWorkPath("res/" + folder + "/" + kFileName);
}

std::string FindFile(const std::string& folder)
{
    std::string fallback = InResourceFolder(MPackDataServer::RESOURCE_FLODER_NAME);
    if (const std::string userFolder = MPackDataServer::GetUserResourceFolder(); !userFolder.empty())
        fallback = SettingFiles::FirstExisting(InResourceFolder(userFolder), fallback);
    // The folder and the file name are joined as they stand, so the folder must end with a
    // separator.
    return SettingFiles::FirstExisting(folder + kFileName, fallback);
}

/// Wraps around rather than overflows on absurd sizes.
int32_t FarEdge(int32_t start, int32_t length)
{
    // The sum is taken in 64 bits and then narrowed: 2147483647 + 1 gives -2147483648.
    return static_cast<int32_t>(int64_t{start} + length);
}

}  // namespace

bool CModelSelectRangeMgr::Load(const std::string& folder)
{
    const std::string path = FindFile(folder);
    if (!Engine::FileSystem::FileExists(path))
        return false;
    TiXmlDocument document;
    const bool parsed = SettingFiles::LoadXml(document, path);
    LogInfo("_Document.LoadFile END = %s", path.c_str());
    for (const TiXmlElement* range : XmlChildren(parsed ? document.RootElement() : nullptr)) {
        const int32_t left = XmlIntAttribute(range, "left");
        const int32_t top = XmlIntAttribute(range, "top");
        const int32_t right = FarEdge(left, XmlIntAttribute(range, "width"));
        const int32_t bottom = FarEdge(top, XmlIntAttribute(range, "height"));
        // The first rectangle for an id stays: later duplicates, also from another Load, change
        // nothing.
        m_ranges.try_emplace(XmlIntAttribute(range, "id"), RDRect::FromEdges(left, top, right, bottom));
    }
    // Also reached when the file exists but cannot be parsed; then no rectangle is added.
    return true;
}

const RDRect& CModelSelectRangeMgr::GetRect(uint32_t key) const
{
    // Static, because the function returns a reference that must outlive the call.
    static constexpr RDRect kNone;
    const auto found = m_ranges.find(static_cast<int32_t>(key));
    return found != m_ranges.end() ? found->second : kNone;
}
