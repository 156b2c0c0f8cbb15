// The forms, scripts and switches with which the server steers the client, and the scripts' ways back.
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/Messages/FamilyMessages.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "Network/Protocol/Messages/TeamMessages.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using Events = std::vector<CLuaValue>;

// Packs text as a zlib stream. compressBound gives the largest size possible, compress replaces
// length by the real one, and the unused tail is cut off.
std::string Deflate(std::string_view text)
{
    uLongf length = compressBound(text.size());
    std::string packed(length, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    return packed.substr(0, length);
}

class ServerSteering : public testing::Test {
protected:
    // Recording starts after the entry, so events raised while entering do not turn up in the
    // lists that the tests compare whole.
    ServerSteering()
    {
        self = client.EnterWorld();
        client.Server().RunCommand("clear_monsters", std::vector<std::string>{"village"});
        TestLua::RecordEvents();
    }

    // The message travels from the practice server over the connection, so the client needs time
    // to get it. The checks after a Receive rely on this wait.
    void Receive(const Proto::Message& message)
    {
        client.Server().SendToAll(message);
        client.Wait(150);
    }

    // Only the flag is set here: a caller that passes compressed as true must hand over data
    // already packed by Deflate.
    void ShowForm(std::string_view name, std::string_view data, bool compressed = false)
    {
        auto form = MakeMessage<Proto::ShowFormNtf>();
        form.formName = name;
        form.data.Assign(form.dataLength, data);
        form.compressed = compressed;
        Receive(form);
    }

    // Looks the player up at each call and dereferences the result, so it may only be used while
    // the character is in the world.
    static CPlayerSelfCL& Player() { return *GameSence::GetInstance()->GetPlayerSelf(); }

    TestClient client;
    uint64_t self = 0;
};

TEST_F(ServerSteering, OnlyUnknownFormsReachTheScripts)
{
    const std::string longText(5000, 'a');
    // The client knows this name, so no script event may come. The next line adds one space, which
    // makes it an unknown form: it reaches the scripts with the space kept and its data turned
    // from GBK into UTF-8.
    ShowForm(Gbk("行会仓库"), "");
    ShowForm(Gbk("行会仓库 "), Gbk("屠龙刀"));
    // The unpacked text has a zero byte after 5000 letters, and the scripts must see only what
    // stands before it.
    ShowForm("Long", Deflate(longText + '\0' + "hidden"), true);
    // A stream cut to 12 bytes, like an empty one below, cannot be unpacked, and such a form
    // raises no event at all.
    ShowForm("Cut", Deflate(longText).substr(0, 12), true);
    ShowForm("Empty", "", true);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ServerForm),
              (Events{LuaList("行会仓库 ", "屠龙刀"), LuaList("Long", longText)}));

    // The old content shows that a failed unpacking empties the output. The 17 MiB of one letter
    // pack into a small stream, so what must be refused is the unpacked size.
    std::string text = "stale";
    EXPECT_FALSE(NetDataGS::Uncompr(Deflate(std::string(17 << 20, 'a')), text));
    EXPECT_EQ(text, "");
}

TEST_F(ServerSteering, TheWalkingFormWalksOnlyWhenWellFormed)
{
    const TerrainPoint start = Player().GetCurPosition();
    // A fifth field makes the text malformed, and the player must still stand at the start a
    // second later.
    ShowForm(Gbk("自动寻路表单"), "2#village#14#12#0");
    client.Wait(1000);
    EXPECT_EQ(Player().GetCurPosition(), start);
    // Spaces round the fields and the empty field between the doubled signs are dropped, which
    // leaves the four fields 2, village, 14 and 12.
    ShowForm(Gbk("自动寻路表单"), "2 # village ## 14 # 12");
    EXPECT_TRUE(client.WaitUntil([] { return Player().GetCurPosition() == TerrainPoint(14, 12); }));
}

