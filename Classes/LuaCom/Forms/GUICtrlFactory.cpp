#include "Classes/LuaCom/Forms/GUICtrlFactory.h"

#include "Classes/LuaCom/Forms/GUICtrl.h"
#include "Classes/LuaCom/GUILayoutManager.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/ZRc4.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/RDGUIEventDefine.h"

#include <source_location>

namespace {

constexpr char kParamTable[] = "FormParam";
constexpr char kEntryResult[] = "FormEntryValue";

/// Notes where an exception passed, and lets it go on to whoever gives the form up.
auto Traced(const char* operation, const auto& work, std::source_location where = std::source_location::current())
{
    try {
        return work();
    } catch (...) {
        RDLog("File:%s  Line:%d  Function:%s\r\n", where.file_name(), where.line(), operation);
        throw;
    }
}

/// A backslash makes the '#' after it an ordinary character; before anything else it ends the piece too.
std::vector<std::string> SplitParam(std::string_view text)
{
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\\#")
            pieces.back() += text[++i];
        else if (text[i] == '#' || text[i] == '\\')
            pieces.emplace_back();
        else
            pieces.back() += text[i];
    }
    return pieces;
}

/// Keeps Lua's line numbers in step with the form's.
std::string BlankLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "\r\n";
    return lines;
}

}  // namespace

GUICtrlFactory::GUICtrlFactory()
{
    RDGUIEventDefine::InitEvent();
    LuaAux::SetValue(kParamTable, CLuaValue::EmptyTable());
}

GUICtrlFactory::~GUICtrlFactory() = default;

void GUICtrlFactory::SetParam(const std::string& text)
{
    m_strParam = text;
    if (text.empty())
        return;
    CLuaValue table = CLuaValue::EmptyTable();
    for (const std::string& piece : SplitParam(text)) {
        table.Append(piece);
        const size_t equals = piece.find('=');
        std::string key = piece.substr(0, equals);
        std::erase(key, ' ');
        if (equals != std::string::npos && !key.empty())
            table[key] = piece.substr(equals + 1);
    }
    LuaAux::SetValue(kParamTable, table);
}

bool GUICtrlFactory::ParseFile(const std::string& path)
{
    m_strFile = path;
    const std::string name = path.substr(path.rfind('/') + 1);
    RDLog(" _ID = %s", name);
    const std::string text = GUILayoutManager::GetInstance()->getGUILayoutStringFromFile(name);
    return !text.empty() && ParseString(text);
}

bool GUICtrlFactory::ParseString(const std::string& text)
{
    m_bValid = Traced("ParseString", [&] { return DoParse(ZRc4::ParseDataDecode(text)); });
    return m_bValid;
}

bool GUICtrlFactory::DoParse(const std::string& text)
{
    TiXmlDocument document;
    if (!ParseXml(document, text) || std::string_view(document.RootElement()->Value()) != "form")
        return false;
    DoParseChild(XmlAttribute(document.RootElement(), "default_parent"), *document.RootElement());
    DoMakeGroup();
    return true;
}

void GUICtrlFactory::DoParseChild(const std::string& parentPath, const TiXmlElement& element)
{
    for (const TiXmlElement* child : XmlChildren(&element)) {
        const std::string_view name = child->Value();
        const char* text = child->GetText();
        if (name == "script_entry" && text) {
            m_lstScriptEntry.push_back(BlankLines(child->Row() - 1) + "local func = function()\r\n" + text +
                                       "\r\nend; " + kEntryResult + " = func()");
        } else if (name == "script" && text) {
            m_lstScript.push_back(BlankLines(child->Row()) + text);
        } else if (GUICtrl::GetTypeByString(name) != GUICtrl::kNone && !XmlAttribute(child, "id").empty()) {
            ParseControl(parentPath, *child);
        } else if (text) {
            m_strUnknowText += text;
        }
    }
}

void GUICtrlFactory::ParseControl(const std::string& parentPath, const TiXmlElement& element)
{
    std::string name = XmlAttribute(&element, "id");
    StringHelper::trim(name, " ");
    std::string ownParent = XmlAttribute(&element, "parent");
    std::erase(ownParent, ' ');

    auto control = std::make_unique<GUICtrl>(GUICtrl::GetTypeByString(element.Value()), name,
                                             element.Attribute("parent") ? ownParent : parentPath, m_strParam);
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (const std::string key = attribute->Name(); key != "id" && key != "parent")
            control->AddAttribute(key, attribute->Value());
    }
    const std::string path = control->GetWndPath();
    m_lstCtrls.push_back(std::move(control));
    DoParseChild(path, element);
}

void GUICtrlFactory::DoMakeGroup()
{
    std::map<std::string, GUICtrl*> byPath;
    for (const auto& control : m_lstCtrls)
        byPath.emplace(control->GetWndPath(), control.get());
    // A parent's path is shorter than its child's, so no control can become its own ancestor.
    for (auto& control : m_lstCtrls) {
        const auto parent = byPath.find(control->GetParentPath());
        if (!control->GetParentPath().empty() && parent != byPath.end())
            parent->second->AddChild(std::move(control));
    }
    std::erase(m_lstCtrls, nullptr);
}

void GUICtrlFactory::RunScript()
{
    if (!m_bValid)
        return;
    Traced("RunScript", [&] {
        CLuaEngine& engine = *CLuaEngine::GetInstance();
        for (const std::string& chunk : m_lstScriptEntry) {
            // Or a chunk that fails would leave the decision to an earlier form.
            LuaAux::SetValue(kEntryResult, {});
            engine.RunLuaString(chunk, m_strFile);
            if (!LuaAux::GetValue(kEntryResult, true)) {
                m_bLegal = false;
                return;
            }
        }
        for (const std::string& chunk : m_lstScript)
            engine.RunLuaString(chunk, m_strFile);
    });
}

bool GUICtrlFactory::CreateAllCtrls(RDWndBaseCL* parent)
{
    if (!m_bValid || !m_bLegal)
        return false;
    return Traced("CreateAllCtrls", [&] {
        const DispatchScope scope;  // scripts run meanwhile, and may delete what has just been made
        bool created = false;
        for (const auto& control : m_lstCtrls)
            created = control->CreateCtrls(parent) != nullptr;
        return created;
    });
}
