/*
 * Runs the recharge panel from the choice of an amount to the message that the ingots have come. A
 * charge button or the free amount leads to startPay, which either hands the purchase to the
 * channel of the build or, for the game's own accounts, only shows the bonus and leaves the player
 * to the order panel. That panel's Alipay and WeChat buttons send an order through m_payment. The
 * same connection object serves the bonus query made on opening, so m_phase tells OnTerminate
 * which of the two a reply answers. After an accepted order, m_orderWatch and the stored balance
 * let role property updates detect the credit.
 */
#include "Classes/Windows/Hud/PaymentWnd.h"

#include "Classes/Account/PlatformSDK.h"
#include "Classes/Account/PlatformServer.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/DataManager.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Roles/RoleAttr.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Clock.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <charconv>
#include <ctime>
#include <limits>
#include <span>

namespace {

constexpr int kTextCompany = 339;
constexpr int kTextGoodsUnit = 438;
constexpr int kTextReplyPending = 506;
constexpr int kTextNoWeChatPay = 508;
constexpr int kTextNoAmount = 509;
constexpr int kTextAmountTooLarge = 510;
constexpr int kTextAmountTooSmall = 511;
constexpr int kTextPaymentReceived = 10502;

constexpr int kDefaultChargeButtons = 7;
// An exclusive limit: 99999999 is accepted and 100000000 is refused. It also keeps a free amount
// well inside uint32_t, to which it is cast later.
constexpr int64_t kMaxFreeAmount = 100000000;
constexpr int64_t kCentsPerUnit = 100;
// The picture of the digit 0; the others follow in order, so 7 is this number plus 7.
constexpr uint32_t kDigitImage = 1853200033;
constexpr size_t kCurrencySignBytes = 2;
constexpr char kMiniProgramMark[] = "mini_programid";

/// The channels that take payments themselves; any other tag is the game's own accounts.
constexpr std::string_view kChannels[] = {"zorb",  "roviva",  "yijie",  "quick", "quick2", "uc",      "tupak",  "cadro",
                                          "pexil", "vostrel", "huawei", "k9",    "zunt",   "mirquas", "6464pod"};
/// Those whose pay call takes the amount in cents as a 32-bit integer.
constexpr std::string_view kCentChannels[] = {"zorb", "yijie", "quick", "quick2", "tupak", "pexil"};

bool IsOneOf(std::span<const std::string_view> tags, std::string_view tag)
{
    return std::ranges::find(tags, tag) != tags.end();
}

// Can be null, so callers test the result before they use it.
const GameServerList* Servers()
{
    return GameSettingParse::GetInstance()->GetServerList();
}

// Reads the leading digits and ignores what follows, so "12.50" gives 12. Empty text, text that
// does not begin with a digit and a number too large for 32 bits all give 0, which callers take as
// no amount.
uint32_t ReadAmount(std::string_view text)
{
    uint32_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() ? amount : 0;
}

}  // namespace

PaymentWnd::PaymentWnd(const std::string& name) : GameWnd(name)
{
    BuildScript("PaymentWnd");
    // The script states the number of charge buttons in user value 0; a 0 there means the default
    // of 7.
    m_chargeCount = GetUserData(0) != 0 ? GetUserData(0) : kDefaultChargeButtons;
    // Leaving the constructor early, here or at a missing button background below, also skips the
    // bonus query and the registration for role properties.
    if (!Optional("PaymentWnd\\BackWnd"))
        return;
    if (Optional(Path("ChargeWnd"))) {
        for (int i = 1; i <= m_chargeCount; ++i) {
            const std::string background = Path("ChargeWnd\\BtnBg" + std::to_string(i));
            if (!Optional(background))
                return;
            if (RDWnd2DBaseCL* button = Optional(background + "\\BtnCharge")) {
                // The button's number, counted from 1, becomes its "id" property, which the click
                // handler reads back as the product id.
                button->AddWndProperty("id", std::to_string(i));
                OnTap(background + "\\BtnCharge", &PaymentWnd::ClickCharge_OnLButtonUp);
            }
        }
    }
    OnTap(Path("OrderWnd\\AliPayBG"), &PaymentWnd::AliPay_OnLButtonUp);
    OnTap(Path("OrderWnd\\WechatBG"), &PaymentWnd::WechatPay_OnLButtonUp);
    // A device without WeChat Pay is not offered it, and Alipay stands alone, above the middle button.
    RDWnd2DBaseCL* wechat = Optional(Path("OrderWnd\\WechatBG"));
    const RDWnd2DBaseCL* middle = Optional(Path("OrderWnd\\ConfirmBtn"));
    RDWnd2DBaseCL* alipay = Optional(Path("OrderWnd\\AliPayBG"));
    if (wechat && !PlatformSDK::GetInstance()->hasPayPlatform(PlatformSDK::kWeChatPay)) {
        wechat->SetVisibleM(false);
        // Centres on the middle button and keeps the height. With the middle button at x 200 and
        // 100 wide, an Alipay button 60 wide goes to 200 + (100 - 60) / 2 = 220.
        if (alipay && middle)
            alipay->SetPosM(middle->GetPosM().x + (middle->GetSizeM().width - alipay->GetSizeM().width) / 2,
                            alipay->GetPosM().y);
    }
    OnTap(Path("OrderWnd\\ConfirmBtn"), [] {});
    SetChildUtf8(Path("OrderWnd\\CompanyName"), Text(kTextCompany));
    OnTap(Path("OtherWnd\\Btn_Confirm"), &PaymentWnd::CustomPayValue_OnLButtonUp);
    // Shows the bonuses that DataManager already holds; the reply to the query below paints them
    // again.
    updateBonusPercentUI();
    // Set before the request, because OnTerminate decides by the phase what a reply means.
    m_phase = kBonusQuery;
    m_payment.queryBonus();
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
}

