/*
 * Keeps a list of partner names and shows up to five of them at a time on a fixed set of buttons.
 * Changes to the names or to the scroll offset go through UpdateUI, which assigns names to buttons
 * anew, so a button has no lasting tie to a partner and is looked up by its text. A second list
 * holds the names that blink, and a timer toggles whichever of them have a shown button. A tap
 * hands the name back to the friends store and takes it off the bar.
 */
#include "Classes/Windows/Social/FriendChatMinWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"

#include <algorithm>

namespace {

constexpr uint32_t kUpImage = 1901300102;
constexpr uint32_t kDownImage = 1901300106;
constexpr uint32_t kNameImage = 1901300008;
constexpr RDPoint kPlace{120, 280};
constexpr RDSize kSize{70, 90};
constexpr RDPoint kUpPlace{48, 0};
constexpr RDPoint kDownPlace{48, 112};
constexpr int kNameX = 3;
// Button 0 stands lowest and the others climb by the step: 88, 70, 52, 34 and 16.
constexpr int kLowestNameY = 88;
constexpr int kNameStep = 18;
constexpr int kArrowGap = 4;
constexpr RDColor kNameColor = 0xFFFFFFFF;
constexpr int kBlinkTimer = 1;
constexpr int kBlinkMs = 500;

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

void EraseFirst(std::vector<std::string>& names, const std::string& name)
{
    if (const auto found = std::ranges::find(names, name); found != names.end())
        names.erase(found);
}

}  // namespace

FriendChatMinWnd::FriendChatMinWnd(const char* name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndResize, kPlace, kSize);
    const auto arrow = [this](const char* arrowName, uint32_t image, RDPoint place, void (FriendChatMinWnd::*onTap)()) {
        auto* button = new RDWnd2DButtonCL(arrowName, this, image, place.x, place.y);
        button->AttachNode();
        button->SetVisibleM(false);
        OnTap(arrowName, onTap);
        return button;
    };
    RDWnd2DButtonCL* up = arrow("UpBtn", kUpImage, kUpPlace, &FriendChatMinWnd::UpBtn_OnLButtonUp);
    RDWnd2DButtonCL* down = arrow("DownBtn", kDownImage, kDownPlace, &FriendChatMinWnd::DownBtn_OnLButtonUp);
    m_upButton = WndHandle<RDWnd2DButtonCL>(up);
    m_downButton = WndHandle<RDWnd2DButtonCL>(down);
    for (int i = 0; i < kNameButtons; ++i) {
        const std::string buttonName = Format("Btn_%d", i);
        auto* button = new RDWnd2DButtonCL(buttonName, this, kNameImage, kNameX, kLowestNameY - kNameStep * i);
        button->AttachNode();
        button->SetTextColorM(kNameColor);
        SetControlGbk(button, "");
        button->SetVisibleM(false);
        // The callback holds a handle instead of the raw pointer, so a tap does nothing once the
        // button is gone.
        const WndHandle<RDWnd2DButtonCL> handle(button);
        OnTap(buttonName, [this, handle] {
            if (RDWnd2DButtonCL* live = handle.GetLive())
                Items_OnLButtonUp(live);
        });
        m_nameButtons[i] = WndHandle<RDWnd2DButtonCL>(button);
    }
    // Has to follow the creation of the arrows and the names, since it measures their pictures and
    // returns early if the first name or an arrow is missing.
    PlaceButtons();
    AddTimer(kBlinkTimer, kBlinkMs, [this](int id) { OnTimer(id); });
}

bool FriendChatMinWnd::PtInWindowM(int x, int y)
{
    return std::ranges::any_of(GetAllChildren(), [x, y](RDWndBaseCL* child) {
        const RDPoint place = child->GetPosM();
        // The point is relative to this window, while the child expects one relative to itself, so
        // the child's place is subtracted first.
        return child->GetVisibleM() && child->PtInWindowM(x - place.x, y - place.y);
    });
}

void FriendChatMinWnd::PlaceButtons()
{
    RDWnd2DButtonCL* first = m_nameButtons[0].GetLive();
    RDWnd2DButtonCL* up = m_upButton.GetLive();
    RDWnd2DButtonCL* down = m_downButton.GetLive();
    if (!first || !up || !down)
        return;
    // Pictures taller than a name's step would overlap: the names then stack by their own height, the arrows beside
    // them, at the top and the bottom of the stack.
    const RDSize name = first->GetSizeM();
    if (name.height <= kNameStep)
        return;
    for (int i = 0; i < kNameButtons; ++i) {
        // With names 30 high the buttons stand at 120, 90, 60, 30 and 0, button 0 still lowest,
        // and the stack is 150 high.
        if (RDWnd2DButtonCL* button = m_nameButtons[i].GetLive())
            button->SetPosM(kNameX, (kNameButtons - 1 - i) * name.height);
    }
    const int arrowsX = kNameX + name.width + kArrowGap;
    const int stack = kNameButtons * name.height;
    up->SetPosM(arrowsX, 0);
    // The down arrow ends level with the stack, but never starts above the bottom edge of the up
    // arrow, so the two cannot overlap on a short stack.
    down->SetPosM(arrowsX, std::max(stack - down->GetSizeM().height, up->GetSizeM().height));
    SetSizeM(std::max(kSize.width, arrowsX + std::max(up->GetSizeM().width, down->GetSizeM().width)),
             std::max(kSize.height, stack));
}

