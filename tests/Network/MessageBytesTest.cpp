// Bodies written out by hand, for each kind of field and each awkward layout.
#include "Network/Protocol/AllMessages.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/CheckedForm.h"
#include "Network/Protocol/Codec/Coders.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace Proto;
using testing::ElementsAre;

namespace {

std::string Zeros(size_t count)
{
    return std::string(count, '\0');
}

class MessageBytes : public testing::Test {
protected:
    /// Into an area full of rubbish, as an earlier message would leave it.
    const Message* Decode(std::string_view body)
    {
        std::memset(m_area.Get(), 0x5A, 256 * 1024);
        return DecodeMessage(body, m_area);
    }

    /// Expects `message` to encode as `body` and `body` to decode to the same message, which it gives.
    template <class T>
    const T& Travels(const T& message, const std::string& body)
    {
        EXPECT_EQ(EncodeMessage(message), body);
        const T* decoded = MessageCast<T>(Decode(body));
        EXPECT_TRUE(decoded && EncodeMessage(*decoded) == body);
        return decoded ? *decoded : message;
    }

    RecordMemory m_area;
};

TEST_F(MessageBytes, ScalarsAndBareHeaders)
{
    auto move = MakeMessage<MoveReq>();
    move.moveFlag = 1;
    move.x = 0x0102;
    move.y = 7;
    move.sendTime = 0xAABBCCDD;
    EXPECT_EQ(Travels(move, Hex("0300 1100 01 0201 0700 ddccbbaa")).x, 0x0102);

    auto delay = MakeMessage<NetDelayAck>();
    delay.value1 = 1, delay.value2 = 2, delay.value3 = 3, delay.pingTime1 = 4, delay.pingTime2 = -5;
    Travels(delay, Hex("0300 2c01 03000000 02000000 01000000 fbffffff 04000000 0000"));

    Travels(MakeMessage<HeartBeatReq>(), Hex("0100 1300"));
    Travels(MakeMessage<StopSvrNtf>(), Hex("0700 1200"));
    EXPECT_TRUE(MessageCast<TeamLeave>(Decode(Hex("0200 0900 ffff")))) << "trailing bytes are ignored";
}

TEST_F(MessageBytes, AnOverlongTextIsCutOnSendingButRefusedOnReceiving)
{
    auto kick = MakeMessage<TeamKick>();
    const std::string name = std::string(30, 'a') + "\xB3\xC9";
    kick.roleName = name;
    EXPECT_EQ(Travels(kick, Hex("0200 0800 1f00") + name.substr(0, 31)).roleName, name.substr(0, 31));
    EXPECT_FALSE(Decode(Hex("0200 0800 2000") + name));

    auto chat = MakeMessage<PrivateChatNtf>();
    chat.channel = 6;
    chat.msg.senderName = kick.roleName;
    chat.msg.senderName = "Al";
    const auto& heard = Travels(chat, Hex("0200 0100 06 0200 416c 0000"));
    EXPECT_STREQ(heard.msg.senderName.c_str(), "Al");
    EXPECT_TRUE(heard.msg.text.empty());
}

TEST_F(MessageBytes, BlobsAndFixedBytes)
{
    auto login = MakeMessage<LoginReq>();
    login.account = "me";
    login.passwordKey.Assign(login.keyLength, Hex("00ff00"));
    login.deviceId = "d";
    const auto& seen = Travels(login, Hex("0100 0000 0200 6d65 00000000 03000000 00ff00 0100 64"));
    EXPECT_EQ(seen.passwordKey.Chars(seen.keyLength), Hex("00ff00"));

    auto keys = MakeMessage<ShortcutSet>();
    keys.hotKeys[0] = 1, keys.hotKeys[31] = 2;
    Travels(keys, Hex("0300 8c00 01") + Zeros(30) + Hex("02"));

    auto dummy = MakeMessage<DummyPackage>();
    dummy->innerBody.Assign(dummy->innerLength, Hex("0300 2d00"));
    Travels(*dummy, Hex("0300 0101 0000000000000000 04000000 0300 2d00"));

    auto captcha = MakeMessage<CaptchaReq>();
    captcha.text.Assign(captcha.textLength, std::string(300, 't'));
    Travels(captcha, Hex("0300 5d01 0000 0000 0000 ff") + std::string(255, 't') + Hex("0000"));
}

TEST_F(MessageBytes, AnItemNestsItsExtensionAndVariables)
{
    auto added = MakeMessage<ItemAddAck>();
    ITEM_INFO& item = added->item;
    item.itemGuid = 0x4000000000000001, item.itemId = 2, item.itemName = "n", item.param1 = 3;
    item.position = 4, item.amount = 5, item.durability = -1, item.maxDurability = 6;
    item.useCount = 7, item.bindState = 8, item.lifeTime = 9;
    item.extLength = 200;
    item.custom.data.Assign(item.custom.dataLength, "xy");
    const std::string record = Hex("0100000000000040 0200 0100 6e 0300000000000000 0400 0500 ffffffff 06000000"
                                   "0700 08 09000000 c8") +
                               Zeros(128) + Hex("0200 7879");
    EXPECT_EQ(Travels(*added, Hex("0300 2100") + record).item.extLength, 200);

    std::string alone(record.size(), '\0');
    CNetData data;
    data.Prepare(alone.data(), static_cast<int>(alone.size()));
    EXPECT_EQ(EnCodeITEM_INFO(&item, &data), static_cast<int>(record.size()));
    EXPECT_EQ(alone, record);
}

TEST_F(MessageBytes, ACountMayStandApartFromItsArray)
{
    auto list = MakeMessage<GetRoleListAck>();
    list.param1 = 9;
    ROLE_BRIEF_INFO& role = *list.roles.Append(list.roleCount);
    role.roleGuid = 9, role.roleName = "R", role.level = 40, role.job = 2, role.gender = 1;
    Travels(list, Hex("0100 0a00 00000000 0000 01 0900000000000000"
                      "0900000000000000 0100 52 0000 28000000 00 02 00 00 01 0000 0000 00000000"));

    auto orders = MakeMessage<DelegateMineAck2>();
    orders->buyOrders.Append(orders->buyCount)->param1 = 1;
    orders->sellOrders.Append(orders->sellCount)->param5 = 2;
    Travels(*orders, Hex("0300 5601 01000000 01000000 01") + Zeros(30) + Zeros(22 + 42) + Hex("02"));
}

TEST_F(MessageBytes, OneCountMayServeSeveralArrays)
{
    auto attributes = MakeMessage<RoleAttrNtf>();
    attributes.attrCount = 2;
    attributes.attrIds[0] = 1, attributes.attrIds[1] = 2;
    attributes.attrValues[0] = 10, attributes.attrValues[1] = 11;
    const auto& seen = Travels(attributes, Hex("0300 1b00 0000000000000000 0200 0100 0200 0a000000 0b000000"));
    EXPECT_THAT(seen.attrValues.View(seen.attrCount), ElementsAre(10, 11));

    auto stall = MakeMessage<TradeStall>();
    stall.itemCount = 1;
    stall.itemGuids[0] = 5, stall.priceTypes[0] = 2, stall.prices[0] = 9;
    Travels(stall, Hex("0300 6900 0000 0100 0500000000000000 02 0900000000000000"));

    auto goods = MakeMessage<TradeStallQueryNtf>();
    goods->itemCount = 1;
    goods->items[0].itemGuid = 5, goods->priceTypes[0] = 2, goods->prices[0] = 9;
    Travels(*goods, Hex("0300 6d00 0000000000000000 0000 0100 0900000000000000 02 05") + Zeros(41));
}

TEST_F(MessageBytes, ALaterVersionAppendsToTheEarlierOne)
{
    auto monster = MakeMessage<MonsterAppearNtf6>();
    monster->objectId = 0x2000000000000001, monster->templateId = 2, monster->x = 70000, monster->y = -1;
    monster->direction = 3, monster->hp = 4, monster->maxHp = 5, monster->level = 6, monster->runSpeed = 7;
    monster->buffs.Append(monster->buffCount, {.buffId = 8, .param1 = 9, .param2 = 10, .param3 = 11});
    monster->param2 = -2, monster->propValue = 12, monster->param4 = 13;
    monster->values.Append(monster->valueCount, 14);
    Travels(*monster, Hex("0300 5c01 0100000000000020 0200 70110100 ffffffff 03 04000000 05000000 00 06 0700"
                          "0100 0800 0900 0a000000 0b00000000000000 0000 00"
                          "feff 0c00 0000 00000000 0d000000 0100 0e000000"));
}

TEST_F(MessageBytes, CountsOutOfRangeTravelUnclampedOrFail)
{
    const struct {
        std::string_view what, start;
        int bytesAfter;  // that must follow; -1 when no number of them will do
    } cases[] = {
        {"150 of 100 titles", "0300 8000 96000000", 100 * 6},
        {"a negative int32 count of records", "0300 8000 ffffffff", 0},
        {"a uint32 count is unsigned", "0300 f000 ffffffff", 100 * 10},
        {"150 of 100 attributes", "0300 1b00 0000000000000000 9600", 100 * 2 + 100 * 4},
        {"200 of 128 key bytes", "0100 0c00 c8000000", 128},
        {"255 of 256 room members", "0300 6f01 00000000 ff", 255 * 15},
        {"the longest variable payload", "0300 cf00 ffff", 65535},
        {"a uint32 blob length with the top bit", "0100 0c00 00000080", -1},
        {"a negative int32 blob length", "0200 1b00 ffffffff", -1},
        {"a negative int16 raw count", "0300 2801 00000000 ffff", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Message* decoded = Decode(Hex(c.start) + Zeros(70000));
        ASSERT_EQ(decoded != nullptr, c.bytesAfter >= 0);
        if (decoded) {
            EXPECT_EQ(EncodeMessage(*decoded), Hex(c.start) + Zeros(c.bytesAfter));
        }
    }

    auto notice = MakeMessage<FamilyNoticeEditReq>();
    notice.noticeLength = -1;
    EXPECT_EQ(EncodeMessage(notice), "");
}

TEST(FieldTypes, ViewsAndAppendsStayInsideTheArray)
{
    auto charts = MakeMessage<TradeMallChartsAck>();
    for (uint32_t id = 1; id <= 6; ++id)
        EXPECT_EQ(charts.items.Append(charts.itemCount, {.param1 = id}), id <= 5);
    EXPECT_EQ(charts.itemCount, 5);
    EXPECT_EQ(charts.items.View(200).back().param1, 5u);
    EXPECT_TRUE(charts.items.View(-1).empty());

    // Here the count is narrower than the array.
    auto room = MakeMessage<MobaRoomMemberListNtf>();
    room.memberCount = 255;
    EXPECT_EQ(room.members.Append(room.memberCount), nullptr);
    auto custom = MakeMessage<PlayerCustomAck>();
    custom->customData.data.Assign(custom->customData.dataLength, Zeros(65536));
    EXPECT_EQ(custom->customData.dataLength, 65535);
}

TEST_F(MessageBytes, ACheckedFormCarriesTheFormAndTheKeyedDigestOfItAndTheCheckData)
{
    auto form = MakeMessage<SubmitForm>();
    form->formName = "f";
    form->functionName = "main";
    PARAM_INFO& param = *form->params.Append(form->paramCount);
    param.paramType = 9, param.paramValue = "7";
    const std::string fields = Hex("0100 66 0400 6d61696e 0100 09 0100 37");
    Travels(*form, Hex("0300 1f00") + fields);

    // HMAC-MD5 under the key "form-key" of the check data 'mode 02 03 ... 20' followed by
    // 0100 66 0400 6d61696e 0100 09 0100 37: both names, the count and the parameter, each text after its length.
    const struct {
        uint8_t mode;
        std::string_view value;
    } cases[] = {
        // clang-format off
        {1, "54f055c4"},
        {2, "9562abdc"},
        {3, "3e90852f7cd8966b"},
        {0, ""},  // no mode, no value
        {4, ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Bytes<32> check;
        std::iota(check.begin(), check.end(), uint8_t{1});
        check[0] = c.mode;
        const std::string value = Hex(c.value);
        Travels(*MakeCheckedForm(form, check, "form-key"),
                Hex("0300 3b01") + fields + value + Zeros(32 - value.size()));
    }

    // Another key, or another parameter, gives another value.
    Bytes<32> check;
    std::iota(check.begin(), check.end(), uint8_t{1});
    const auto valueUnder = [&](std::string_view key) {
        const Bytes<32> value = FormCheckValue(*form, check, key);
        return std::string(value.begin(), value.end());
    };
    EXPECT_NE(valueUnder("other-key"), valueUnder("form-key"));
    param.paramValue = "8";
    EXPECT_EQ(valueUnder("form-key"), Hex("1cee7d4d") + Zeros(28));
}

}  // namespace