PaymentWnd::~PaymentWnd()
{
    // The observer holds a pointer to this window, so it must be withdrawn before the window is
    // gone.
    GameDataObsever::GetInstance()->UnRegisterRolePropertyObs(this);
    m_payment.init();
    m_payment.closeSocket();
}

void PaymentWnd::OnRecv(SessionHandle session, const char* data, int length)
{
    m_payment.OnRecv(session, data, length);
}

void PaymentWnd::OnError(SessionHandle session, int code, int status)
{
    m_payment.OnError(session, code, status);
}

void PaymentWnd::OnTerminate(SessionHandle session)
{
    // Payment handles the end of the session first; the reply flag, state and data are read after
    // that. A session that ends without a reply changes neither the phase nor the order watch.
    m_payment.OnTerminate(session);
    if (!m_payment.m_replyReceived)
        return;
    // Success alone is not enough to act on: the phase picks the branch. A failed query and a
    // failed order both end in the last branch, which shows the reply's text, but only a failed
    // order stops the watch for ingots.
    const bool success = m_payment.m_state == PayRegisterNet::kStateSuccess;
    if (m_phase == kBonusQuery && success) {
        if (!m_payment.m_data.empty()) {
            DataManager::getInstance()->parseBonusStr(m_payment.m_data);
            updateBonusPercentUI();
        }
    } else if (m_phase == kOrder && success) {
        // The order was placed as WeChat Pay, but the reply may describe a mini program payment
        // instead. The marker in its data switches the method before the SDK is called.
        if (m_payMethod == PlatformSDK::kWeChatPay && m_payment.m_data.find(kMiniProgramMark) != std::string::npos)
            m_payMethod = PlatformSDK::kWeChatMiniProgramPay;
        PlatformSDK& sdk = *PlatformSDK::GetInstance();
        sdk.pay(static_cast<PlatformSDK::PAY_PLATFORM>(m_payMethod), m_payment.m_data);
        if (!m_payment.m_orderId.empty())
            sdk.umengStartPay(std::to_string(GameStatus::GetInstance()->m_userId), m_payment.m_orderId,
                              GetGoodsName(m_payValue), std::to_string(m_payValue));
        // The game server credits the ingots once the store has confirmed; they may be here already.
        m_orderWatch = OrderWatch::kAccepted;
        UpdataRoleProperty();
    } else {
        if (m_phase == kOrder)
            m_orderWatch = OrderWatch::kNone;
        Tools::ShowDefaultMessageBox(m_payment.ReplyText());
    }
    // Comes last, since the branches above still need the data, order id and text of the reply.
    m_payment.init();
}

// Signed 64 bits, so that the difference from an earlier balance may be negative without wrapping.
int64_t PaymentWnd::Ingots()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    return player ? static_cast<int64_t>(player->GetRoleProperty()[RoleExtAttr::Ingot]) : 0;
}

