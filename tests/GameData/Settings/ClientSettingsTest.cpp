/*
 * Checks the settings shared by the whole client: their XML and binary forms, the start and
 * account files, the server list and the lookup of custom files. Most tests write a file into the
 * work folder, ask the store for the object and compare its members or the log. ResetSingletons
 * stands for a restart of the client, after which values can come only from the files.
 */
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Gbk.h"
#include "tests/GameData/Settings/SettingsFixture.h"
#include "tests/Support/TestBytes.h"

#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using ClientSettings = SettingsFixture;

// Yields a root with one class in it. m_Unknown stands for a member the class does not know; the
// accepted file below contains it too, so such a member must not make the load fail.
std::string StartFile(const std::string& rootAttributes, const std::string& className = "GameStartSetting")
{
    return "<root " + rootAttributes + "><class name='" + className +
           "'><group><data type='int' name='m_GridWidth' value='48'/><data type='int' name='m_Unknown' value='1'/>"
           "</group></class></root>";
}

TEST_F(ClientSettings, WritesTheDescribedLayout)
{
    GameBasicSetting basic;
    basic.m_BasicSettingData = {true, false};
    // An empty name means the path used last, and a new object has none.
    EXPECT_FALSE(basic.Save("")) << "no path was ever given";
    ASSERT_TRUE(basic.Save(m_work.Path("basic.xml")));

    TiXmlDocument expected;
    // The expected text is parsed and printed again, so its indentation here does not matter.
    // m_AutoPopCampaign is never set above and shows its initial value.
    ASSERT_TRUE(ParseXml(expected, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
        <root desc="" ver="1">
          <global><data type="include" name="wtypes.h" desc=""/><data type="include" name="ClassInfo.h" desc=""/></global>
          <class classfile="GameBasicSetting.h" name="GameBasicSetting" desc="">
            <group name="GameBasicSettingData" desc="">
              <data type="vector" eref="bool" name="m_BasicSettingData" value="" desc="">
                <vec value="true"/><vec value="false"/>
              </data>
            </group>
            <group name="Campaign" desc="">
              <data type="bool" name="m_AutoPopCampaign" value="true" desc=""/>
              <data type="bool" name="m_SettedTwoRocker" value="false" desc=""/>
            </group>
          </class>
        </root>)"));
    EXPECT_EQ(m_work.Read("basic.xml"), PrintXml(expected));
}

TEST_F(ClientSettings, BinaryFormHoldsTheMembersInOrderAndForgetsThePath)
{
    MOBASetting moba;
    moba.Load(m_work.Path("moba.xml"));
    // Load has named a path before this, so the refused SaveBin("") below shows that reading the
    // binary form drops it.
    ASSERT_TRUE(moba.LoadBinMem(Hex("02000000 03000000")));
    EXPECT_EQ(moba.m_GamePerformance, 3);
    EXPECT_FALSE(moba.SaveBin(""));

    ASSERT_TRUE(moba.SaveBin(m_work.Path("moba.bin")));
    MOBASetting again;
    std::string bytes;
    ASSERT_TRUE(again.LoadBin(m_work.Path("moba.bin")) && again.SaveBinMem(bytes));
    EXPECT_EQ(bytes, Hex("02000000 03000000"));
}

TEST_F(ClientSettings, AMissingStartSettingIsReportedAndReplacedByInitialValues)
{
    ASSERT_TRUE(Store().GetGameStartSetting());
    EXPECT_EQ(Store().GetGameStartSetting()->m_GridWidth, 64);
    EXPECT_THAT(Engine::TakeShownMessages(), ElementsAre("GameStartSetting.xml 错误"));
}

TEST_F(ClientSettings, ARefusedStartSettingIsNullAndNamedInTheLog)
{
    // In turn: no version, a wrong version, a class of another name, and text that is no XML.
    for (const std::string& file :
         {StartFile(""), StartFile("ver='2'"), StartFile("ver='1'", "Other"), std::string("<")}) {
        SCOPED_TRACE(file);
        m_log.clear();
        const std::string path = m_work.Write("res/GameStartSetting.xml", file);
        // A refusal is not remembered. Each round reads the file anew without a reset, and so does
        // the good file after the loop.
        EXPECT_FALSE(Store().GetGameStartSetting());
        EXPECT_THAT(m_log, HasSubstr(path + " 加载失败"));
    }
    m_work.Write("res/GameStartSetting.xml", StartFile("ver='1'"));
    ASSERT_TRUE(Store().GetGameStartSetting());
    EXPECT_EQ(Store().GetGameStartSetting()->m_GridWidth, 48);
    // The file says nothing of this member, so it keeps its initial value.
    EXPECT_EQ(Store().GetGameStartSetting()->m_Package, "com.kelvo.tarnix");
}

TEST_F(ClientSettings, SavingCopiesASourceAndKeepsGbkByteForByte)
{
    // The second bytes 0x5C and 0x7C are a backslash and a vertical bar in ASCII. Code that looks
    // at single bytes would take them for separators or escapes and break the name.
    const std::string name = "\x81\x5C\x81\x7C" + Gbk("玩家");
    {
        // The source is gone before the store is read again, so the store must hold a copy and not
        // the pointer.
        GameStartSetting source;
        source.m_LoginName = name;
        source.m_SaveLoginName = false;
        Store().SaveGameStartSetting(&source);
    }
    EXPECT_FALSE(Store().GetGameStartSetting()->m_SaveLoginName);
    Store().GetGameStartSetting()->m_GridWidth = 60;
    Store().SaveGameStartSetting();

    ResetSingletons();
    EXPECT_EQ(Store().GetGameStartSetting()->m_LoginName, name);
    EXPECT_EQ(Store().GetGameStartSetting()->m_GridWidth, 60);
    // The false held before the restart does not come back: the member starts as true again.
    EXPECT_TRUE(Store().GetGameStartSetting()->m_SaveLoginName);
}

TEST_F(ClientSettings, AccountTokensAreForTheirOwnerOnly)
{
    using std::filesystem::perms;
    // A missing file gives an object with initial values, whereas the damaged one below gives
    // null.
    ASSERT_TRUE(Store().GetAccountSetting());
    const std::string path = m_work.Write("res/AccountSetting.xml", "readable by all, and damaged");
    ResetSingletons();
    EXPECT_FALSE(Store().GetAccountSetting());

    AccountSetting source;
    source.m_WXToken = "secret-token";
    Store().SaveAccountSetting(&source);
    // The file existed and was readable by others, so writing into it without setting its rights
    // would have left the token open to them.
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
    ResetSingletons();
    EXPECT_EQ(Store().GetAccountSetting()->m_WXToken, "secret-token");
    EXPECT_THAT(m_log, Not(HasSubstr("secret-token")));
}

TEST_F(ClientSettings, AnAccountTextWithAZeroByteIsRefusedAndTheLastLoginKept)
{
    using namespace std::string_literals;
    AccountSetting first;
    first.m_PhoneNum = "13800000000";
    first.m_PhoneLoginToken = "phone-token";
    ASSERT_TRUE(Store().SaveAccountSetting(&first));

    AccountSetting cut;
    // The s suffix keeps the text at six bytes; a plain literal would end at the zero byte and
    // pass as "tok".
    cut.m_WXToken = "tok\0en"s;
    EXPECT_FALSE(Store().SaveAccountSetting(&cut));
    AccountSetting* held = Store().GetAccountSetting();
    // The refused source is not copied even in part: the phone token of the first save is still
    // held.
    EXPECT_EQ(std::tuple(held->m_WXToken, held->m_PhoneLoginToken), std::tuple("", "phone-token"));
    // Changed in place, as the login windows do.
    held->m_PhoneNum = "138\0"s;
    // Here the held object itself carries the bad text, so a refusal has to put back the value
    // saved last.
    EXPECT_FALSE(Store().SaveAccountSetting());
    EXPECT_EQ(held->m_PhoneNum, "13800000000");
    EXPECT_THAT(m_log, HasSubstr("m_PhoneNum holds a zero byte"));

    ResetSingletons();
    EXPECT_EQ(Store().GetAccountSetting()->m_PhoneNum, "13800000000");
    EXPECT_EQ(Store().GetAccountSetting()->m_WXToken, "");
}

TEST_F(ClientSettings, TurnsTheServerListIntoLoginServers)
{
    const std::string file = "res/Setting/ServerList.xml";
    WriteSetting<GameServerList>(file, [](auto& list) {
        // Blanks are dropped even inside a name, so " A b " becomes "Ab". An entry needs three
        // pieces, a fourth is optional and a fifth is ignored; the two-piece and the empty entry
        // are left out.
        list.m_ServerInfo = {" A b | 10.0.0.1 |7400", "two|pieces", "C|host|1|99|spare", ""};
    });
    std::string enciphered;
    ASSERT_TRUE(CSettingCrypt::CryptData(m_work.Read(file), enciphered, CSettingCrypt::kRc4));
    m_work.Write(file, enciphered);

    // This call works on the list already held and does not load one; GetServerList has to come
    // first.
    Store().SetServerInfoList();
    EXPECT_TRUE(Store().GetServerInfoList().empty()) << "no list is held yet";
    Store().GetServerList();
    Store().SetServerInfoList();
    EXPECT_THAT(Store().GetServerInfoList(),
                ElementsAre(LoginServerInfo{"Ab", "10.0.0.1", "7400", ""}, LoginServerInfo{"C", "host", "1", "99"}));

    enciphered[3] = '7';  // an unknown kind of cipher
    m_work.Write(file, enciphered);
    Store().RestServerListData();
    // The unreadable file leaves an empty list, but the two login servers made from the earlier
    // one remain.
    EXPECT_TRUE(Store().GetServerList()->m_ServerInfo.empty());
    EXPECT_EQ(Store().GetServerInfoList().size(), 2u);

    Store().GetServerList()->m_ServerInfo = {"D|other|2"};
    // The rebuilt servers replace the old two instead of being added to them.
    Store().RebuildServerInfoList();
    EXPECT_THAT(Store().GetServerInfoList(), ElementsAre(LoginServerInfo{"D", "other", "2", ""}));
}

TEST_F(ClientSettings, CustomFilesPreferThePlayersFolder)
{
    EXPECT_EQ(Store().getCustomDirPath(), "");
    m_player = LocalPlayer{42, 42};
    const std::string shared = m_work.Write("common/keys.txt", "shared");
    Engine::FileSystem::AddSearchPath(m_work.Path("common"));
    EXPECT_EQ(Store().getCustomFilePath("keys.txt"), shared);
    // Asking for a file is what created the player's folder. This has to be checked before the
    // next line writes into it.
    EXPECT_TRUE(Engine::FileSystem::DirectoryExists(m_work.Path("42/")));
    const std::string own = m_work.Write("42/keys.txt", "own");
    EXPECT_EQ(Store().getCustomFilePath("keys.txt"), own);
}

}  // namespace
