/*
 * Turns the server's four-line description into nine item slots and a timed run of lights.
 * UpdateMagicBox fills the slots and starts the roll timer, OnTimer steps the light through the
 * waits made by InitRollList, and the last step starts the burst animation and moves the prize to
 * slot 0. UpDatedataM then notices the end of the burst and asks for the prize. The stages share
 * m_chosen, m_step and m_steps; a roll is over once m_step reaches the size of m_steps. The
 * buttons for another guess lock when a request or a spin starts and open again with the next
 * description or the end of the burst.
 */
#include "Classes/Windows/Activity/TurnMagicBox.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/ScriptForm.h"
#include "Classes/Windows/Item/RDItemCtrlCL.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/Core/GUIAPI.h"

#include <random>

namespace {

constexpr char kAnimation[] = "BoxMagic";
constexpr int kTagBackground = 100;
constexpr int kBurstFrameMs = 80;
constexpr int kSlotSize = 48;
constexpr int kFadePerFrame = 20;
constexpr int kMinLaps = 8;
constexpr int kExtraLaps = 3;
constexpr float kTopSpeed = 20;
constexpr uint8_t kOpaque = 255;
constexpr RDColor kWhite = 0xFFFFFFFF;
constexpr int kTextPrizeWon = 11412;
constexpr char kPrizeLine[] = "PrizeLine";

std::string SlotName(int index)
{
    return Format("Item%d", index);
}

std::string LightName(int light)
{
    return Format("Light%d", light);
}

/// Only 1 to 8 names a slot of the ring.
std::optional<int> RingSlot(const std::string& text)
{
    const int slot = StringHelper::stringToInt(text);
    if (slot < 1 || slot > TurnMagicBox::kRingSlots)
        return std::nullopt;
    return slot;
}

}  // namespace

TurnMagicBox::TurnMagicBox(const std::string& name, std::string formName, int titleText)
    : GameWnd(name), m_formName(std::move(formName))
{
    PlayOpenAndCloseSounds();
    Build("TurnMagicBox");
    // Both wheels share one script; each names itself.
    SetChildUtf8("Title", Text(titleText));
    MakeLabel(kPrizeLine);
    SetChildGbk(kPrizeLine, "");
    SetIsESCClose(true);
    SetFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    OnTap("Close", [this] {
        StopRoll();
        CloseM();
    });
    // The buttons lock before the request goes out, so a second tap cannot send it twice;
    // UpdateMagicBox unlocks them when the answer comes.
    OnTap("ContinueGuess", [this] {
        EnableButton(false);
        Submit(kContinue);
    });
    OnTap("NextGuess", [this] {
        EnableButton(false);
        Submit(kNextLap);
    });
    // Taking empties the centre slot, so the EnableTake that follows locks the button again.
    OnTap("GetItem", [this] {
        GetGiftItemReq(false);
        EnableTake();
    });
    // The burst stays hidden and takes no input; OnTimer starts it by name when the light has
    // stopped.
    if (auto* animation = Child<RDWnd2DImageCL>(kAnimation)) {
        animation->SetAnimateEnable(true, kBurstFrameMs, 1, {});
        animation->SetVisibleM(false);
        animation->SetCanRevMsg(false);
        animation->SetEnableM(false);
    }
    // Runs to kRingSlots inclusive, because index 0 is the centre. Each cell keeps a pointer into
    // m_slots, so later changes to a slot need no new SetItemInfo.
    for (int index = 0; index <= kRingSlots; ++index) {
        m_slots[index].m_bFilled = true;
        auto* cell = Child<RDItemCtrlCL>(SlotName(index));
        if (!cell)
            continue;
        cell->SetIconSize(kSlotSize, kSlotSize);
        cell->SetDrawSelectImage(false);
        cell->SetWndParam(index);
        cell->SetRBtnUse(false);
        cell->SetEnableSelect(false);
        cell->SetItemInfo(&m_slots[index]);
    }
    LightsOff();
}