void PaymentWnd::UpdataRoleProperty()
{
    // While the order is only sent, changes of the balance are ignored here. They are not lost:
    // the comparison is with the balance from before the order, and OnTerminate calls this method
    // again on acceptance.
    if (m_orderWatch != OrderWatch::kAccepted)
        return;
    // With 500 ingots before the order and 800 now, 300 are reported. An unchanged or lower
    // balance keeps the watch open for a later update.
    const int64_t gained = Ingots() - m_ingotsBeforeOrder;
    if (gained <= 0)
        return;
    // Ends the watch before the message is shown, so that further property updates do not announce
    // the same order again.
    m_orderWatch = OrderWatch::kNone;
    Tools::ShowDefaultMessageBox(Format(Text(kTextPaymentReceived), gained));
}

// Skips the two bytes of the sign and reads the rest: a sign followed by "30" gives 30. A label
// shorter than the sign gives 0, because substr past the end would throw.
uint32_t PaymentWnd::LabelAmount(std::string_view gbkLabel)
{
    return gbkLabel.size() < kCurrencySignBytes ? 0 : ReadAmount(gbkLabel.substr(kCurrencySignBytes));
}

void PaymentWnd::updateBonusPercentUI()
{
    for (int i = 1; i <= m_chargeCount; ++i) {
        const std::string background = Path("ChargeWnd\\BtnBg" + std::to_string(i));
        RDWnd2DBaseCL* backgroundWnd = Optional(background);
        const RDWnd2DBaseCL* button = backgroundWnd ? Optional(background + "\\BtnCharge") : nullptr;
        // The first missing button ends the whole pass, so the buttons after it keep what they
        // show.
        if (!button)
            return;
        // A window's text is GBK, where the currency sign is two bytes.
        const uint32_t amount = LabelAmount(button->GetTextM());
        const uint32_t percent = DataManager::getInstance()->getBonus(amount);
        SetChildVisible(background + "\\percent", percent != 0);
        SetChildVisible(background + "\\bonus", percent != 0);
        ShowDigits(*backgroundWnd, percent);
    }
}

// Draws the percentage as one image per digit, aligned to the right. For 15 the digits stand at x
// 12 and 22, for 5 the single digit stands at 22: the last one keeps its place whatever the
// length.
void PaymentWnd::ShowDigits(RDWnd2DBaseCL& background, uint32_t percent)
{
    constexpr int kDigitStep = 10, kDigitX = 32, kDigitY = 37;
    const std::string digits = std::to_string(percent);
    const int count = static_cast<int>(digits.size());
    for (int j = 0; j < count; ++j) {
        const std::string name = "bonus_num" + std::to_string(j);
        // The images are found again by name on later calls, so each is created once and then only
        // moved and given a new picture.
        auto* image = dynamic_cast<RDWnd2DImageCL*>(background.FindChildM(name));
        if (!image) {
            image = new RDWnd2DImageCL(name, &background, 0, 0, 0);
            image->AttachNode(1);
            image->SetEnableM(false);
        }
        image->SetPosM(kDigitStep * j - kDigitStep * count + kDigitX, kDigitY);
        image->SetImageID(kDigitImage + (digits[j] - '0'));
        // A percentage of 0 still yields the one digit "0", which is hidden here.
        image->SetVisibleM(percent != 0);
    }
}

void PaymentWnd::SetBonusValue(uint32_t percent)
{
    SetChildGbk(Path("OrderWnd\\BonusPercent"), std::to_string(percent) + "%");
    SetChildVisible(Path("OrderWnd\\BonusPercent"), percent != 0);
    SetChildVisible(Path("OrderWnd\\Text7"), percent != 0);
}

// Reads the amount from the order panel at the moment of payment. SendOrder uses the stored value,
// and so does OnTerminate when it reports the purchase.
void PaymentWnd::GetPayValue()
{
    m_payValue = ReadAmount(GetChildText(Path("OrderWnd\\RMB")));
}

std::string PaymentWnd::GetGoodsName(uint32_t amount) const
{
    // The name taken from a tapped charge button comes first; the generated one is for when there
    // is none.
    if (!m_goodsName.empty())
        return m_goodsName;
    // An amount of 30 becomes "3000" followed by the unit text. It is widened before multiplying,
    // since a large 32-bit amount times 100 would wrap.
    return std::to_string(int64_t{amount} * kCentsPerUnit) + Text(kTextGoodsUnit);
}

// Joins a local time stamp of 14 digits, exact to the second, with a random tail from 0 to 9999.
// The tail is not padded, so the number is 15 to 18 digits long and must not be split by counting
// from its end.
std::string PaymentWnd::GetOrderNo()
{
    const std::time_t now = Engine::Clock::Milliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    // The remainder carries the sign of the random number; abs turns -42 into 42 so that no minus
    // sign gets into the order number.
    const int tail = std::abs(RandomGen::GetInstance()->GetOneRandNum(0) % 10000);
    return stamp + std::to_string(tail);
}