TEST_F(ServerSteering, AnswersBringTheCheckBlockAndATeleportStartsTheAttackOnce)
{
    // The script function counts its calls, so the test can tell one start of the attack from two.
    client.Eval("Attacks = 0 function OnTaskAutoAttack() Attacks = Attacks + 1 end");
    GameStatus::GetInstance()->m_taskAutoAttack = true;
    const auto answer = [&](std::string_view name, std::string_view result) {
        auto ack = MakeMessage<Proto::SubmitFormAck2>();
        ack.formName = name;
        ack.result = result;
        ack.checkData[31] = 7;
        Receive(ack);
    };

    // Even an answer with an empty result must store its check block; its last byte is the one
    // compared.
    answer(Gbk("行会"), "");
    EXPECT_EQ(GameStatus::GetInstance()->m_formCheck[31], 7);
    // The client does not know this name, so this is the one answer that the scripts may see, as
    // the last check demands.
    answer("Own", "No");
    // A result with text is a refusal: it must not start the attack, yet it leaves the attack
    // armed for the success that follows.
    answer(Gbk("超链接传送"), "Too far");
    client.Wait(1200);
    EXPECT_EQ(client.Eval("Attacks"), CLuaValue(0));
    // Two successes come in a row, but the first uses up the armed attack, so the count ends at 1.
    // The wait afterwards leaves room for a delayed second start.
    answer(Gbk("超链接传送"), "");
    answer(Gbk("超链接传送"), "");
    client.Wait(1200);
    EXPECT_EQ(client.Eval("Attacks"), CLuaValue(1));
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::ServerFormResult), Events{LuaList("Own", "No")});
}

TEST_F(ServerSteering, EachArgumentOfAScriptCallIsOneString)
{
    client.Eval("function Take(...) Taken = {...} end");
    // An empty argument in the middle is kept, while a closing separator adds none: "a##b#" gives
    // three. The second text would end a quoted string and run code if it were pasted into a
    // script, and must arrive as plain data. Empty text means no arguments.
    const struct {
        const char* arguments;
        CLuaValue taken;
    } cases[] = {
        {"a##b#", LuaList("a", "", "b")},
        {"\") error(\"x\\\r\n", LuaList("\") error(\"x\\\r\n")},
        {"", CLuaValue::EmptyTable()},
    };
    for (const auto& c : cases) {
        auto call = MakeMessage<Proto::RunClientScriptNtf>();
        call.functionName = "Take";
        call.arguments = c.arguments;
        Receive(call);
        EXPECT_EQ(client.Eval("Taken"), c.taken);
    }
}

TEST_F(ServerSteering, SwitchesAreReadAtTheirOwnWidth)
{
    GameStatus& status = *GameStatus::GetInstance();
    auto switches = MakeMessage<Proto::GlobalNtf>();
    const auto add = [&](std::string_view name, uint64_t value) {
        Proto::IntData& entry = *switches->intValues.Append(switches->intCount);
        entry.name = name;
        entry.value = value;
    };
    // The low 32 bits of this value are all zero, so the switch only counts as on if all 64 bits
    // are read.
    add("RemoteOpenWarehouse", 1ull << 32);
    add("ClassicalNPCTalk", 0);
    // Zero turns ClassicalNPCTalk off, but with "1001" at zero m_warriorAutoSkill must be true.
    add("1001", 0);
    // Here the upper half must be dropped instead: 2^32 + 9 has to come out as 9.
    add("HpCantRun", (1ull << 32) + 9);
    Receive(switches);
    EXPECT_TRUE(status.m_remoteWarehouse);
    EXPECT_FALSE(status.m_classicNpcTalk);
    EXPECT_TRUE(status.m_warriorAutoSkill);
    EXPECT_EQ(status.m_minHpToRun, 9);
}

