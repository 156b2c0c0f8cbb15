/*
 * Reads layout records from XML elements and writes them back. Every Load here takes the shared
 * attributes through LoadPlacement, directly or by way of LoadCommon, then adds those of its own
 * kind. Constructors set the type, sizes and flags that stand when attributes are missing, so a
 * record loaded a second time keeps its earlier numbers instead of returning to the defaults. Save
 * writes into an element that the caller supplies; apart from the scroll bar's, the versions here
 * write neither position nor size.
 */
#include "QVGUI/Core/UIWndProperty.h"

#include "Foundation/Drawing/RDTypes.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"

#include <typeinfo>

namespace {

constexpr int kDefaultWidth = 60;
constexpr int kDefaultHeight = 20;
constexpr uint32_t kDefaultTrackImage = 1900100120;

/// A missing attribute, or one that does not begin with a number, leaves the field as it is.
template <class Field>
void ReadNumber(const TiXmlElement& element, const char* name, Field& field)
{
    const char* text = element.Attribute(name);
    if (!text)
        return;
    char* end = nullptr;
    // Trailing characters are ignored, so "12px" gives 12. The value passes through 32 bits on its
    // way to the field: "3000000000" becomes -1294967296 in an int, but is 3000000000 again in a
    // uint32_t.
    const long long value = std::strtoll(text, &end, 10);
    if (end != text)
        field = static_cast<Field>(static_cast<int32_t>(value));
}

/// "red|green|blue|alpha"; any other number of pieces leaves the colour as it is.
void ReadColor(const TiXmlElement& element, uint32_t& color)
{
    const char* text = element.Attribute("RGBA");
    if (!text) {
        // Unlike in ReadNumber, a missing attribute does overwrite the field: an Image record
        // starts with 0xFFFFFFFF but leaves Load with 0xFFC2B6A0 if the element has no RGBA.
        color = kLayoutTextColor;
        return;
    }
    std::vector<std::string> pieces;
    CPP_AUX::SplitStringBy(text, pieces, '|');
    // Called only once the count is known to be four, since it indexes the pieces directly. Each
    // number is cut to 8 bits, so 256 becomes 0.
    const auto channel = [&](size_t index) { return static_cast<uint8_t>(StringHelper::stringToInt(pieces[index])); };
    if (pieces.size() == 4)
        color = RDColor::FromRgba(channel(0), channel(1), channel(2), channel(3));
}

void WriteColor(TiXmlElement& element, RDColor color)
{
    // The order that ReadColor expects: 0xFFC2B6A0 is written as 194|182|160|255.
    element.SetAttribute("RGBA", Format("%d|%d|%d|%d", color.Red(), color.Green(), color.Blue(), color.Alpha()));
}

}  // namespace

bool UIWndProperty::Equal(const UIWndProperty& other) const
{
    // The exact type is compared first, because == here sees the base fields only and would match
    // a derived record that shares them.
    return typeid(other) == typeid(*this) && *this == other;
}

UIWndPropertyPtr UIWndProperty::Copy() const
{
    return std::make_shared<UIWndProperty>(*this);
}

/// The attributes that every record reads.
void UIWndProperty::LoadPlacement(const TiXmlElement& element)
{
    // Assigned whether or not the attribute exists, as are UIID and UIHint below.
    ImageID = CPP_AUX::StrToAll<uint32_t>(XmlAttribute(&element, "ImageID"));
    ReadNumber(element, "PosX", PosX);
    ReadNumber(element, "PosY", PosY);
    // A number in the element replaces the type set by the constructor, which is how a scroll bar
    // record can become ScrollBarV.
    ReadNumber(element, "UIType", UIType);
    ReadNumber(element, "AlignType", AlignType);
    UIID = XmlAttribute(&element, "UIID");
    UIHint = XmlAttribute(&element, "UIHint");
}

void UIWndProperty::LoadCommon(const TiXmlElement& element)
{
    LoadPlacement(element);
    ReadNumber(element, "SizeX", SizeX);
    ReadNumber(element, "SizeY", SizeY);
}

void UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    InitScrpt = XmlAttribute(&element, "InitScrpt");
}

void Image_UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    Title = XmlAttribute(&element, "Title");
    ReadColor(element, RGBA);
}

void Image_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Title", Title);
    WriteColor(element, RGBA);
}

Button_UIWndProperty::Button_UIWndProperty()
{
    UIType = ENUM_UITYPE::Button;
}

void Button_UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    Title = XmlAttribute(&element, "Title");
    OnLButtonClick = XmlAttribute(&element, "OnLButtonClick");
    ReadColor(element, RGBA);
}