TurnMagicBox::~TurnMagicBox()
{
    // A prize still in the centre is claimed before the window goes; an empty centre sends
    // nothing.
    GetGiftItemReq(false);
    // m_slots is destroyed before the base class part of the window, so the cells must drop their
    // pointers here.
    for (int index = 0; index <= kRingSlots; ++index) {
        if (auto* cell = FindChild<RDItemCtrlCL>(SlotName(index)))
            cell->SetItemInfo(nullptr);
    }
    GameItemData::GetInstance()->InvalidateGUIData();
}

// Replaces whatever the box was showing, a running roll included. Without the item table it
// returns early, with the buttons already enabled and the slots untouched.
void TurnMagicBox::UpdateMagicBox(const std::string& description)
{
    EnableButton(true);
    m_spins = m_movesPrize = true;
    const DATA::ItemConfig* items = DBManager::GetInstance()->GetItemConfig();
    if (!items)
        return;
    m_slots[0].ClearData();
    m_slots[0].m_bFilled = true;

    std::vector<std::string> lines;
    CPP_AUX::SplitStringBy(description, lines, '\n');
    // Padding to four lines lets the code below index lines[0] to lines[3] even when the
    // description is short.
    lines.resize(std::max<size_t>(lines.size(), 4));

    std::vector<std::string> prizes;
    CPP_AUX::SplitStringBy(lines[0], prizes, ',');
    // An entry reads like "Name[3]", giving the name and a count of 3. Entry 0 goes to slot 1, and
    // entries past the eighth are ignored.
    for (size_t index = 0; index < prizes.size() && index < kRingSlots; ++index) {
        const std::string& entry = prizes[index];
        const size_t open = entry.find('[');
        const std::string itemName = entry.substr(0, open);
        std::string count = open == std::string::npos ? std::string() : entry.substr(open + 1);
        if (!count.empty() && count.back() == ']')
            count.pop_back();
        // Names are matched as the table's GBK text, so the description has to use the same
        // encoding. An unknown name leaves its slot as it was, and the later entries still keep
        // their own positions.
        const auto found = std::ranges::find_if(items->records,
                                                [&](const DATA::Item* item) { return TextOf(item->name) == itemName; });
        if (found == items->records.end())
            continue;
        ItemGUIDataCL& slot = m_slots[index + 1];
        const bool hasIcon = GetScreenCanvas()->IsTextureExist((*found)->icon);
        slot.m_bFilled = true;
        slot.m_nIconID = hasIcon ? (*found)->icon : kPlaceholderItemIcon;
        slot.m_nGUID = 0;
        slot.m_nConfigID = (*found)->id;
        slot.m_nCount = StringHelper::stringToInt(count);
    }

    // A chosen slot outside the ring, or none, leaves the light and the prizes where they are.
    std::vector<std::string> taken;
    CPP_AUX::SplitStringBy(lines[1], taken, ',');
    const std::optional<int> chosen = taken.empty() ? std::nullopt : RingSlot(taken.back());
    if (chosen) {
        // With "2,5,3" slots 2 and 5 are emptied and 3 is chosen. The last entry is left filled,
        // since its prize has yet to be announced and moved.
        for (size_t index = 0; index + 1 < taken.size(); ++index) {
            if (const std::optional<int> slot = RingSlot(taken[index]))
                ClearToEmpty(*slot);
        }
        m_chosen = *chosen;
        m_light = 0;
    }
    // Anything but "1", a padded empty line included, means no.
    m_spins = lines[2] == "1";
    m_movesPrize = lines[3] == "1";

    // EnableTake asks IsSpinning, so the old steps must be cleared first. It also locks the take
    // button that EnableButton(true) opened above, as the centre is now empty.
    StopRoll();
    EnableTake();
    if (!chosen)
        return;
    if (m_spins) {
        SetChildGbk(kPrizeLine, "");
        static std::mt19937 random(static_cast<uint32_t>(std::time(nullptr)));
        // Chance picks 8 to 11 laps and so affects only how long the roll lasts; the slot it ends
        // on is the server's choice.
        m_steps = InitRollList(m_chosen, kMinLaps + static_cast<int>(random() % (kExtraLaps + 1)));
        m_step = 0;
        EnableButton(false);
        LightsOff();
        AddTimer(kRollTimer, kTickMs, [this](int) { OnTimer(); });
    } else if (m_movesPrize) {
        MovePrizeToCentre();
        EnableTake();
    }
}

