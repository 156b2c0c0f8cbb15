// Filling a window from a layout: <Root>, one window element, and one control for each child of that.
#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Device.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/UIWndProperty.h"

#include <optional>

namespace {

// Compared with lowered text, so this stays in lower case.
constexpr std::string_view kDeclarationStart = "<?xml";
constexpr char kDeclaration[] = R"(<?xml version="1.0" encoding="GB2312" standalone="yes" ?>)";
constexpr int kReportedSizeWhenEmpty = 100;

// Gives null both for a document without a <Root> and for an empty <Root>. Further elements beside
// the first one under <Root> are not looked at.
const TiXmlElement* FindWindowElement(const TiXmlDocument& document)
{
    const TiXmlElement* root = document.FirstChildElement("Root");
    return root ? root->FirstChildElement() : nullptr;
}

/// Nothing for an element without a type, and a null record for a type that layouts do not know.
std::optional<UIWndPropertyPtr> LoadRecord(const TiXmlElement& element)
{
    // Stands for a missing attribute, so a layout that writes UIType="-1" is treated as having no
    // type.
    constexpr int kNoType = -1;
    int type = kNoType;
    element.QueryIntAttribute("UIType", &type);
    if (type == kNoType)
        return std::nullopt;
    // The two failures stay apart: a type that gives no record comes back as an optional holding
    // null, which the callers skip over, while an empty optional makes them fail the whole layout.
    UIWndPropertyPtr record = RDGetUIManager()->CreateUIProperty(static_cast<ENUM_UITYPE>(type));
    if (record)
        record->Load(element);
    return record;
}

/// Stops with false at an element without a type.
bool BuildControls(const TiXmlElement* windowElement, RDWndBaseCL* window)
{
    for (const TiXmlElement* element : XmlChildren(windowElement)) {
        const auto record = LoadRecord(*element);
        // Controls created for earlier elements are not undone here; each LoadLayOut variant turns
        // the false into an exception.
        if (!record)
            return false;
        // A null record is never dereferenced: the element is skipped and the loop goes on with
        // its siblings. Only a control that was really created takes values from its record.
        if (RDWnd2DBaseCL* control = *record ? RDGetUIManager()->CreateGUIWnd(**record, window) : nullptr)
            control->UpdataByProperty(**record);
    }
    return true;
}

bool ReadLayoutFile(TiXmlDocument& document, const std::string& path)
{
    return ParseXml(document, FileBase::GetInstance()->GetStringFromFile(path));
}

}  // namespace

// Builds the children only. Unlike RDWnd2DBaseCL::BuildLayout, it does not read the window
// element's own record, so this window's image and position stay as they were. Failure is thrown;
// the return value is true whenever there is one.
bool RDWndBaseCL::LoadLayOut(const std::string& path)
{
    TiXmlDocument document;
    if (!ReadLayoutFile(document, path))
        throw std::logic_error("RDWndBaseCL::LoadLayOut LoadFile Error!");
    if (!BuildControls(FindWindowElement(document), this))
        throw std::logic_error("RDWndBaseCL::LoadLayOut UIType Attribute Error!");
    return true;
}

bool RDWnd2DBaseCL::BuildLayout(const TiXmlDocument& document)
{
    const TiXmlElement* windowElement = FindWindowElement(document);
    // A layout without a window element counts as loaded and changes nothing on this window.
    if (!windowElement)
        return true;
    const auto record = LoadRecord(*windowElement);
    if (!record)
        return false;
    // With a null record the window keeps its own image and position, but its controls are still
    // built.
    if (const UIWndPropertyPtr& window = *record) {
        SetImageID(window->ImageID);
        SetPosM(window->PosX, window->PosY);
    }
    return BuildControls(windowElement, this);
}