TEST_F(ServerSteering, NewsOfFamiliesTeamsAndPlayersReachTheScripts)
{
    auto change = MakeMessage<Proto::PlayerFamilyChangeNtf>();
    change.roleId = self;
    change.familyName = "Oaks";
    Receive(change);
    EXPECT_EQ(Player().GetFamilyName(), "Oaks");
    // The same message with an empty name means that the family was left. Exactly one FamilyLeft
    // event is expected, so the joining above must not raise one.
    change.familyName = "";
    Receive(change);
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::FamilyLeft).size(), 1u);

    client.Eval("function OnTeams() Teams = LuaParam[1] end");
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::NearbyTeams, "Test", "OnTeams");
    auto teams = MakeMessage<Proto::GetAroundTeamAck>();
    Proto::TEAM_MEMBER& leader = *teams.teams.Append(teams.teamCount);
    leader.roleName = "Ann";
    leader.param3 = 12;
    Receive(teams);
    // Lua counts from 1: field 2 of the first team is the leader's name and field 5 is param3,
    // joined to "Ann12".
    EXPECT_EQ(client.Eval("Teams[1][2] .. Teams[1][5]"), CLuaValue("Ann12"));

    auto looked = MakeMessage<Proto::PlayerQueryNtf>();
    looked->name = Gbk("屠龙刀");
    looked->avatarParam1 = 3;
    looked->avatarParam2 = 2;
    looked->level = 40;
    Receive(looked);
    // The event has its own order: avatarParam1, name, level, avatarParam2. The numbers 3, 40 and
    // 2 differ so that swapped fields would show.
    EXPECT_EQ(TestLua::TakeEvents(LuaEvent::PlayerInspected), Events{LuaList(3, "屠龙刀", 40, 2, "")});
}

TEST_F(ServerSteering, ScriptsAskOnlyAboutOtherPlayers)
{
    EXPECT_EQ(client.Eval("{UI:Lua_LogicLookInfo(''), UI:Lua_LogicLookInfo('Hero'), UI:Lua_LogicLookInfo('屠龙刀')}"),
              LuaList(false, false, true));
    client.Wait(150);
    // Three calls but one query: the two that returned false must not have sent anything. The name
    // goes out in GBK although the script gave it in UTF-8.
    ASSERT_EQ(client.Server().CountReceived<Proto::PlayerQuery>(), 1);
    EXPECT_EQ(client.Server().LastReceived<Proto::PlayerQuery>()->playerName.View(), Gbk("屠龙刀"));
}

TEST_F(ServerSteering, ScriptsMakeAndFindWindows)
{
    const CLuaValue made = TestLua::Ret("UI:Lua_CreateWnd('Own', 0)");
    ASSERT_FALSE(made.IsNil());
    EXPECT_EQ(TestLua::Ret("UI:Lua_GetWindow('Own')"), made);
    EXPECT_TRUE(TestLua::Ret("UI:Lua_FindWindow(999999, 'Own')").IsNil());
    EXPECT_TRUE(TestLua::Ret("UI:Lua_CreateWnd('', 0)").IsNil());
    EXPECT_NE(TestLua::Ret("UI:Lua_MessageBox('Note', 0, 0, 'Hello')"), made);
    // Temporary must still be the created window, so neither the refused creation nor the message
    // box may have replaced it.
    EXPECT_EQ(client.Eval("Temporary"), made);

    // The same call is made twice: the first opens the window and the second closes it again.
    for (const bool shown : {true, false}) {
        client.Eval("UI:Lua_OpenUrlUseWebWnd('News', 'http://127.0.0.1/', '')");
        client.Wait(300);
        EXPECT_EQ(IsShown(FindWindow("WebViewWnd")), shown);
    }
}

TEST_F(ServerSteering, ScriptsSetTheLookWithinItsTables)
{
    // This is a copy of the whole table, used for comparing and later for restoring it.
    const auto colors = RDColor::COLORTABLE;
    // Indexes 30 and -1 lie just outside the table, whose last entry is 29, and must change
    // nothing.
    client.Eval("CL:SetColorTableData(30, 1, 2, 3, 4) CL:SetColorTableData(-1, 1, 2, 3, 4)");
    EXPECT_EQ(RDColor::COLORTABLE, colors);
    // Each part is cut to its low byte, so 0x103 becomes 0x03, and the fourth part lands in the
    // top byte: 0x04010203. The image id is above 2^31 and must not turn negative.
    client.Eval("CL:SetColorTableData(29, 1, 2, 0x103, 4) CL:SetBigMapImageID(77, 4000000000)");
    // The exchange puts the saved table back while handing out the changed one, and extract below
    // removes the added map entry, so this global state does not leak into later tests.
    EXPECT_EQ(std::exchange(RDColor::COLORTABLE, colors)[29], RDColor(0x04010203));
    EXPECT_EQ(ConvertImageId::m_BigMapImageID.extract(77).mapped(), 4000000000u);
}

}  // namespace