void PaymentWnd::ClickCharge_OnLButtonUp(EventDataD& event)
{
    RDWndBaseCL* button = event.m_pWnd;
    if (!button || !Servers())
        return;
    const uint32_t amount = button->GetWndParam();
    // These three are stored before startPay, because the channel calls take the goods name,
    // product id and description from the members and not from arguments.
    m_goodsName = button->GetWndProperty("name");
    m_productId = button->GetWndProperty("id");
    m_description = button->GetWndProperty("desc");
    RDLog("id = %s, name = %s, desc = %s", m_productId, m_goodsName, m_description);
    if (amount < 1) {
        RDLog("充值额度不能为0");
        return;
    }
    startPay(Servers()->m_AreaID, amount, 1);
}

// Accepts 1 to 99999999 and returns nothing then; otherwise it returns the id of the text to show.
// The amount is set to 0 first, since from_chars leaves it alone when the text has no leading
// number, and such text is then refused as too small.
std::optional<int> PaymentWnd::RefuseFreeAmount(std::string_view text, int64_t& amount)
{
    amount = 0;
    std::from_chars(text.data(), text.data() + text.size(), amount);
    if (amount < 1)
        return kTextAmountTooSmall;
    if (amount >= kMaxFreeAmount)
        return kTextAmountTooLarge;
    return std::nullopt;
}

void PaymentWnd::CustomPayValue_OnLButtonUp()
{
    int64_t amount = 0;
    if (const std::optional<int> refusal = RefuseFreeAmount(GetChildText(Path("OtherWnd\\Cash")), amount))
        return Tools::ShowDefaultMessageBox(Text(*refusal));
    // The cast loses nothing, because the check above has bounded the amount. Without a server
    // list the tap has no effect.
    if (const GameServerList* servers = Servers())
        startPay(servers->m_AreaID, static_cast<uint32_t>(amount), 1);
}

void PaymentWnd::AliPay_OnLButtonUp()
{
    if (m_payment.m_replyReceived)
        return Tools::ShowDefaultMessageBox(Text(kTextReplyPending));
    GetPayValue();
    if (m_payValue == 0)
        return Tools::ShowDefaultMessageBox(Text(kTextNoAmount));
    SendOrder(PlatformSDK::kAliPay);
}

void PaymentWnd::WechatPay_OnLButtonUp()
{
    if (m_payment.m_replyReceived)
        return Tools::ShowDefaultMessageBox(Text(kTextReplyPending));
    GetPayValue();
    if (m_payValue == 0)
        return Tools::ShowDefaultMessageBox(Text(kTextNoAmount));
    // Asked again at the time of payment, independently of whether the constructor hid the button.
    if (!PlatformSDK::GetInstance()->hasPayPlatform(PlatformSDK::kWeChatPay))
        return Tools::ShowDefaultMessageBox(Text(kTextNoWeChatPay));
    SendOrder(PlatformSDK::kWeChatPay);
}

// Everything a reply or a balance update is judged by is set before the request goes out: the
// method, the phase, the balance to compare with and the watch.
void PaymentWnd::SendOrder(int payMethod)
{
    m_payMethod = payMethod;
    m_phase = kOrder;
    m_ingotsBeforeOrder = Ingots();
    m_orderWatch = OrderWatch::kSent;
    if (payMethod == PlatformSDK::kAliPay)
        m_payment.buyProductUseAli(m_payValue);
    else
        m_payment.buyProductUseWechat(m_payValue);
}