// Tries the updated copy, then the shipped one, and loads the first that exists. For the name
// "Bag" both candidates end in "Bag.lay". An updated file that exists but cannot be read throws
// from LoadLayOut, without falling back to the shipped one.
bool RDWnd2DBaseCL::LoadLayout(const std::string& name)
{
    const std::string updated = GameGUIDataBridge::GetInstance()->GetGUILayPath() + name + ".lay";
    const std::string shipped = FileBase::GetInstance()->GetCurWorkPath() + "res/GUILayout/" + name + ".lay";
    for (const std::string& path : {updated, shipped}) {
        if (RDIsFileExist(path))
            return LoadLayOut(path);
    }
    GameGUIDataBridge& game = *GameGUIDataBridge::GetInstance();
    Engine::ShowMessageBox(Format(game.GetWording("%s 文件不存在，请确保更新到最新版本或者尝试资源修复"), shipped),
                           game.GetWording("Warnning"));
    throw LayoutError("missing layout " + shipped);
}

bool RDWnd2DBaseCL::LoadLayOut(const std::string& path)
{
    TiXmlDocument document;
    if (!ReadLayoutFile(document, path))
        throw LayoutError("unreadable layout " + path);
    if (!BuildLayout(document))
        throw LayoutError("element without UIType in " + path);
    // Reported after the build, so the bridge gets the window with its controls created, and never
    // for a layout that failed.
    GameGUIDataBridge::GetInstance()->OnLoadLayOut(path, this);
    return true;
}

bool RDWnd2DBaseCL::LoadLayOutString(const std::string& text)
{
    if (text.empty())
        throw std::logic_error("RDWnd2DBaseCL::LoadLayOutString LoadFile Error!");
    // substr stops at the end of a shorter text, so a text of under five characters is simply
    // undeclared. "<?XML" counts as declared; a text with a blank before its declaration does not,
    // and gets a second one in front.
    const bool declared = StringHelper::StrToLower(text.substr(0, kDeclarationStart.size())) == kDeclarationStart;
    TiXmlDocument document;
    if (!ParseXml(document, declared ? text : kDeclaration + text))
        throw std::logic_error("RDWnd2DBaseCL::LoadLayOutString Parse Error!");
    if (!BuildLayout(document))
        throw std::logic_error("RDWnd2DBaseCL::LoadLayOutString UIType Attribute Error!");
    // There is no file path here, so the window's own id takes its place.
    GameGUIDataBridge::GetInstance()->OnLoadLayOut(m_strID, this);
    return true;
}

void RDWnd2DBaseCL::DescribeWindow(UIWndProperty& record) const
{
    record.PosX = m_nPosX;
    record.PosY = m_nPosY;
    record.SizeX = m_nWidth;
    record.SizeY = m_nHeight;
    record.ImageID = m_nImageID;
    record.UIID = m_strID;
    // Only the first hint is reported; without one, UIHint keeps what the record already held.
    if (!m_vHint.empty())
        record.UIHint = m_vHint.front();
}

UIWndPropertyPtr RDWnd2DBaseCL::GetUIWndProperty()
{
    auto record = std::make_shared<UIWndProperty>();
    DescribeWindow(*record);
    record->UIType = ENUM_UITYPE::Wnd;
    // Replaces the sizes that DescribeWindow has just written, so it must come after that call.
    // Only zero is replaced, each side by itself: a window of 0 by 40 is reported as 100 by 40.
    record->SizeX = m_nWidth != 0 ? m_nWidth : kReportedSizeWhenEmpty;
    record->SizeY = m_nHeight != 0 ? m_nHeight : kReportedSizeWhenEmpty;
    return record;
}

void RDWnd2DBaseCL::UpdataByProperty(const UIWndProperty& record)
{
    // Image number 0 holds back the position too: a record with PosX 50 and ImageID 0 does not
    // move the control. The hint is set in either case.
    if (record.ImageID != 0) {
        SetPosM(record.PosX, record.PosY);
        SetImageID(record.ImageID);
    }
    SetHint(record.UIHint);
}
