// The self-description of a settings object, from which it is saved and loaded as XML (by member name) or as bytes
// (in member order). Each field is declared once:
//
//     info.Describe("GameAudioSetting", 1);
//     info.AddGroup("Volume");
//     info.AddMember("m_nBGMVol", m_nBGMVol, "100", "music volume");
//
// It holds the addresses of the object's fields, so it cannot be copied along with the object.
#pragma once

#include "Foundation/Serialize/DataMemberVar.h"

#include <memory>

class TiXmlDocument;
class TiXmlElement;
class XSerialize;

struct DataMemberGroup {
    std::string m_name;
    std::string m_desc;
};

/// One include line of a generated header.
struct GlobalDefInc {
    std::string m_kind;  // "include", "includestd", "includelib", "using" or "raw"
    std::string m_name;
    std::string m_comment;
};

/// Operations that take `const std::string& path` work on a file, those that take `std::string* text` in memory.
/// An index counts the document's `class` elements from 1.
class CClassInfo {
public:
    CClassInfo();
    CClassInfo(CClassInfo&&) noexcept;
    CClassInfo& operator=(CClassInfo&&) noexcept;
    ~CClassInfo();

    // Describing

    /// Starts afresh; the class file is the class name with ".h".
    void Describe(const std::string& className, int version, std::string title = "");
    void AddInclude(std::string kind, std::string name, std::string comment = "");
    void AddGroup(std::string name, std::string desc = "");
    /// Adds an int, string, bool or float, or a vector of one of them, to the latest group.
    template <class T>
    DataMemberVar& AddMember(std::string name, T& field, std::string defaultText = "", std::string comment = "")
    {
        return AddField(std::move(name), &field, std::move(defaultText), std::move(comment));
    }
    /// The index that a member added now carries. With it, enum and comb members are pushed onto m_members.
    int NextGroupIndex() const;

    /// -1 for an unknown or empty name.
    int GetMemberIdxByName(const std::string& name) const;
    const DataMemberVar* GetMemberByVarName(const std::string& name) const;
    static std::string ParseInclude(const GlobalDefInc& include);

    // Values as XML

    static bool SaveXML(const std::string& path, const CClassInfo& info, bool emptyValues, bool withInstance);
    /// False, with no member changed, for another version or class. Members that the file lacks keep their values.
    bool LoadValue(const std::string& path, int index = 1);
    bool LoadValue(const std::string* text, int index = 1);
    /// Updates the values in an existing document and leaves the rest of it alone.
    bool SaveValue(const std::string& path, int index = 1) const;
    bool SaveValue(std::string* text, int index = 1) const;

    void AddInstanceToXml(TiXmlElement* root, bool emptyValues) const;
    bool SaveInstanceToXmlByMembName(TiXmlElement* root, int index) const;
    bool LoadInstanceFromXmlByMembName(const TiXmlElement* root, int index);
    /// Here the n-th `data` element belongs to the n-th member, whatever its name.
    bool SaveInstanceToXmlByMembIdx(TiXmlElement* root, int index) const;
    bool LoadInstanceFromXmlByMembIdx(const TiXmlElement* root, int index);

    // Values as bytes

    static bool SaveBin(const std::string& path, const CClassInfo& info);
    static bool SaveBinToMem(std::string& data, const CClassInfo& info);
    /// Data that ends early still loads as true.
    static bool LoadBin(const std::string& path, CClassInfo& info);
    static bool LoadBinFromMem(const std::string& data, CClassInfo& info);
    /// False as soon as a member has no address.
    static bool SaveToXSerialize(const CClassInfo& info, XSerialize& serialize);
    static bool LoadFromXSerialize(CClassInfo& info, XSerialize& serialize);

    // Several objects in one document

    bool BeginSaveValue(const std::string& path);
    bool BeginSaveValue(std::string* text);
    bool SaveNextInstance(const CClassInfo& other);
    /// Prints the document into the text or, given null, saves it to its file.
    bool EndSaveValue(std::string* text);
    bool BeginLoadValue(const std::string& path);
    bool BeginLoadValue(const std::string* text);
    bool LoadNextInstance(CClassInfo& other);
    void EndLoadValue();

    // Descriptions as XML

    static bool LoadXML(const std::string& path, CClassInfo& info, int index);
    static bool LoadXML(const std::string* text, CClassInfo& info, int index);
    static bool LoadXML(const std::string& path, std::vector<CClassInfo>& infos);
    static bool LoadXML(const std::string* text, std::vector<CClassInfo>& infos);
    static bool SaveXML(const std::string& path, const std::vector<CClassInfo>& infos, bool emptyValues);
    static bool SaveXML(std::string* text, const std::vector<CClassInfo>& infos, bool emptyValues);
    static int GetClassCount(const std::string& path);
    static int GetClassCount(const std::string* text);
    /// Rewrites a document in the normal layout.
    static bool FormatXML(const std::string& path);
    static bool FormatXML(std::string* text);

    static inline bool s_CheckVersionWhenLoad = true;

    int m_version = 0;
    std::string m_title;  // never written
    std::string m_classFile;
    std::string m_className;
    std::string m_eref;  // the file of enum descriptions
    std::string m_desc;
    std::vector<GlobalDefInc> m_includes;
    std::vector<DataMemberGroup> m_groups;
    std::vector<DataMemberVar> m_members;
    bool m_hasUnknownVector = false;

private:
    enum class Match { ByName, ByPosition };

    DataMemberVar& AddField(std::string name, DataMemberVar::Address address, std::string defaultText,
                            std::string comment);

    TiXmlElement* AddHeadToXml(TiXmlDocument& document) const;
    const DataMemberVar* MemberOf(const TiXmlElement* data, size_t position, Match match) const;
    bool SaveInstance(TiXmlElement* root, int index, Match match) const;
    bool LoadInstance(const TiXmlElement* root, int index, Match match);
    bool DoLoadXML(const TiXmlDocument& document, int index);
    void ReadGroup(const TiXmlElement* group);

    std::unique_ptr<TiXmlDocument> m_document;  // between a Begin and its End
    std::string m_documentPath;
    int m_instanceCounter = 1;
};
