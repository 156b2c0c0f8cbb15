#include "GameData/Settings/XmlConvBase.h"

#include "Foundation/Serialize/CClassInfo.h"
#include "GameData/Settings/SettingFiles.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

namespace FileSystem = Engine::FileSystem;

XmlConvBase::XmlConvBase() : m_classInfo(std::make_unique<CClassInfo>()) {}

XmlConvBase::~XmlConvBase() = default;

bool XmlConvBase::Load(const std::string& path)
{
    m_path = path;
    if (m_classInfo->LoadValue(path))
        return true;
    if (FileSystem::FileExists(path))
        SettingFiles::LogRefused(path);
    return false;
}

bool XmlConvBase::LoadText(const std::string& xml)
{
    return m_classInfo->LoadValue(&xml);
}

bool XmlConvBase::Save(const std::string& path)
{
    const std::string& target = path.empty() ? m_path : path;
    if (target.empty())
        return false;
    // By way of memory, so that a private file has its access rights from its first byte on.
    std::string xml;
    m_classInfo->BeginSaveValue(&xml);
    m_classInfo->SaveNextInstance(*m_classInfo);
    m_classInfo->EndSaveValue(&xml);
    if (FileSystem::WriteFile(target, xml, m_private ? FileSystem::Access::OwnerOnly : FileSystem::Access::Everyone))
        return true;
    LogWarning("Cannot save %s", target.c_str());
    return false;
}

bool XmlConvBase::LoadBin(const std::string& path)
{
    m_path = path;
    return CClassInfo::LoadBin(path, *m_classInfo);
}

bool XmlConvBase::SaveBin(const std::string& path)
{
    const std::string& target = path.empty() ? m_path : path;
    return !target.empty() && CClassInfo::SaveBin(target, *m_classInfo);
}

bool XmlConvBase::LoadBinMem(const std::string& data)
{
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
    m_classInfo->AddMember(name, value, declared, comment);
}

template void XmlConvBase::Member(const char*, int&, const char*, const char*);
template void XmlConvBase::Member(const char*, bool&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::string&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<int>&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<bool>&, const char*, const char*);
template void XmlConvBase::Member(const char*, std::vector<std::string>&, const char*, const char*);
