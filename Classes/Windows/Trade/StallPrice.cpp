#include "Classes/Windows/Trade/StallPrice.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char kPrice[] = "Price";
/// The two boxes, each with the currency that it stands for; the box's window parameter is its index here.
constexpr struct {
    const char* name;
    uint8_t priceType;
} kChecks[] = {{"Check0", Proto::StallPriceType::kGold}, {"Check1", Proto::StallPriceType::kIngot}};
constexpr int kTextNoPrice = 90;
constexpr int kTextNoCurrency = 91;

}  // namespace

StallPrice::StallPrice(const std::string& name) : GameWnd(name)
{
    Build("StallPrice");
    CenterInParent(*this);
    OnTap("OK", &StallPrice::OK_OnLButtonUp);
    OnTap("Cancle", &StallPrice::Cancle_OnLButtonUp);
    if (auto* price = Child<RDWnd2DEditCL>(kPrice)) {
        price->SetBNumber(true);
        price->SetMaxCharNum(Tools::GetInputMoneyMaxCharNum());
        price->SetActiveM(true);
        // The field shows its caret, so it takes the digits that the player types without a tap first.
        price->OpenKeyboard();
    }
    for (size_t index = 0; index < std::size(kChecks); ++index) {
        if (auto* check = Child<RDWnd2DCheckCL>(kChecks[index].name)) {
            check->SetWndParam(static_cast<uint32_t>(index));
            check->SetAutoChange(false);
        }
        OnTap(kChecks[index].name, &StallPrice::Check_OnChange);
    }
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndModal);
}

void StallPrice::Check_OnChange(EventDataD& event)
{
    // The boxes choose one of two: the tapped one ends set, even when it was set before, and the other clear.
    if (!event.m_pWnd)
        return;
    const uint32_t tapped = event.m_pWnd->GetWndParam();
    for (size_t index = 0; index < std::size(kChecks); ++index) {
        if (auto* check = Child<RDWnd2DCheckCL>(kChecks[index].name))
            check->SetCheckM(index == tapped);
    }
}

void StallPrice::OK_OnLButtonUp()
{
    if (!GetWnd<GameStall>())
        return CloseM();
    const auto chosen = std::ranges::find_if(kChecks, [this](const auto& box) {
        const auto* check = Child<RDWnd2DCheckCL>(box.name);
        return check && check->GetCheckM();
    });
    if (chosen == std::end(kChecks))
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoCurrency), true, false);
    m_choice.priceType = chosen->priceType;
    const std::string digits = GetChildText(kPrice);
    if (digits.empty())
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoPrice), true, false);
    // The edit takes digits only, and no more of them than a price can have.
    uint64_t price = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), price);
    if (error != std::errc() || end != digits.data() + digits.size())
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoPrice), true, false);
    m_choice.price = price;
    m_bAnswered = true;
    RaiseEventM(WndEvent::StallPriceOK);
    CloseM();
}

void StallPrice::Cancle_OnLButtonUp()
{
    CloseM();
}

void StallPrice::CloseM()
{
    // The stall's handlers run only while this window is open, so they hear of it before it closes.
    if (!m_bAnswered && IsLiveM() && !IsClosing()) {
        m_bAnswered = true;
        if (GetWnd<GameStall>())
            RaiseEventM(WndEvent::StallPriceCancel);
    }
    GameWnd::CloseM();
}