// Sorts the purchase into three ways. A tag outside kChannels stops at the order panel, some
// channels go through PlatformServer and return, and the rest fall through to PayThroughChannel.
void PaymentWnd::startPay(const std::string& zoneId, uint32_t amount, int count)
{
    const std::string& channel = GameStatus::GetInstance()->m_channelTag;
    if (!IsOneOf(kChannels, channel)) {
        // The game's own accounts: the player pays from the order panel.
        SetBonusValue(DataManager::getInstance()->getBonus(amount));
        return;
    }
    // Computed in 64 bits so that the limit can be tested before narrowing. The highest amount
    // that passes is 21474836, or 2147483600 cents; one unit more exceeds a 32-bit integer.
    const int64_t cents = int64_t{amount} * kCentsPerUnit;
    if (IsOneOf(kCentChannels, channel) && cents > std::numeric_limits<int32_t>::max())
        return Tools::ShowDefaultMessageBox(Text(kTextAmountTooLarge));
    // The channels whose orders the operator's services sign first.
    PlatformServer& signing = *PlatformServer::GetInstance();
    const std::string goods = GetGoodsName(amount);
    // Always two decimals, so 30 becomes "30.00".
    const std::string price = Format("%.02f", static_cast<double>(amount));
    if (channel == "roviva")
        return signing.wifiPay(goods, price, "wifi-" + GetOrderNo());
    if (channel == "uc")
        return signing.ucPay(std::to_string(amount));
    if (channel == "tupak")
        return signing.tupakPay(m_productId, goods, m_description, std::to_string(cents));
    if (channel == "cadro")
        return signing.cadroPay(std::to_string(amount), goods);
    if (channel == "pexil")
        return signing.pexilPay(goods, std::to_string(cents), GetOrderNo());
    if (channel == "huawei")
        return signing.huaweiPay(goods, goods, "qv-huawei" + GetOrderNo(), price);
    if (channel == "k9")
        return signing.k9Pay("k9-" + GetOrderNo(), price, goods, "-1");
    // The narrowing is harmless: the channels that read the cents argument in PayThroughChannel
    // are all in kCentChannels and were checked above; the others there use the whole amount.
    PayThroughChannel(channel, zoneId, amount, static_cast<int32_t>(cents), count);
}

void PaymentWnd::PayThroughChannel(const std::string& channel, const std::string& zoneId, uint32_t amount,
                                   int32_t cents, int count) const
{
    const std::string goods = GetGoodsName(amount);
    const std::string order = GetOrderNo();
    const PlatformSDK& sdk = *PlatformSDK::GetInstance();
    const GameServerList* servers = Servers();
    const GameStatus& status = *GameStatus::GetInstance();
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    // The tail that the channel's pay notice brings back to the game's pay service.
    const auto partnerExtra = [&](std::string_view tag) {
        // Uses servers without a test, so it may be called only from branches that have checked
        // the pointer.
        const PlatformServer& channelLogin = *PlatformServer::GetInstance();
        return channelLogin.GetOpenId() + "^" + servers->m_AreaID + "^" + channelLogin.GetAppId() + "^" +
               servers->m_AgentID + "^" + std::string(tag);
    };
    // Each branch tests the pointers it needs. When the server list or the player is missing, or
    // the tag matches no branch, no payment is started and no message is shown.
    if (channel == "zorb") {
        sdk.zorPay(goods, zoneId, cents, 1);
    } else if (channel == "yijie" && servers) {
        sdk.yijiePay(goods, static_cast<uint32_t>(cents), static_cast<uint32_t>(count),
                     status.m_loginAccount + "^" + zoneId + "^5^" + servers->m_AgentID + "^yijie");
    } else if ((channel == "quick" || channel == "quick2") && servers && player) {
        // The player, server and family names are held in GBK and are converted to UTF-8 for this
        // call. The sum is passed twice, in cents and in whole units: 3000 and 30.0 for an amount
        // of 30.
        const SRoleProp& prop = player->GetRoleProperty();
        sdk.quickPay(
            {StringHelper::uint64ToString(prop.roleId), StringHelper::convertGBKToUTF8(player->GetPlayerName(), true),
             std::to_string(prop[RoleAttr::Level]), zoneId, StringHelper::convertGBKToUTF8(status.m_serverName, true),
             StringHelper::uint64ToString(prop[RoleExtAttr::Ingot]), std::to_string(prop[RoleAttr::VipLevel]),
             StringHelper::convertGBKToUTF8(player->GetFamilyName(), true), order, Text(kTextGoodsUnit), m_productId},
            cents, double(amount), status.m_loginAccount + "^" + zoneId + "^8^" + servers->m_AgentID + "^" + channel);
    } else if (channel == "vostrel" && servers) {
        sdk.vostrelPay(std::to_string(amount), partnerExtra("vostrel"));
    } else if (channel == "zunt" && servers && player) {
        sdk.zuntPay(static_cast<float>(amount), goods, servers->m_AreaID,
                    StringHelper::uint64ToString(player->GetRoleProperty().roleId), "zunt-" + order,
                    partnerExtra("zunt"));
    } else if ((channel == "mirquas" || channel == "6464pod") && servers && player) {
        // Two channels share this call; passing the channel itself as the tag keeps them apart in
        // the extra text.
        sdk.ostrelPay(StringHelper::uint64ToString(player->GetRoleProperty().roleId), std::to_string(amount),
                      servers->m_AreaID, goods, m_description, partnerExtra(channel));
    }
}