void FriendChatMinWnd::UpdateUI()
{
    for (const auto& handle : m_nameButtons) {
        if (RDWnd2DButtonCL* button = handle.GetLive())
            button->SetVisibleM(false);
    }
    const int count = static_cast<int>(m_names.size());
    const bool scrolls = count > kNameButtons;
    // The arrows change the offset without checking it, and names may have gone since, so it is
    // brought into range here. With seven names it runs from 0 to 2: at 0 the buttons show indexes
    // 6 down to 2, at 2 they show 4 down to 0.
    m_scrollOffset = std::clamp(m_scrollOffset, 0, std::max(count - kNameButtons, 0));
    for (int i = 0; i < kNameButtons; ++i) {
        // Up to five, the oldest stands lowest; beyond that the newest does, and the up arrow reaches older ones.
        const int index = scrolls ? count - 1 - m_scrollOffset - i : i;
        RDWnd2DButtonCL* button = m_nameButtons[i].GetLive();
        if (!button || index < 0 || index >= count)
            continue;
        SetControlGbk(button, m_names[index]);
        button->SetVisibleM(true);
    }
    for (const auto& arrow : {m_upButton, m_downButton}) {
        if (RDWnd2DButtonCL* button = arrow.GetLive())
            button->SetVisibleM(scrolls);
    }
}

RDWnd2DButtonCL* FriendChatMinWnd::FindBtnByText(const std::string& name) const
{
    for (const auto& handle : m_nameButtons) {
        RDWnd2DButtonCL* button = handle.GetLive();
        // UpdateUI hides unused buttons but leaves their old text, so a hidden button must not
        // count as a match.
        if (button && button->GetVisibleM() && button->GetTextM() == name)
            return button;
    }
    return nullptr;
}

void FriendChatMinWnd::MinimizeWnd(const std::string& name)
{
    if (!Contains(m_names, name)) {
        m_names.push_back(name);
        UpdateUI();
    }
    if (!m_names.empty())
        SetVisibleM(true);
}

void FriendChatMinWnd::TwinklingWnd(const std::string& name)
{
    // The name needs a place on the bar before it can blink. It enters the blinking list once: a
    // second entry would toggle the button twice in one tick and cancel the blink.
    if (!Contains(m_names, name))
        MinimizeWnd(name);
    if (!Contains(m_blinkingNames, name))
        m_blinkingNames.push_back(name);
}

void FriendChatMinWnd::MiniWndDelete(const std::string& name)
{
    EraseFirst(m_names, name);
    UpdateUI();
    if (m_names.empty())
        SetVisibleM(false);
}

void FriendChatMinWnd::UpBtn_OnLButtonUp()
{
    // May step past the end; UpdateUI clamps it before it is used.
    ++m_scrollOffset;
    UpdateUI();
}

void FriendChatMinWnd::DownBtn_OnLButtonUp()
{
    --m_scrollOffset;
    UpdateUI();
}

void FriendChatMinWnd::Items_OnLButtonUp(RDWnd2DButtonCL* button)
{
    // Copied before anything else, because MiniWndDelete relabels the buttons and this one may
    // then show another partner.
    const std::string name = button->GetTextM();
    if (name.empty())
        return;
    EraseFirst(m_blinkingNames, name);
    // Once off the blinking list the timer no longer touches this name, so a highlight left on
    // would stay for whoever gets the button next.
    button->SetIsActivePageBtn(false);
    if (!Contains(m_names, name))
        return;
    CFriendDataMgr::GetInstance()->CreateFriendChatWnd(name);
    MiniWndDelete(name);
}

void FriendChatMinWnd::OnTimer([[maybe_unused]] int id)
{
    for (const std::string& name : m_blinkingNames) {
        // A name scrolled out of view has no button and is skipped, but stays in the list and
        // blinks when scrolled back.
        if (RDWnd2DButtonCL* button = FindBtnByText(name))
            button->SetIsActivePageBtn(!button->GetIsActivePageBtn());
    }
}
