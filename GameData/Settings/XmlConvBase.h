#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <vector>

class CClassInfo;

/// Base of the setting classes: each describes its members once, and is read and written from that description.
class XmlConvBase {
public:
    virtual ~XmlConvBase();

    /// Remembers the path. A file that is refused changes no member and is named in the log.
    virtual bool Load(const std::string& path);
    /// An empty path stands for the remembered one. A failure leaves the earlier file whole and tells the setting host;
    /// every save, of any setting, first writes again those that failed.
    virtual bool Save(const std::string& path);
    virtual bool LoadBin(const std::string& path);
    virtual bool SaveBin(const std::string& path);
    /// Forgets the remembered path.
    virtual bool LoadBinMem(const std::string& data);
    virtual bool SaveBinMem(std::string& out);
    virtual void InitClassInfo() = 0;

    /// Reads an XML document that is held in memory.
    bool LoadText(const std::string& xml);

protected:
    XmlConvBase();
    /// Assigning a setting copies its members only: the description points into the object and stays with it.
    XmlConvBase& operator=(const XmlConvBase&) { return *this; }

    // The words of InitClassInfo. Members belong to the group that was begun last.
    void DescribeClass(const char* name, const char* title = "", int version = 1);
    void Global(const char* kind, const char* name, const char* comment = "");
    void Group(const char* name, const char* comment = "");
    /// For int, bool, std::string and vectors of them. `declared` only documents; nothing applies it.
    template <class T>
    void Member(const char* name, T& value, const char* declared = "", const char* comment = "");

    /// Makes the saved file readable by its owner only.
    void KeepPrivate() { m_private = true; }

private:
    bool Write(const std::string& target, std::error_code* failure = nullptr) const;

    std::unique_ptr<CClassInfo> m_classInfo;
    std::string m_path;
    bool m_private = false;
};
