// Whole settings documents, in files and in texts.
#include "Foundation/Serialize/CClassInfo.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Serialize/Xml.h"

namespace {

bool Parse(TiXmlDocument& document, const std::string* text)
{
    return text && ParseXml(document, *text);
}

bool Print(const TiXmlDocument& document, std::string* text)
{
    if (text)
        *text = PrintXml(document);
    return text != nullptr;
}

/// Runs the text form of an operation on a file's content.
auto WithFileText(const std::string& path, auto operation)
{
    std::string text = ReadDiskFile(path).value_or("");
    return operation(&text);
}

}  // namespace

bool CClassInfo::SaveXML(const std::string& path, const CClassInfo& info, bool emptyValues, bool withInstance)
{
    TiXmlDocument document;
    TiXmlElement* root = info.AddHeadToXml(document);
    if (withInstance)
        info.AddInstanceToXml(root, emptyValues);
    return SaveXmlFile(document, path);
}

bool CClassInfo::LoadValue(const std::string& path, int index)
{
    return WithFileText(path, [&](std::string* text) { return LoadValue(text, index); });
}

bool CClassInfo::LoadValue(const std::string* text, int index)
{
    TiXmlDocument document;
    return Parse(document, text) && LoadInstanceFromXmlByMembName(document.RootElement(), index);
}

bool CClassInfo::SaveValue(const std::string& path, int index) const
{
    return WithFileText(path, [&](std::string* text) { return SaveValue(text, index) && WriteDiskFile(path, *text); });
}

bool CClassInfo::SaveValue(std::string* text, int index) const
{
    TiXmlDocument document;
    return Parse(document, text) && SaveInstanceToXmlByMembName(document.RootElement(), index) && Print(document, text);
}

bool CClassInfo::BeginSaveValue(const std::string& path)
{
    return SaveXML(path, *this, false, false) && BeginLoadValue(path);
}

bool CClassInfo::BeginSaveValue(std::string* text)
{
    TiXmlDocument head;
    AddHeadToXml(head);
    return Print(head, text) && BeginLoadValue(text);
}

bool CClassInfo::SaveNextInstance(const CClassInfo& other)
{
    if (!m_document)
        return false;
    if (!other.SaveInstanceToXmlByMembName(m_document->RootElement(), m_instanceCounter++))
        other.AddInstanceToXml(m_document->RootElement(), false);
    return true;
}

bool CClassInfo::EndSaveValue(std::string* text)
{
    const bool saved = m_document && (Print(*m_document, text) || SaveXmlFile(*m_document, m_documentPath));
    EndLoadValue();
    return saved;
}

bool CClassInfo::BeginLoadValue(const std::string& path)
{
    const bool loaded = WithFileText(path, [&](std::string* text) { return BeginLoadValue(text); });
    m_documentPath = path;
    return loaded;
}

bool CClassInfo::BeginLoadValue(const std::string* text)
{
    EndLoadValue();
    auto document = std::make_unique<TiXmlDocument>();
    if (Parse(*document, text))
        m_document = std::move(document);
    return m_document != nullptr;
}

bool CClassInfo::LoadNextInstance(CClassInfo& other)
{
    return m_document && other.LoadInstanceFromXmlByMembName(m_document->RootElement(), m_instanceCounter++);
}

void CClassInfo::EndLoadValue()
{
    m_document.reset();
    m_documentPath.clear();
    m_instanceCounter = 1;
}

bool CClassInfo::LoadXML(const std::string& path, CClassInfo& info, int index)
{
    return WithFileText(path, [&](std::string* text) { return LoadXML(text, info, index); });
}

bool CClassInfo::LoadXML(const std::string* text, CClassInfo& info, int index)
{
    TiXmlDocument document;
    return Parse(document, text) && info.DoLoadXML(document, index);
}

bool CClassInfo::LoadXML(const std::string& path, std::vector<CClassInfo>& infos)
{
    return WithFileText(path, [&](std::string* text) { return LoadXML(text, infos); });
}

bool CClassInfo::LoadXML(const std::string* text, std::vector<CClassInfo>& infos)
{
    TiXmlDocument document;
    if (!Parse(document, text))
        return false;
    infos.resize(XmlChildren(document.RootElement(), "class").size());
    int index = 1;
    for (CClassInfo& info : infos)
        info.DoLoadXML(document, index++);
    return true;
}

bool CClassInfo::SaveXML(const std::string& path, const std::vector<CClassInfo>& infos, bool emptyValues)
{
    std::string text;
    return SaveXML(&text, infos, emptyValues) && WriteDiskFile(path, text);
}

bool CClassInfo::SaveXML(std::string* text, const std::vector<CClassInfo>& infos, bool emptyValues)
{
    if (infos.empty())
        return false;
    TiXmlDocument document;
    TiXmlElement* root = infos.front().AddHeadToXml(document);
    for (const CClassInfo& info : infos)
        info.AddInstanceToXml(root, emptyValues);
    return Print(document, text);
}

int CClassInfo::GetClassCount(const std::string& path)
{
    return WithFileText(path, [](std::string* text) { return GetClassCount(text); });
}

int CClassInfo::GetClassCount(const std::string* text)
{
    TiXmlDocument document;
    return Parse(document, text) ? static_cast<int>(XmlChildren(document.RootElement(), "class").size()) : 0;
}

bool CClassInfo::FormatXML(const std::string& path)
{
    return WithFileText(path, [&](std::string* text) { return FormatXML(text) && WriteDiskFile(path, *text); });
}

bool CClassInfo::FormatXML(std::string* text)
{
    TiXmlDocument document;
    return Parse(document, text) && Print(document, text);
}
