// Builds windows from a form: an XML text of controls, their attributes and handlers, and Lua chunks that run first.
// One builder serves one form: SetParam, ParseFile or ParseString, RunScript, CreateAllCtrls. The windows outlive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

class GUICtrl;
class RDWndBaseCL;
class TiXmlElement;

class GUICtrlFactory {
public:
    /// Empties the Lua table `FormParam`.
    GUICtrlFactory();
    ~GUICtrlFactory();

    /// Fills `FormParam` from pieces separated by '#', by number and, for "key=value", by key too.
    void SetParam(const std::string& text);
    /// The form of the layout archive that is named as the path's last part.
    bool ParseFile(const std::string& path);
    bool ParseString(const std::string& text);
    /// The "script_entry" chunks, of which one that answers false refuses the form, and then the "script" chunks.
    void RunScript();
    /// True when the last top-level control has a window. A `parent` stands in for those that the form names.
    bool CreateAllCtrls(RDWndBaseCL* parent = nullptr);

    /// The texts of the elements that are not controls, joined.
    const std::string& GetUnknowText() const { return m_strUnknowText; }
    bool IsValid() const { return m_bValid; }
    bool IsLegal() const { return m_bLegal; }

private:
    bool DoParse(const std::string& text);
    void DoParseChild(const std::string& parentPath, const TiXmlElement& element);
    void ParseControl(const std::string& parentPath, const TiXmlElement& element);
    void DoMakeGroup();

    std::string m_strFile;
    std::string m_strParam;
    std::string m_strUnknowText;
    std::vector<std::unique_ptr<GUICtrl>> m_lstCtrls;
    std::vector<std::string> m_lstScriptEntry;
    std::vector<std::string> m_lstScript;
    bool m_bValid = false;
    bool m_bLegal = true;
};
