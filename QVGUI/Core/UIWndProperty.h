/*
 * Defines the records that carry a control's settings between layouts and code. They are handled
 * through UIWndPropertyPtr, so comparing, copying, loading and saving are virtual functions of
 * UIWndProperty. The template UIWndPropertyOf sits between that base and each concrete record and
 * supplies typed versions of Equal and Copy. A constructor fills in defaults first, then Load
 * replaces what the element provides.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// Layout records: what one element of a layout says about a control, and what a control reports about itself.
// The fields without a prefix are the attributes of that name. Texts are GBK, colours ARGB.

class TiXmlElement;

/// The attribute "UIType". A layout may hold any other number, which builds nothing.
enum class ENUM_UITYPE : int32_t {
    // Counting runs on from 1, so Button is 2 and Wnd is 14. Layouts store these numbers, and an
    // enumerator inserted in the middle would change the meaning of those after it.
    Image = 1,
    Button,
    CheckBox,
    Edit,
    ComboBox,
    ListBox,
    Radio,
    Static,
    ScrollBarH,
    ScrollBarV,
    Tree,
    RichEdit,
    ItemCtrl,
    Wnd,
    DragListBox = 16,  // only reported, never built from a layout
};

constexpr uint32_t kLayoutTextColor = 0xFFC2B6A0;

struct UIWndProperty;
using UIWndPropertyPtr = std::shared_ptr<UIWndProperty>;

struct UIWndProperty {
    virtual ~UIWndProperty() = default;
    // Use this rather than == when the concrete class is unknown: == on two base references
    // compares the fields of this struct only.
    virtual bool Equal(const UIWndProperty& other) const;
    virtual UIWndPropertyPtr Copy() const;
    // Writes nothing unless overridden; the Static and Wnd records leave it so.
    virtual void Save(TiXmlElement&) const {}
    virtual void Load(const TiXmlElement& element);
    virtual bool HasScript() const { return false; }
    virtual int GetEventIDByName(const std::string&) const { return -1; }
    virtual std::string GetEventFunctionByName(const std::string&) const { return {}; }

    bool operator==(const UIWndProperty&) const = default;

    uint32_t ImageID = 0;
    int PosX = 0, PosY = 0;
    int PosInWndX = 0, PosInWndY = 0;
    int SizeX = 0, SizeY = 0;
    ENUM_UITYPE UIType = ENUM_UITYPE::Image;
    std::string UIID;
    std::string UIHint;
    std::string InitScrpt;
    uint32_t m_dwColor = 0xFFFFFFFF;
    int AlignType = 0;                  // the window's flag word
    // Slot values overlap: index 0 is kShine in a button and kAutoChange in a check box, so an
    // index has a meaning only together with the record's class. The largest Slot here is 6,
    // within the 20 entries.
    std::array<int, 20> m_aExtParam{};  // flags by the `Slot` of each record; never part of a file

protected:
    // Leaves SizeX and SizeY alone; LoadCommon adds them. The scroll bar needs this split because
    // its SizeX comes from another attribute.
    void LoadPlacement(const TiXmlElement& element);
    void LoadCommon(const TiXmlElement& element);
};

/// Gives a record class its Equal and Copy.
template <class Record>
struct UIWndPropertyOf : UIWndProperty {
    // Record must be the class that derives from this template, or the static_cast is undefined. A
    // record of an unrelated class fails the dynamic_cast and counts as unequal.
    bool Equal(const UIWndProperty& other) const override
    {
        const auto* same = dynamic_cast<const Record*>(&other);
        return same && *same == static_cast<const Record&>(*this);
    }
    // Builds a whole Record; a copy made as UIWndProperty would lose the derived fields.
    UIWndPropertyPtr Copy() const override { return std::make_shared<Record>(static_cast<const Record&>(*this)); }
    // The middle link of the comparison: Record's == compares this base, which compares
    // UIWndProperty, so a difference in PosX counts as much as one in Title.
    bool operator==(const UIWndPropertyOf&) const = default;
};

struct Image_UIWndProperty : UIWndPropertyOf<Image_UIWndProperty> {
    enum Slot { kFitSize, kDrawCenter };

    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const Image_UIWndProperty&) const = default;

    std::string Title;
    int m_nAlpha = 255;
    int m_nImageParam = -1;
    int m_nCheckTexturePoint = 1;
    uint32_t RGBA = 0xFFFFFFFF;
};

struct Button_UIWndProperty : UIWndPropertyOf<Button_UIWndProperty> {
    enum Slot { kShine, kActivePage, kDownMovesTitle };

    Button_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool HasScript() const override { return !OnLButtonClick.empty(); }
    int GetEventIDByName(const std::string&) const override { return 0; }
    bool operator==(const Button_UIWndProperty&) const = default;

    std::string Title;
    uint32_t RGBA = kLayoutTextColor;
    std::string OnLButtonClick;
};

struct CheckBox_UIWndProperty : UIWndPropertyOf<CheckBox_UIWndProperty> {
    enum Slot { kAutoChange, kChecked };

    CheckBox_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const CheckBox_UIWndProperty&) const = default;

    std::string Title;
    uint32_t m_dwTextColor = kLayoutTextColor;
};

struct Edit_UIWndProperty : UIWndPropertyOf<Edit_UIWndProperty> {
    // All of these start at 0, whereas a RichEdit record starts with its kReadOnly at 1.
    enum Slot { kReadOnly, kMultipleLine, kDigitsOnly, kPassword };

    Edit_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const Edit_UIWndProperty&) const = default;

    std::string Title;
    int m_nMaxCharNum = 128;
    uint32_t RGBA = kLayoutTextColor;
};

struct ComboBox_UIWndProperty : UIWndPropertyOf<ComboBox_UIWndProperty> {
    static constexpr char kDefaultButtonType[] = "combobox";

    ComboBox_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const ComboBox_UIWndProperty&) const = default;

    std::string m_strText;
    uint32_t m_dwTextColor = kLayoutTextColor;
    // Separate from SizeX, which the constructor sets to 60; in a scroll bar the attribute of this
    // name goes into SizeX instead.
    int Length = 150;
    int m_nCurSelect = 0;
    uint32_t m_nFillImage = 0;
    std::array<uint32_t, 4> m_aScrollImage{1900100104, 1900100112, 1900100108, 0};
    std::string ButtonType = kDefaultButtonType;
};

// Inherits the base Load, so InitScrpt is read, but neither m_strText nor m_dwTextColor comes from
// the element.
struct Static_UIWndProperty : UIWndPropertyOf<Static_UIWndProperty> {
    Static_UIWndProperty();
    bool operator==(const Static_UIWndProperty&) const = default;

    uint32_t m_dwTextColor = 0xFFFFFFFF;
    std::string m_strText;
};

/// `SizeX` holds the attribute "Length", whichever way the bar runs.
struct ScrollBar_UIWndProperty : UIWndPropertyOf<ScrollBar_UIWndProperty> {
    enum Slot { kCurPos };

    ScrollBar_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const ScrollBar_UIWndProperty&) const = default;

    uint32_t ImageUp = 1900100104;
    uint32_t ImageDown = 1900100108;
    uint32_t ImageThumb = 1900100100;
    bool m_bVertical = true;
    int m_nStep = 2;
};

struct RichEdit_UIWndProperty : UIWndPropertyOf<RichEdit_UIWndProperty> {
    enum Slot { kReadOnly };

    RichEdit_UIWndProperty();
    void Save(TiXmlElement& element) const override;
    void Load(const TiXmlElement& element) override;
    bool operator==(const RichEdit_UIWndProperty&) const = default;

    std::string Title;
    uint32_t m_dwTextColor = kLayoutTextColor;
    int m_nMaxLine = 100;
};

struct Wnd_UIWndProperty : UIWndPropertyOf<Wnd_UIWndProperty> {
    enum Slot { kEscClose, kMoveWithLButton, kMagicUI, kVisible, kImageID, kCanRevMsg, kEnabled };

    Wnd_UIWndProperty();
    // InitScrpt is not read for a window, since the base Load is bypassed.
    void Load(const TiXmlElement& element) override { LoadCommon(element); }
    bool operator==(const Wnd_UIWndProperty&) const = default;
};
