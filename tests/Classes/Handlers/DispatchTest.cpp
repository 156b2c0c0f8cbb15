/*
 * Passes encoded messages straight to the client's dispatcher and judges it by what follows: the
 * session state, the Lua events raised and the packages the practice server receives. Receive
 * encodes a message as it would travel, and Wrapped puts one such encoding inside a DummyPackage,
 * so that calls can be nested. Connect is needed only where an answer has to leave the client.
 * TakeEvents is read after all the messages of a test, so its exact list also shows which of them
 * raised nothing.
 */
#include "Classes/Connection/CProtocolMgr.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/HeroMessages.h"
#include "Network/Protocol/Messages/LoginMessages.h"
#include "Network/Protocol/Messages/NoticeMessages.h"
#include "tests/Classes/Connection/NetFixture.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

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
    // Error 1301 sits two wrappers deep and must not surface: the HeroError list below holds 1300
    // alone. Errors 1116 and 3502 come unwrapped, and of these two only 1116 may appear as a
    // PlayerError.
    Receive(Wrapped(Wrapped(Error(1301))));
    Receive(Error(1116));
    Receive(Error(3502));
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::HeroError), testing::ElementsAre(LuaList(1300)));
    EXPECT_THAT(m_lua.TakeEvents(LuaEvent::PlayerError), testing::ElementsAre(LuaList(1116)));

    for (const char* body : {"0f000000", "03008a01", "0100", "01000100 00"})
        EXPECT_FALSE(CProtocolMgr::GetInstance()->HandlePkg(Hex(body))) << body;
}

TEST_F(Dispatch, AnswersAHeartBeatAndRefreshesAfterAReloginOnRequest)
{
    Status().m_inGame = true;  // or the link would open the login window
    Connect();
    Receive(MakeMessage<Proto::HeartBeatReq>());
    for (const bool refresh : {false, true}) {
        LuaAux::SetLuaGlobal("RefreshData", refresh);
        Receive(MakeMessage<Proto::ReLoginAck>());
    }
    // The ping's answer comes after all that the client sent.
    ASSERT_TRUE(RoundTrip());
    // Three packages stand against four triggers: the heart beat, two relogins and the round trip.
    // The relogin with RefreshData false therefore sent nothing, and the order shows that the
    // heart beat was answered first.
    EXPECT_THAT(Server().GetReceived(),
                testing::ElementsAre(Hex("01001400"), Hex("03008501"), EncodedHeader<Proto::HeartBeatAck>()));
}
