/*
 * Connects a setting's members to a class description and moves them between memory and XML or
 * binary data through it. A derived constructor calls InitClassInfo, which registers the members;
 * loads and saves then need only the description. XML saves that fail are kept in one list shared
 * by all settings, and each later XML save with a target tries them again under a single lock.
 */
#include "GameData/Settings/XmlConvBase.h"

#include "Foundation/Serialize/CClassInfo.h"
#include "GameData/Settings/SettingFiles.h"
#include "GameData/Settings/SettingHost.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <map>
#include <mutex>

namespace FileSystem = Engine::FileSystem;

namespace {

/// The settings whose last save failed, with the file each was to be written to.
struct Unsaved {
    // Held during the file writes and the calls to the setting host as well. It is not recursive,
    // so those callbacks must not save or destroy a setting.
    std::mutex mutex;
    // The pointers own nothing; a setting removes itself when it is destroyed.
    std::map<const XmlConvBase*, std::string> settings;
};

Unsaved& GetUnsaved()
{
    static Unsaved unsaved;
    return unsaved;
}

}  // namespace

XmlConvBase::XmlConvBase() : m_classInfo(std::make_unique<CClassInfo>()) {}

XmlConvBase::~XmlConvBase()
{
    // Without this, the next save of another setting would write through a dangling pointer.
    Unsaved& unsaved = GetUnsaved();
    const std::lock_guard lock(unsaved.mutex);
    unsaved.settings.erase(this);
}

bool XmlConvBase::Load(const std::string& path)
{
    // Remembered even if the load fails, so a later Save without a path can create a file that was
    // missing.
    m_path = path;
    if (m_classInfo->LoadValue(path))
        return true;
    // A missing file is an ordinary case and stays out of the log.
    if (FileSystem::FileExists(path))
        SettingFiles::LogRefused(path);
    return false;
}

bool XmlConvBase::LoadText(const std::string& xml)
{
    // Passing the address selects the overload that reads text; the string itself would be taken
    // for a path. The remembered path stays as it is.
    return m_classInfo->LoadValue(&xml);
}

bool XmlConvBase::Save(const std::string& path)
{
    // A path given here serves this save only and does not replace the remembered one.
    const std::string target = path.empty() ? m_path : path;
    if (target.empty())
        return false;
    Unsaved& unsaved = GetUnsaved();
    const std::lock_guard lock(unsaved.mutex);
    // Taken before the retries empty the list, since the host is to hear of a recovery only if
    // something had failed.
    const bool hadUnsaved = !unsaved.settings.empty();
    // A change that a full disk refused is written with the next one, whichever setting that is.
    std::erase_if(unsaved.settings,
                  [this](const auto& entry) { return entry.first != this && entry.first->Write(entry.second); });

    std::error_code reason;
    const bool saved = Write(target, &reason);
    if (saved) {
        unsaved.settings.erase(this);
    } else {
        LogWarning("Cannot save %s: %s", target.c_str(), reason.message().c_str());
        // One entry per setting: a new failure replaces the target of an earlier one.
        unsaved.settings[this] = target;
        SettingHost::GetInstance()->OnSettingNotSaved(target, reason);
    }
    // If A failed earlier and B is saved now, A is retried first; once both are written the list
    // is empty and the host is told. If A fails again, it is not.
    if (hadUnsaved && unsaved.settings.empty())
        SettingHost::GetInstance()->OnSettingsSavedAgain();
    return saved;
}

bool XmlConvBase::Write(const std::string& target, std::error_code* failure) const
{
    // By way of memory, so that a private file has its access rights from its first byte on.
    std::string xml;
    // The text is complete only after EndSaveValue, so the file is written last.
    m_classInfo->BeginSaveValue(&xml);
    m_classInfo->SaveNextInstance(*m_classInfo);
    m_classInfo->EndSaveValue(&xml);
    return FileSystem::WriteFile(target, xml, m_private ? FileSystem::Access::OwnerOnly : FileSystem::Access::Everyone,
                                 failure);
}

bool XmlConvBase::LoadBin(const std::string& path)
{
    m_path = path;
    return CClassInfo::LoadBin(path, *m_classInfo);
}

bool XmlConvBase::SaveBin(const std::string& path)
{
    // Unlike Save, a failure here is only returned: it is not listed for a retry and the host is
    // not told.
    const std::string& target = path.empty() ? m_path : path;
    return !target.empty() && CClassInfo::SaveBin(target, *m_classInfo);
}

bool XmlConvBase::LoadBinMem(const std::string& data)
{
    // With no path remembered, a later save without one returns false instead of overwriting the
    // file loaded before.
    m_path.clear();
    return CClassInfo::LoadBinFromMem(data, *m_classInfo);
}

bool XmlConvBase::SaveBinMem(std::string& out)
{
    return CClassInfo::SaveBinToMem(out, *m_classInfo);
}

void XmlConvBase::DescribeClass(const char* name, const char* title, int version)
{
    m_classInfo->Describe(name, version, title);
}

void XmlConvBase::Global(const char* kind, const char* name, const char* comment)
{
    m_classInfo->AddInclude(kind, name, comment);
}

void XmlConvBase::Group(const char* name, const char* comment)
{
    m_classInfo->AddGroup(name, comment);
}

template <class T>
void XmlConvBase::Member(const char* name, T& value, const char* declared, const char* comment)
{
    // The description refers to the member itself, so the member must live as long as the
    // description does.
    m_classInfo->AddMember(name, value, declared, comment);
}

// The template's body is visible only here, so each member type needs its own line; a setting that
// binds another type would not link.
template void XmlConvBase::Member(const char*, int&, const char*, const char*);
template void XmlConvBase::Member(const char*, bool&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::string&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<int>&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<bool>&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<std::string>&, const char*, const char*);