// Gives one wait per step, counted in timer ticks. The speed climbs over the first two thirds of
// the steps, is capped at kTopSpeed and falls over the rest. For slot 3 and 8 laps there are 67
// steps and the speed changes by about 0.85 a step: step 1 waits 11 ticks, the fast stretch 1
// tick, and the final step 15 ticks, or 750 ms.
std::vector<int> TurnMagicBox::InitRollList(int chosen, int laps)
{
    constexpr float kSlowest = 0.001f;
    constexpr float kMsPerStep = 1000;
    const int count = chosen + kRingSlots * laps;
    if (count <= 0)
        return {};
    const float step = 19.0f / static_cast<float>(count) * 3;
    if (step < 0.00001f)
        return {};
    std::vector<int> ticks(static_cast<size_t>(count));
    float speed = 0;
    for (int index = 0; index < count; ++index) {
        if (index <= 2 * count / 3) {
            speed = std::min(speed + step, kTopSpeed);
        } else if (speed - step < kSlowest) {
            // Repeats the previous wait and skips the division below, which a speed of zero or
            // less would spoil.
            ticks[index] = index > 0 ? ticks[index - 1] : 0;
            speed = 0;
            continue;
        } else {
            speed -= step;
        }
        ticks[index] = static_cast<int>(kMsPerStep / speed / kTickMs);
    }
    // The first light comes on with the first tick instead of after the longest wait.
    ticks[0] = 0;
    return ticks;
}

void TurnMagicBox::OnTimer()
{
    if (m_step >= m_steps.size())
        return;
    // The waits are counted down in place, so a list serves for one roll. Waits of 0 and 1 both
    // move the light on the next tick.
    if (--m_steps[m_step] > 0)
        return;
    ++m_step;
    // Goes from 0 to 1 and from 8 back to 1. Starting at 0, 67 steps end on slot 3, which is why
    // the light has to be reset before a roll.
    m_light = m_light % kRingSlots + 1;
    ShowLightBk(m_light);
    if (m_step < m_steps.size())
        return;
    StopRoll();
    Tools::EnableAnimate(this, kAnimation, true);
    // The announcement reads the prize from its ring slot, so it must come before the move that
    // empties that slot.
    TellPrize();
    MovePrizeToCentre();
}

void TurnMagicBox::TellPrize()
{
    const ItemGUIDataCL& prize = m_slots[m_chosen];
    const DATA::Item* item = DBManager::GetInstance()->GetItemData(prize.m_nConfigID);
    if (item)
        SetChildUtf8(kPrizeLine,
                     Text(kTextPrizeWon, StringHelper::convertGBKToUTF8(TextOf(item->name), true), prize.m_nCount));
}

// EnableButton switches this button along with the others, so this has to run after it to have the
// last word.
void TurnMagicBox::EnableTake()
{
    SetChildEnable("GetItem", m_slots[0].m_nConfigID != 0 && !IsSpinning());
}

void TurnMagicBox::StopRoll()
{
    DelTimer(kRollTimer);
    m_steps.clear();
    m_step = 0;
}

// Copies the prize's picture, id and count before clearing its slot; the reference points at that
// slot, so the order matters.
void TurnMagicBox::MovePrizeToCentre()
{
    ItemGUIDataCL& prize = m_slots[m_chosen];
    m_slots[0].m_bFilled = true;
    m_slots[0].m_nIconID = prize.m_nIconID;
    m_slots[0].m_nConfigID = prize.m_nConfigID;
    m_slots[0].m_nCount = prize.m_nCount;
    ClearToEmpty(m_chosen);
}

