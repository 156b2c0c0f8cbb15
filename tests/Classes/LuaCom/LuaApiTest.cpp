#include "Classes/Actors/AvatarCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/LuaCom/LuaLoadLayout.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Platform/Support/LoopbackHttpServer.h"
#include "tests/QVGUI/Support/GuiFixture.h"
#include "tests/Support/ExpectedErrors.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Case {
    const char* call;
    CLuaValue expected;
};

class LuaServices : public GuiFixture, public testing::Test {
protected:
    static constexpr int kPicture = 1899900000;

    static CanvasOptions WithPicture()
    {
        CanvasOptions options;
        TextureHashInfo& record = options.pictures.Add(kPicture, 8, 4, 0xFFFF0000);
        record.originalWidth = 12;
        record.originalHeight = 6;
        return options;
    }

    LuaServices() : GuiFixture(WithPicture()) {}

    static std::string WorkPath() { return FileBase::GetInstance()->GetCurWorkPath(); }

    TestLua m_lua;
};

TEST_F(LuaServices, UiAnswersThroughLuaRet)
{
    const Case cases[] = {
        {"Lua_Plus('9223372036854775807', '1')", "-9223372036854775808"},
        {"Lua_Plus('12ab', 'none')", "12"},
        {"Lua_Minus('3', '5')", "-2"},
        {"Lua_Multiply('4294967296', '4294967296')", "0"},
        {"Lua_Divided('-7', '2')", "-3"},
        {"Lua_Divided('7', '0')", {}},
        {"Lua_Divided('-9223372036854775808', '-1')", "-9223372036854775808"},
        {"Lua_HexToInt('0x1A')", 26},
        {"Lua_HexToInt('1A')", 1},
        {"Lua_HexToInt('0xFFFFFFFF')", INT32_MAX},
        {"Lua_GUID2Str('18446744073709551615')", "fvvvvvvvvvvvv"},
        {"Lua_GUID2Str('abc')", "0"},
        {"Lua_Str2GUID('FVVVVVVVVVVVv')", "18446744073709551615"},
        {"Lua_MD5String('abc\\0d')", "900150983CD24FB0D6963F7D28E17F72"},
        {"Lua_Base64Encode('a\\0b')", "YQBi"},
        {"Lua_Base64Decode('YQBi')", std::string("a\0b", 3)},
        {"Lua_UrlEncode('a b')", "a%20b"},
        {"Lua_MakeARGB(255, 1, 2, 259)", 0xFF010203},
        {"Lua_GetFontStrWidth('large', '中abc')", 55},
        {"Lua_GetFontStrWidth('large', 'a\\200')", 22},
        {"Lua_GetFontStrHeight('large')", 26},
        {"Lua_CutString('large', 'a中文b', 40)", LuaList("a中", "文b")},
        {"Lua_CutString('large', 'ab', -1)", LuaList("ab", "")},
        {"Lua_GetScreenSize()", LuaList(1280, 720)},
        {"Lua_IsTextureExists(1899900000)", true},
        {"Lua_IsTextureExists(1899900001)", false},
        {"Lua_GetTextureWidthHeight(1899900000)", LuaList(12, 6)},
        {"Lua_GetTextureWidth(0)", {}},
        {"Lua_GetGameEventFlag(-1)", 1},
        {"Lua_SetGameEventFlag(1024, 1)", {}},
        {"Lua_FindDBE('skill', 'ItemIdentifier', 'id', '1')", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_lua.Ret(std::string("UI:") + c.call), c.expected) << c.call;
}

TEST_F(LuaServices, OtherMembersReturnTheirResults)
{
    const Case cases[] = {
        {"CL:Minus('1', '2')", "-1"},
        {"CL:Divided('7', 'none')", ""},
        {"CL:Less('-1', '0')", true},
        {"UI:Lua_Less('5', '9223372036854775808')", false},
        {"{CL:HexToInt('0x1A'), LuaRet}", LuaList(1, 26)},
        {"CL:Add(2147483647, 1)", INT32_MIN},
        {"CL:Mul(65536, -65536)", 0},
        {"{CL:Div(-7, 2), CL:Div(7, 0), CL:Div(-2147483648, -1)}", LuaList(-3, 0, INT32_MIN)},
        {"CL:CutString('large', CL:UTF82GBK('中文'), 43) and LuaRet", LuaList(Gbk("中"), Gbk("文"))},
        {"{GUI:MakeColor(1, 2, 3, 255), GUI:MakeARGB(256, 0, 0, 0)}", LuaList(0xFF010203, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_lua.Eval(c.call), c.expected) << c.call;
}

TEST_F(LuaServices, ColoursGoToTheirTablesWithAlphaWhereEachSetterWantsIt)
{
    // Class-wide tables, which no reset of singletons brings back.
    const auto links = RDWnd2DRichEditCL::m_LinkColor;
    const auto channels = ChatWindow::CHANNEL_TEXTCOLOR;
    const uint32_t red = RDGetColor("RED");
    const Case cases[] = {
        {"UI:Lua_SetSystemColor(1, 'RED')", true},
        {"UI:Lua_SetSystemColor(2, 'RED')", true},
        {"UI:Lua_SetSystemColor(10, 'RED')", false},
        {"UI:Lua_SetSystemColor(0, 'RED')", false},
        {"UI:Lua_InitChannelTextColor(3, 1, 2, 3, 4)", true},
        {"UI:Lua_InitChannelTextColor(8, 9, 9, 9, 9)", true},
        {"UI:Lua_InitChannelTextColor(-1, 9, 9, 9, 9)", true},
        {"UI:Lua_SetSelctDrawColor(0, 0, 0, 1)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_lua.Eval(c.call), c.expected) << c.call;

    auto expectedLinks = links;
    expectedLinks[RDWnd2DRichEditCL::kSecondSelectColor] = expectedLinks[0] = red;
    EXPECT_EQ(RDWnd2DRichEditCL::m_LinkColor, expectedLinks) << "type 1 is the ninth entry, type 2 the first";
    auto expectedChannels = channels;
    expectedChannels[3] = 0x04010203;
    EXPECT_EQ(ChatWindow::CHANNEL_TEXTCOLOR, expectedChannels) << "alpha comes last, and other channels change nothing";
    EXPECT_EQ(std::pair(uint32_t{AvatarCL::DRAWSELECTCOLOR}, AvatarCL::USEUSERSELECTCOLOR),
              std::pair(0x01000000u, true));
    m_lua.Run("UI:Lua_SetSelctDrawColor(0, 0, 0, 0)");
    EXPECT_FALSE(AvatarCL::USEUSERSELECTCOLOR);

    RDWnd2DRichEditCL::m_LinkColor = links;
    ChatWindow::CHANNEL_TEXTCOLOR = channels;
}

TEST_F(LuaServices, TheLogFileHoldsTheLastText)
{
    m_lua.Run("UI:Lua_LogFile('a longer first text'); UI:Lua_LogFile('abc'); UI:Lua_LogFile('')");
    EXPECT_EQ(m_lua.Ret("UI:Lua_MD5File(" + QuoteLua(WorkPath() + "Lua_log.txt") + ")"),
              "900150983CD24FB0D6963F7D28E17F72");
}

TEST_F(LuaServices, ADownloadStaysInsideTheWorkPath)
{
    const LoopbackHttpServer server([](const std::string& request) {
        return LoopbackHttpServer::Answer("body", request.starts_with("GET /missing") ? 404 : 200);
    });
    const auto fetch = [&](const std::string& path, const std::string& saveName) {
        return CallLua<bool>("function(url, name) return UI:Lua_GetUrl('', url, name, 'None', '', 0) end",
                             server.Url(path), saveName);
    };
    EXPECT_FALSE(fetch("/file", "../outside"));
    EXPECT_FALSE(fetch("/file", "res\\..\\..\\outside"));
    EXPECT_TRUE(fetch("/missing", "missing"));
    EXPECT_TRUE(fetch("/file", "saved..txt"));

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!RDIsFileExist(WorkPath() + "saved..txt") && std::chrono::steady_clock::now() < deadline) {
        Engine::Scheduler::Get().Update();
        std::this_thread::yield();
    }
    EXPECT_EQ(ReadWholeFile(WorkPath() + "saved..txt"), "body");
    EXPECT_FALSE(RDIsFileExist(WorkPath() + "missing"));
}

TEST_F(LuaServices, ReconnectingReplacesTheServerList)
{
    auto& entries = GameSettingParse::GetInstance()->GetServerList()->m_ServerInfo;
    entries = {"Old One|host|1|77", "Other|host|2"};
    EXPECT_EQ(m_lua.Eval("UI:Lua_ClientReconnect2('', '', ' ')"), false);
    EXPECT_EQ(m_lua.Eval("UI:Lua_ClientReconnect2('', '', 'a|1; b|2;')"), true);
    EXPECT_THAT(entries, ElementsAre("OldOne|a|1|77", "OldOne|b|2|77"));
    EXPECT_EQ(GameStatus::GetInstance()->m_serverName, "OldOne");

    entries.clear();
    m_lua.Run("UI:Lua_ClientReconnect2('', '', 'c|3')");
    EXPECT_THAT(entries, ElementsAre(GbkWording("服务器") + "|c|3|0"));
}

TEST_F(LuaServices, EventFlagsAreKeptPerRole)
{
    const std::string folder = GameStatus::GetInstance()->GetExteraDataPath() + "/Config/7/";
    Engine::FileSystem::CreateDirectories(folder);
    std::string bytes(128, '\0');
    LuaHelp::LoadGameEventFlag(7);
    EXPECT_EQ(ReadWholeFile(folder + "GameEventFlag.Dat"), bytes);

    m_lua.Run("CL:SetGameEventFlag(33, 5); CL:SetGameEventFlag(34, 1); CL:SetGameEventFlag(34, 0)");
    LuaHelp::SaveGameEventFlag(7);
    bytes[4] = 2;
    EXPECT_EQ(ReadWholeFile(folder + "GameEventFlag.Dat"), bytes);

    for (const int role : {7, 8}) {
        LuaHelp::LoadGameEventFlag(role);
        EXPECT_EQ(LuaHelp::GetGameEventFlag(33), role == 7);
    }
}

TEST_F(LuaServices, AHandleFindsOnlyALiveRecordOfItsKind)
{
    EnhanceType one;
    ItemCanEnhanceType other;
    RegistryOf<EnhanceType>().Enter(&one);
    RegistryOf<ItemCanEnhanceType>().Enter(&other);
    const int handle = LuaHelp::ConverPointerToID(&one);
    EXPECT_EQ(LuaHelp::ConverIDToPointer<EnhanceType>(handle), &one);
    EXPECT_EQ(LuaHelp::ConverIDToPointer<ItemCanEnhanceType>(handle), nullptr);

    RegistryOf<EnhanceType>().Erase(&one);
    RegistryOf<EnhanceType>().Enter(&one);
    EXPECT_EQ(LuaHelp::ConverIDToPointer<EnhanceType>(handle), nullptr) << "a new record at the old address";
    RegistryOf<EnhanceType>().Erase(&one);
    RegistryOf<ItemCanEnhanceType>().Erase(&other);
}

TEST_F(LuaServices, RuleTablesAreReadUpToTheirFirstBadRow)
{
    m_lua.Run(R"(
        EnhanceTypeStr = {{"攻击", 3}, {4, 4}, {"x", 5}}
        ItemCanEnhanceTypes = {{2, {"a", "b"}}}
        function ListItems(kind) return {"18446744073709551615", 5, tostring(kind)} end
    )");
    std::vector<EnhanceType> types;
    const ExpectedErrors errors("File:Classes/LuaCom/LuaHelp Function:GetEnhanceTypeStr");
    ASSERT_TRUE(LuaHelp::GetEnhanceTypeStr(types));
    EXPECT_THAT(types, ElementsAre(testing::FieldsAre(Gbk("攻击"), 3)));

    std::vector<ItemCanEnhanceType> allowed;
    ASSERT_TRUE(LuaHelp::GetItemCanEnhanceTypes(allowed));
    EXPECT_THAT(allowed, ElementsAre(testing::FieldsAre(2, ElementsAre("a", "b"))));
    m_lua.Run("ItemCanEnhanceTypes[2] = {3}");
    EXPECT_FALSE(LuaHelp::GetItemCanEnhanceTypes(allowed));
    EXPECT_TRUE(allowed.empty());

    std::list<uint64_t> guids = {1};
    LuaHelp::GetItemGUIDByLuaFunc(9, "ListItems", guids);
    EXPECT_THAT(guids, ElementsAre(UINT64_MAX, 9));
}

TEST_F(LuaServices, ALayoutIsBoundByNameAndRemembered)
{
    m_lua.Run(R"(
        LuaUIEvent = {[1002] = "OnUp"}
        LuaUI = {Bag = {OnInit = function(id) inited = id end, Row = {Use = {OnUp = print, OnOther = print}}}}
    )");
    const auto makeButton = [this](RDWnd2DBaseCL* root) {
        RDWnd2DBaseCL* button = MakePanel("Use", {0, 0}, {9, 9}, MakePanel("Row", {0, 0}, {9, 9}, root));
        Update();
        return button;
    };
    const RDWndBaseCL::ScriptEventMap bound = {{static_cast<WndEvent>(1002), {R"(LuaUI["Bag"]["Row"]["Use"].OnUp)"}}};
    LuaLoadLayout binder;

    RDWnd2DBaseCL* first = MakePanel("First", {0, 0}, {9, 9});
    RDWnd2DBaseCL* button = makeButton(first);
    binder.Analyze("Bag", first);
    EXPECT_EQ(button->GetScriptList(), bound);
    EXPECT_EQ(m_lua.Eval("inited"), first->GetGUIID());

    RDWnd2DBaseCL* second = MakePanel("Second", {0, 0}, {9, 9});
    button = makeButton(second);
    binder.DynamicRegisterLuaEvent("layouts\\Bag.LAY", second);
    EXPECT_EQ(button->GetScriptList(), bound);

    binder.Clear("Bag");
    binder.DynamicRegisterLuaEvent("Bag.lay", first);
    EXPECT_EQ(m_lua.Eval("inited"), second->GetGUIID());
}

}  // namespace