void Button_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Title", Title);
    WriteColor(element, RGBA);
    element.SetAttribute("OnLButtonClick", OnLButtonClick);
}

CheckBox_UIWndProperty::CheckBox_UIWndProperty()
{
    UIType = ENUM_UITYPE::CheckBox;
    m_aExtParam[kAutoChange] = 1;
}

void CheckBox_UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    Title = XmlAttribute(&element, "Title");
}

void CheckBox_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Title", Title);
}

Edit_UIWndProperty::Edit_UIWndProperty()
{
    UIType = ENUM_UITYPE::Edit;
}

void Edit_UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    Title = XmlAttribute(&element, "Title");
    ReadColor(element, RGBA);
}

void Edit_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Title", Title);
    WriteColor(element, RGBA);
}

ComboBox_UIWndProperty::ComboBox_UIWndProperty()
{
    UIType = ENUM_UITYPE::ComboBox;
    SizeX = kDefaultWidth;
    SizeY = kDefaultHeight;
}

void ComboBox_UIWndProperty::Load(const TiXmlElement& element)
{
    // The other Load overrides in this file bypass the base version; this one calls it, so
    // InitScrpt is read too.
    UIWndProperty::Load(element);
    ReadNumber(element, "Length", Length);
    const char* buttonType = element.Attribute("ButtonType");
    // An absent ButtonType returns to the default, whereas an absent Length keeps its present
    // value.
    ButtonType = buttonType ? buttonType : kDefaultButtonType;
}

void ComboBox_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Length", Length);
    element.SetAttribute("ButtonType", ButtonType);
}

Static_UIWndProperty::Static_UIWndProperty()
{
    UIType = ENUM_UITYPE::Static;
    SizeX = kDefaultWidth;
    SizeY = kDefaultHeight;
}

ScrollBar_UIWndProperty::ScrollBar_UIWndProperty()
{
    UIType = ENUM_UITYPE::ScrollBarH;
    ImageID = kDefaultTrackImage;
    SizeX = kDefaultWidth;
    SizeY = kDefaultHeight;
}

void ScrollBar_UIWndProperty::Load(const TiXmlElement& element)
{
    // LoadCommon is not used, so the attributes SizeX and SizeY have no effect: SizeX comes from
    // "Length" below, and SizeY keeps the 20 from the constructor.
    LoadPlacement(element);
    ReadNumber(element, "ImageUp", ImageUp);
    ReadNumber(element, "ImageDown", ImageDown);
    ReadNumber(element, "ImageThumb", ImageThumb);
    ReadNumber(element, "PosInWndX", PosInWndX);
    ReadNumber(element, "PosInWndY", PosInWndY);
    ReadNumber(element, "Length", SizeX);
}

void ScrollBar_UIWndProperty::Save(TiXmlElement& element) const
{
    // 64 bits hold both negative positions and the full range of unsigned image ids, so no value
    // changes sign when printed.
    const std::pair<const char*, int64_t> numbers[] = {
        {"UIType", static_cast<int>(UIType)},
        {"ImageID", ImageID},
        {"ImageUp", ImageUp},
        {"ImageDown", ImageDown},
        {"ImageThumb", ImageThumb},
        {"PosX", PosX},
        {"PosY", PosY},
        {"PosInWndX", PosInWndX},
        {"PosInWndY", PosInWndY},
        {"Length", SizeX},
    };
    for (const auto& [name, value] : numbers)
        element.SetAttribute(name, std::to_string(value));
    element.SetAttribute("UIID", UIID);
    element.SetAttribute("AlignType", AlignType);
    element.SetAttribute("UIHint", UIHint);
}

RichEdit_UIWndProperty::RichEdit_UIWndProperty()
{
    UIType = ENUM_UITYPE::RichEdit;
    m_aExtParam[kReadOnly] = 1;
}

void RichEdit_UIWndProperty::Load(const TiXmlElement& element)
{
    LoadCommon(element);
    Title = XmlAttribute(&element, "Title");
}

void RichEdit_UIWndProperty::Save(TiXmlElement& element) const
{
    element.SetAttribute("Title", Title);
}

Wnd_UIWndProperty::Wnd_UIWndProperty()
{
    UIType = ENUM_UITYPE::Wnd;
    // Slots 3, 5 and 6 start at 1; the rest, such as kEscClose, stay 0.
    for (const Slot slot : {kVisible, kCanRevMsg, kEnabled})
        m_aExtParam[slot] = 1;
}