void TurnMagicBox::ClearToEmpty(int slot)
{
    m_slots[slot].ClearData();
    m_slots[slot].m_bFilled = true;
    m_slots[slot].m_nIconID = kEmptySlotImage;
}

void TurnMagicBox::UpDatedataM()
{
    Tools::UpdateItemGUIDataIconArray(m_slots.data(), static_cast<int>(m_slots.size()));
    // The end of the burst claims the prize without a tap. That empties the centre, so EnableTake
    // locks the button again, and a light of 0 lets the winning lamp fade too.
    if (Tools::CheckAnimateEnd(this, kAnimation, true)) {
        GetGiftItemReq(true);
        EnableButton(true);
        EnableTake();
        m_light = 0;
    }
    // Every lamp but the current one loses 20 of its alpha per call, which leaves a trail behind
    // the light. From 255 it falls to 35 in eleven calls, and the twelfth sets it to 0.
    for (int light = 1; light <= kRingSlots; ++light) {
        auto* image = FindChild<RDWnd2DImageCL>(LightName(light));
        if (!image || light == m_light)
            continue;
        const int alpha = image->GetImageColor().Alpha();
        image->SetImageColor(image->GetImageColor().WithAlpha(alpha < 2 * kFadePerFrame ? 0 : alpha - kFadePerFrame));
    }
    GameWnd::UpDatedataM();
}

void TurnMagicBox::ShowLightBk(int light)
{
    if (auto* image = Child<RDWnd2DImageCL>(LightName(light)))
        image->SetImageColor(kWhite.WithAlpha(kOpaque));
}

void TurnMagicBox::LightsOff()
{
    m_light = 0;
    for (int light = 1; light <= kRingSlots; ++light) {
        if (auto* image = Child<RDWnd2DImageCL>(LightName(light)))
            image->SetImageColor(kWhite.WithAlpha(0));
    }
}

void TurnMagicBox::EnableButton(bool enable)
{
    for (const char* button : {"ContinueGuess", "NextGuess", "GetItem"})
        SetChildEnable(button, enable);
}

// Clears the centre before asking, so the same prize is not requested again by a later tap or by
// the destructor.
void TurnMagicBox::GetGiftItemReq(bool force)
{
    ItemGUIDataCL& centre = m_slots[0];
    if (!force && centre.m_nConfigID == 0)
        return;
    centre.ClearData();
    centre.m_bFilled = true;
    Submit(kTakePrize);
}

void TurnMagicBox::Submit(Action action)
{
    // The parameter is the raw byte 1, 2 or 3, not the digit as text.
    SendScriptForm(m_formName, {std::string(1, static_cast<char>(action))}, "main", Proto::kFormParamByte);
}

void TurnMagicBox::SetImageID(uint32_t imageId)
{
    ICanvas* canvas = GetScreenCanvas();
    const std::optional<RDSize> size = GUIAPI::GetImageSize(canvas, imageId);
    // An image whose size cannot be found is stored as 0, which makes DrawM hide the background;
    // the window then keeps its size.
    m_background = size ? imageId : 0;
    if (size)
        SetSizeM(size->width, size->height);
}

bool TurnMagicBox::DrawM(ICanvas* canvas)
{
    if (m_background != 0)
        canvas->Draw(0, 0, m_background, kTagBackground, GetNode());
    else
        HidePart(kTagBackground);
    return GameWnd::DrawM(canvas);
}

// The window can be dragged only by its title area, and not at all if the layout has none.
bool TurnMagicBox::IsPointCanDragWindowM(int x, int y)
{
    RDWnd2DBaseCL* title = FindChild("TitleRect");
    return title && title->PtInWindowM(x, y);
}
