#include "Classes/Connection/CProtocolMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Support/TestBytes.h"

namespace {

class Dispatch : public NetFixture {
protected:
    static bool Receive(const Proto::Message& message)
    {
        return CProtocolMgr::GetInstance()->HandlePkg(Proto::EncodeMessage(message));
    }

    static auto Wrapped(const Proto::Message& message)
    {
        auto package = MakeMessage<Proto::DummyPackage>();
        package->innerBody.Assign(package->innerLength, Proto::EncodeMessage(message));
        return package;
    }

    static Proto::ErrorAck Error(int32_t code)
    {
        auto error = MakeMessage<Proto::ErrorAck>();
        error.errorCode = code;
        return error;
    }

    /// The callback leaves its parameters in the global `Answer`.
    void Expect(LuaScriptCallbackTag tag)
    {
        m_lua.Run("Answer = nil; function KeepAnswer() Answer = LuaParam end");
        CLuaScriptCallBack::GetInstance()->RegisterScript(tag, "test", "KeepAnswer");
    }

    TestLua m_lua;
};

}  // namespace

TEST_F(Dispatch, AWrapperIsOpenedOnceAndOnlyForGameAndGlobalMessages)
{
    auto key = MakeMessage<Proto::RandKeyNtf>();
    key.key.Assign(key.keyLength, "key");
    Receive(Wrapped(key));
    EXPECT_EQ(Status().m_randomKey, "");

    Receive(Wrapped(Error(1300)));
    Receive(Wrapped(Wrapped(Error(1301))));
    Receive(Error(1116));
    Receive(Error(3502));
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::HeroError), testing::ElementsAre(LuaList(1300)));
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::PlayerError), testing::ElementsAre(LuaList(1116)));

    for (const char* body : {"0f000000", "03008a01", "0100", "01000100 00"})
        EXPECT_FALSE(CProtocolMgr::GetInstance()->HandlePkg(Hex(body))) << body;
}

TEST_F(Dispatch, TheRoleTableHasHolesForUnlistedRoles)
{
    auto list = MakeMessage<Proto::GetRoleListAck>();
    list.param1 = 4;
    for (const uint8_t state : {0, 4, 3, 0}) {
        Proto::ROLE_BRIEF_INFO& role = *list.roles.Append(list.roleCount);
        role.roleGuid = list.roleCount;
        role.roleName = "Ann";
        role.level = 7;
        role.job = 3;
        role.gender = 2;
        role.param2 = state;
    }
    Expect(LuaScriptCallbackTag::RoleList);
    list.result = 1;
    Receive(list);
    EXPECT_TRUE(m_lua.Eval("Answer").IsNil());

    list.result = 0;
    Receive(list);
    CLuaValue expected;
    expected[1] = LuaList("Ann", 7, 3, 2, 0);
    expected[4] = LuaList("Ann", 7, 3, 2, 1);
    EXPECT_EQ(m_lua.Eval("Answer[1]"), expected);
    EXPECT_EQ(NetDataDB::m_RoleNameMap.size(), 4u);
}

TEST_F(Dispatch, AnswersAHeartBeatAndRefreshesAfterAReloginOnRequest)
{
    Connect();
    Receive(MakeMessage<Proto::HeartBeatReq>());
    for (const bool refresh : {false, true}) {
        LuaAux::SetLuaGlobal("RefreshData", refresh);
        Receive(MakeMessage<Proto::ReLoginAck>());
    }
    Settle();
    EXPECT_THAT(Server().GetReceived(), testing::ElementsAre(Hex("01001400"), Hex("03008501")));
}
