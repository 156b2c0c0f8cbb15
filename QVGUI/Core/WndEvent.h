#pragma once

#include <cstdint>
#include <functional>

// What windows announce, and the record that goes with each announcement.

class RDWndBaseCL;

/// Scripts use these numbers, and may raise and bind others of their own.
enum class WndEvent : int32_t {
    Init = 0,

    LButtonDown = 1001,
    LButtonUp = 1002,
    LButtonClick = 1003,
    LButtonDbClick = 1004,
    RButtonDown = 1005,
    RButtonUp = 1006,
    RButtonClick = 1007,
    RButtonDbClick = 1008,
    MouseMove = 1009,
    MouseWheel = 1010,
    MouseIn = 1011,
    MouseOut = 1012,
    Visible = 1013,
    Show = 1014,
    Enable = 1015,
    Active = 1016,
    Move = 1017,
    Char = 1018,
    KeyDown = 1019,
    KeyUp = 1020,
    SizeChange = 1021,
    Close = 1022,
    Destroy = 1023,
    TipsInit = 1100,

    CheckChange = 1200,
    ComboSelectChange = 1300,

    EditKeyEnter = 1500,
    EditStrChange = 1501,
    EditLBtnDown = 1502,
    EditMouseIn = 1503,
    EditMouseOut = 1504,
    EditKeyDown = 1505,
    EditKeyUp = 1506,

    ItemCtrlDbClick = 1600,
    ItemMoveIn = 1601,
    ItemMoveOut = 1602,

    ListSelectChange = 1700,
    ListTopChange = 1701,
    MenuItemClick = 1800,
    RadioSelectChange = 1900,

    RichEditKeyEnter = 2000,
    RichEditStrChange = 2001,
    RichEditPosChange = 2002,

    ScrollChange = 2100,
    TreeClick = 2200,
    TreeTopChange = 2201,

    MessageBoxOK = 4001,
    MessageBoxCancel = 4002,
    StallPriceOK = 5001,
    StallPriceCancel = 5002,

    DlgScrolled = 17000,
    DlgReachedTop = 17001,
    DlgReachedBottom = 17002,

    SlideChange = 100001,
};

struct EventDataD {
    EventDataD() = default;
    explicit EventDataD(RDWndBaseCL* sender, intptr_t param = 0, int x = 0, int y = 0)
        : m_pWnd(sender), m_lParam(param), m_nX(x), m_nY(y)
    {}

    RDWndBaseCL* m_pWnd = nullptr;  // the sender
    intptr_t m_lParam = 0;          // scripts see its low 32 bits, unsigned
    int m_nX = 0;                   // pointer events: the point in the sender's client coordinates
    int m_nY = 0;
};

using EventHandler = std::function<void(EventDataD&)>;
