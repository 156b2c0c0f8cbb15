/*
 * Fills the shared table that turns an event name from a form into its WndEvent, and must run
 * before names are looked up there.
 */
#include "QVGUI/Core/RDGUIEventDefine.h"

void RDGUIEventDefine::InitEvent()
{
    // Assigning replaces the whole table, so a second call leaves the same entries and drops
    // others added since. Keys match exactly, including case: "OnLButtonDbClick" is found,
    // "onLButtonDbClick" is not.
    DEF_WndEvents = {
        {"OnInit", WndEvent::Init},
        {"OnLButtonDown", WndEvent::LButtonDown},
        {"OnLButtonUp", WndEvent::LButtonUp},
        {"OnLButtonClick", WndEvent::LButtonClick},
        {"OnLButtonDbClick", WndEvent::LButtonDbClick},
        {"OnRButtonDown", WndEvent::RButtonDown},
        {"OnRButtonUp", WndEvent::RButtonUp},
        {"OnRButtonClick", WndEvent::RButtonClick},
        {"OnRButtonDbClick", WndEvent::RButtonDbClick},
        {"OnMouseMove", WndEvent::MouseMove},
        {"OnMouseWheel", WndEvent::MouseWheel},
        {"OnMouseIn", WndEvent::MouseIn},
        {"OnMouseOut", WndEvent::MouseOut},
        {"OnVisible", WndEvent::Visible},
        {"OnShow", WndEvent::Show},
        {"OnEnable", WndEvent::Enable},
        {"OnActive", WndEvent::Active},
        {"OnMove", WndEvent::Move},
        {"OnChar", WndEvent::Char},
        {"OnKeyDown", WndEvent::KeyDown},
        {"OnKeyUp", WndEvent::KeyUp},
        {"OnSizeChange", WndEvent::SizeChange},
        {"OnClose", WndEvent::Close},
        {"OnDestroy", WndEvent::Destroy},
        {"OnTipsInit", WndEvent::TipsInit},
    };
}
