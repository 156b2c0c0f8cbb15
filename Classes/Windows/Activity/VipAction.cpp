/*
 * Shows one privilege in a cell and acts on taps. SetActionInfo stores the values that the VIP
 * panel passes in, and the button and the tip later read them together with the shop table's
 * record. An active privilege is used at once, while an inactive one first opens a confirmation
 * box; both end in VipRequests. The box is named after this window's id, so that CloseM can find
 * it.
 */
#include "Classes/Windows/Activity/VipAction.h"

#include "Classes/Windows/Activity/VipRequests.h"
#include "Classes/Windows/Activity/VipWnd.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/VipshopConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kTextBuyNamed = 446;
constexpr int kTextBuy = 447;
constexpr WordingKey kUnknown("未知");

const DATA::Vipshop* RecordOf(uint16_t id)
{
    const DATA::VipshopConfig* table = DBManager::GetInstance()->GetVipshopConfig();
    return table ? table->Get(id) : nullptr;
}

}  // namespace

VipAction::VipAction(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("VipAction");
    if (RDWnd2DBaseCL* icon = Child("Icon")) {
        icon->SetTipFunction("tipLayoutFunctionVipAction");
        Bind("Icon", WndEvent::TipsInit, &VipAction::ActionTipInit);
    }
    OnTap("Button", &VipAction::VipBtn_OnLButtonUp);
}

// The confirmation box is looked up by name and closed first, so it does not outlive the cell it
// belongs to.
void VipAction::CloseM()
{
    if (MessageBoxCL* box = MessageBoxCL::Find("Box" + GetIDM()))
        box->CloseM();
    GameWnd::CloseM();
}

// Also makes the cell visible, since the panel hides cells that have no privilege on the current
// page. An id without a record gets icon 0 and the "unknown" wording.
void VipAction::SetActionInfo(uint16_t id, bool active, int remaining, uint32_t price)
{
    m_id = id;
    m_active = active;
    m_remaining = remaining;
    m_price = price;
    SetVisibleM(true);
    const DATA::Vipshop* record = RecordOf(id);
    if (auto* icon = Child<RDWnd2DImageCL>("Icon")) {
        icon->SetImageID(record ? record->icon : 0);
        icon->SetGrayImage(!active);
    }
    SetChildGbk("Button", record ? std::string(TextOf(record->name)) : GbkWording(kUnknown));
}

void VipAction::VipBtn_OnLButtonUp()
{
    if (m_active)
        return VipRequests::UseAction(m_id);
    const DATA::Vipshop* record = RecordOf(m_id);
    const std::string text =
        record ? Text(kTextBuyNamed, m_price, StringHelper::convertGBKToUTF8(TextOf(record->name), true))
               : Text(kTextBuy, m_price);
    MessageBoxCL* box = MessageBoxCL::Show(text, MessageBoxCL::kPlain, MessageBoxCL::kOkCancel, "Box" + GetIDM());
    box->SetIsESCClose(true);
    // The id is copied when the box opens, so confirming buys the privilege named in the text even
    // if the cell has since been given another. The handle drops the purchase if the cell is gone.
    box->SetOnCloseOK([self = WndHandle<VipAction>(this), id = m_id](EventDataD&) {
        if (self.GetLive())
            VipRequests::BuyAction(id);
    });
}

// The event carries the id of the tip window, and nothing is done if that window no longer exists.
void VipAction::ActionTipInit(EventDataD& event)
{
    constexpr int kRefreshMs = 1000;
    GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
    if (!tip)
        return;
    const DATA::Vipshop* record = RecordOf(m_id);
    const VipWnd* panel = GetWnd<VipWnd>();
    // Only a privilege with a time limit counts down, so only its tip needs refreshing every
    // second.
    if (m_active && m_remaining >= 0)
        tip->AddTimer(0, kRefreshMs);
    const bool limited = m_active && m_remaining >= 0 && panel;
    // Scripts read UTF-8.
    tip->AddParam("name", record ? StringHelper::convertGBKToUTF8(TextOf(record->name), true) : Wording(kUnknown));
    tip->AddParam("desc", record ? StringHelper::convertGBKToUTF8(TextOf(record->desc), true) : Wording(kUnknown));
    tip->AddParam("level", record ? int{record->level} : 0);
    tip->AddParam("active", std::string(m_active ? "已激活" : "未激活"));
    // The remaining time dates from the last list, so the panel's seconds are taken off: 600 with
    // 45 passed gives 555. A value of -1 tells the script there is no countdown.
    tip->AddParam("leavetime", limited ? m_remaining - panel->GetSeconds() : -1);
    tip->AddParam("price", record ? record->price : 0);
    tip->AddParam("time", record ? record->time : 0);
}
