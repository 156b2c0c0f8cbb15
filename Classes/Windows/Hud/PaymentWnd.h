// The in-game recharge: fixed amounts and a free one, the bonus that each earns, and the payment itself, through
// the channel of the build or an order on the pay service for the game's own accounts.
#pragma once

#include "Classes/Account/Payment.h"
#include "Classes/Connection/IPayListener.h"
#include "Classes/DataMgr/GameDataObsever.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <cstdint>
#include <optional>

class PaymentWnd final : public GameWnd, public IPayListener, public RolePropertyObsever {
public:
    enum Phase : int { kNone = 0, kBonusQuery = 1, kOrder = 2 };

    explicit PaymentWnd(const std::string& name);
    ~PaymentWnd() override;

    bool IsListening() const override { return IsLiveM(); }
    void OnEstablish(SessionHandle session) { m_payment.OnEstablish(session); }
    void OnRecv(SessionHandle session, const char* data, int length) override;
    void OnError(SessionHandle session, int code, int status) override;
    void OnTerminate(SessionHandle session) override;
    void UpDatedataM() override {}
    /// Tells the player once the ingots of an accepted order have arrived.
    void UpdataRoleProperty() override;

    void updateBonusPercentUI();
    void SetBonusValue(uint32_t percent);
    void GetPayValue();
    std::string GetGoodsName(uint32_t amount) const;
    static std::string GetOrderNo();
    void startPay(const std::string& zoneId, uint32_t amount, int count);
    void PayThroughChannel(const std::string& channel, const std::string& zoneId, uint32_t amount, int32_t cents,
                           int count) const;

    void ClickCharge_OnLButtonUp(EventDataD& event);
    void CustomPayValue_OnLButtonUp();
    void AliPay_OnLButtonUp();
    void WechatPay_OnLButtonUp();
    void AppstorePay_OnLButtonUp() {}

    /// The amount of a charge button's label: the currency sign, then the number; 0 when it has none.
    static uint32_t LabelAmount(std::string_view gbkLabel);
    /// The free amount, or the text that refuses it.
    static std::optional<int> RefuseFreeAmount(std::string_view text, int64_t& amount);

private:
    std::string Path(std::string_view child) const { return "PaymentWnd\\BackWnd\\" + std::string(child); }
    void ShowDigits(RDWnd2DBaseCL& background, uint32_t percent);
    RDWnd2DBaseCL* Optional(std::string_view path) const { return dynamic_cast<RDWnd2DBaseCL*>(GetChildM(path)); }
    void SendOrder(int payMethod);
    /// The local player's ingot balance; 0 outside the world.
    static int64_t Ingots();

    /// An order of the order panel, from its request until its ingots have arrived.
    enum class OrderWatch { kNone, kSent, kAccepted };

    int m_payMethod = 0;
    uint32_t m_payValue = 0;
    int m_chargeCount = 0;
    std::string m_goodsName;
    std::string m_productId;
    std::string m_description;
    int m_phase = kNone;
    OrderWatch m_orderWatch = OrderWatch::kNone;
    int64_t m_ingotsBeforeOrder = 0;
    Payment m_payment{*this};
};
