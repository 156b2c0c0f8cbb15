#include "Classes/Windows/Trade/StallPrice.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include <charconv>

namespace {

constexpr char kPrice[] = "Price";
constexpr const char* kChecks[] = {"Check0", "Check1"};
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
    }
    for (int type = 0; type < 2; ++type) {
        if (auto* check = Child<RDWnd2DCheckCL>(kChecks[type])) {
            check->SetWndParam(type);
            check->SetAutoChange(false);
        }
        OnTap(kChecks[type], &StallPrice::Check_OnChange);
    }
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndModal);
}

void StallPrice::Check_OnChange(EventDataD& event)
{
    const int tapped = event.m_pWnd ? static_cast<int>(event.m_pWnd->GetWndParam()) : -1;
    const auto* before = tapped >= 0 && tapped < 2 ? Child<RDWnd2DCheckCL>(kChecks[tapped]) : nullptr;
    const bool wasSet = before && before->GetCheckM();
    for (int type = 0; type < 2; ++type) {
        if (auto* check = Child<RDWnd2DCheckCL>(kChecks[type]))
            check->SetCheckM(type == tapped && !wasSet);
    }
}

void StallPrice::OK_OnLButtonUp()
{
    if (!GetWnd<GameStall>())
        return CloseM();
    const auto* gold = Child<RDWnd2DCheckCL>(kChecks[0]);
    const auto* ingot = Child<RDWnd2DCheckCL>(kChecks[1]);
    if (gold && gold->GetCheckM())
        m_choice.priceType = 0;
    else if (ingot && ingot->GetCheckM())
        m_choice.priceType = 1;
    else
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoCurrency), true, false);
    const std::string digits = GetChildText(kPrice);
    if (digits.empty())
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoPrice), true, false);
    // The edit takes digits only, and no more of them than a price can have.
    uint64_t price = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), price);
    if (error != std::errc() || end != digits.data() + digits.size())
        return Tools::ShowTypeMessage(Tools::kMessageBox, Text(kTextNoPrice), true, false);
    m_choice.price = price;
    RaiseEventM(WndEvent::StallPriceOK);
    CloseM();
}

void StallPrice::Cancle_OnLButtonUp()
{
    if (GetWnd<GameStall>()) {
        RaiseEventM(WndEvent::StallPriceCancel);
    }
    CloseM();
}
