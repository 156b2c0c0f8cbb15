/*
 * Shows one buff and keeps it current from the RoleBuffState that its owner passes to
 * UpdataByBuffState. The icon and the rules for display come from the buff table through
 * FindRecord, the stack count and the time from the state. The id and the seconds stored in that
 * call later serve the tip and the request to end the buff, so the tip's time is as recent as the
 * last update.
 */
#include "Classes/Windows/Hud/BuffInfo.h"

#include "Classes/Actors/RoleCL.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Hud/BuffInfoImage.h"
#include "Classes/Windows/Item/GUITipBase.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "Network/Protocol/Messages/SkillMessages.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr float kLabelScale = 0.7f;
constexpr int kTimeLabelHeight = 14;

struct TimeUnit {
    int seconds;
    char letter;
};
// Largest first, as ShowTimeLeft takes the first unit that fits.
constexpr TimeUnit kTimeUnits[] = {{86400, 'D'}, {3600, 'H'}, {60, 'M'}, {1, 'S'}};

}  // namespace

BuffInfo::BuffInfo(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("BuffInfo");
    ReplaceImage();
    for (const char* labelName : {"BuffCount", "BuffTime"}) {
        if (RDWnd2DBaseCL* label = Child(labelName)) {
            label->SetCanRevMsg(false);
            label->SetVisibleM(true);
            label->GetNode()->SetScale(kLabelScale);
        }
    }
    if (RDWnd2DBaseCL* count = Child("BuffCount"))
        count->AddFlagsM(RDWnd2DEditCL::kCenterHorizontally);
}

void BuffInfo::ReplaceImage()
{
    RDWnd2DBaseCL* plain = Child("BuffImage");
    if (!plain)
        return;
    // These are read while the plain control still exists. Its successor takes the same name, so
    // later lookups of "BuffImage" find the new one.
    const RDPoint position = plain->GetPosM();
    const RDSize size = plain->GetSizeM();
    const uint32_t imageId = plain->GetImageID();
    SafeDelete(plain);

    auto* image = new BuffInfoImage("BuffImage", this, imageId, position.x, position.y);
    image->AttachNode(0);  // under the labels
    image->SetFitSize(true);
    image->SetSizeM(size.width, size.height);
    image->SetCheckTexturePoint(0);
    image->SetTipFunction("tipLayoutFunctionBuff");
    Bind("BuffImage", WndEvent::RButtonUp, &BuffInfo::BuffImage_OnRButtonUp);
    Bind("BuffImage", WndEvent::TipsInit, &BuffInfo::BuffTipInit);
}

const DATA::Buff* BuffInfo::FindRecord(const RoleBuffState& state)
{
    const DATA::BuffConfig* buffs = DBManager::GetInstance()->GetBuffConfig();
    return buffs ? buffs->Get(state.buffId) : nullptr;
}

bool BuffInfo::IsShown(const RoleBuffState& state)
{
    const DATA::Buff* record = FindRecord(state);
    // A buff that the table lacks counts as not shown.
    return record && record->clientShow != 0;
}

int BuffInfo::ShowTimeLeft(RDWndBaseCL* label, const DATA::Buff& record, const RoleBuffState& state)
{
    if (record.timeLimit == 0) {
        SetControlUtf8(label, "∞");
        return kUnlimited;
    }
    // Unsigned subtraction keeps the elapsed time right when the tick counter wraps.
    const auto secondsGone = static_cast<int>((RDGetTickCount() - state.startTick) / 1000);
    const int seconds = std::max(state.remainSeconds, 0) - secondsGone;
    for (const TimeUnit& unit : kTimeUnits) {
        // Rounds down to a single unit: 90 s with 25 s gone leaves 65 s and reads "1M". Below one
        // second no unit fits, and the result can be 0 or negative.
        if (seconds >= unit.seconds) {
            SetControlGbk(label, std::to_string(seconds / unit.seconds) + unit.letter);
            break;
        }
    }
    return seconds;
}

void BuffInfo::UpdataByBuffState(const RoleBuffState& state)
{
    const DATA::Buff* record = FindRecord(state);
    // An unknown buff leaves the icon as it was, id and time included.
    if (!record)
        return;
    m_buffId = state.buffId;
    if (auto* image = Child<RDWnd2DImageCL>("BuffImage")) {
        image->SetImageID(record->icon);
        image->SetVisibleM(true);
        image->SetImageParam(m_buffId);
    }
    // The table's value decides, not the current count: where it is above 1, even a count of 1 is
    // written; otherwise the label is emptied.
    SetChildGbk("BuffCount", record->stack > 1 ? std::to_string(state.stackCount) : "");
    m_secondsLeft = ShowTimeLeft(Child("BuffTime"), *record, state);
}

void BuffInfo::SetIconSize(RDSize size)
{
    if (RDWnd2DBaseCL* image = Child("BuffImage"))
        image->SetSizeM(size.width, size.height);
    // The count goes into the bottom right corner: a label of 10 by 8 on an icon of 24 by 24 lands
    // at (14, 16).
    if (RDWnd2DBaseCL* count = Child("BuffCount"))
        count->SetPosM(size.width - count->GetSizeM().width, size.height - count->GetSizeM().height);
    if (auto* time = Child<RDWnd2DEditCL>("BuffTime")) {
        time->SetPosM(0, size.height + 1);
        time->SetSizeM(size.width, kTimeLabelHeight);
        time->SetLimitStringSize(false);
        time->RemoveFlagsM(RDWnd2DEditCL::kCenterHorizontally);
    }
    // Called last, when the picture and both labels have their final places; the time label lies
    // below the picture.
    CalSize();
}

// Two flags must agree: PtInWindowM tests the window's own, while the picture filters its messages
// by a second one. Both start as false.
void BuffInfo::SetMouseClickEnable(bool enable)
{
    m_clicksEnabled = enable;
    if (auto* image = Child<BuffInfoImage>("BuffImage"))
        image->SetMouseClickEnable(enable);
}

BuffInfo* BuffInfo::CreateAtPlace(RDWnd2DBaseCL& panel, int slot, std::optional<RDSize> size)
{
    const auto* place = dynamic_cast<const RDWnd2DBaseCL*>(panel.FindChildM(Format("Buff%d", slot)));
    if (!place)
        return nullptr;
    auto* icon = new BuffInfo(Format("BuffInfo%d", slot), &panel);
    icon->AttachNode();
    icon->SetPosM(place->GetPosM().x, place->GetPosM().y);
    icon->SetIconSize(size.value_or(place->GetSizeM()));
    icon->SetEnableClear(false);
    return icon;
}

void BuffInfo::BuffImage_OnRButtonUp()
{
    // An id of 0 means that no buff has been set yet.
    if (m_buffId == 0 || !m_clearEnabled)
        return;
    LogInfo("发送清除buff");
    auto request = MakeMessage<Proto::BuffDestroyReq>();
    request.buffId = m_buffId;
    CNetMgr::GetInstance()->SendPkg(request);
}

/// The event's parameter is the id of the tip.
void BuffInfo::BuffTipInit(EventDataD& event)
{
    constexpr int kRefreshMs = 1000;
    GUITipBase* tip = WndHandle<GUITipBase>::FromId(static_cast<int>(event.m_lParam)).Get();
    if (!tip)
        return;
    // An unlimited buff (-1) or one whose time is up has nothing left to count down, so its tip
    // needs no refresh.
    if (m_secondsLeft > 0)
        tip->AddTimer(0, kRefreshMs);
    tip->AddParam("BUFFID", m_buffId);
    tip->AddParam("BUFFLEFTTIME", m_secondsLeft);
}
