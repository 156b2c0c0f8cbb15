/*
 * Checks the word filter that masks chat text and bans account names. The tests put a
 * prohibitword.xml into a WorkPath before they ask for the singleton, since its answers depend on
 * the words loaded from there. Chat words are masked where they stand in the text, while account
 * words match by their characters in order, with others allowed in between.
 */
#include "Classes/DataMgr/ProhibitWordCheck.h"

#include "Classes/App/GameStatus.h"
#include "Platform/Engine/Device.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

namespace {

std::string Masked(std::string text)
{
    return ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(text);
}

TEST(WordFilter, JoinsTheShippedTheAreasAndTheAddedWords)
{
    const WorkPath work;
    work.Write("res/Setting/prohibitword.xml", ReadWholeFile(SourceDir() + "res/tree/Setting/prohibitword.xml"));
    work.Write("res/extra/7/Setting/prohibitword.xml",
               "<ProhibitWord><Account><AccountWord>管理员</AccountWord></Account>"
               "<Chat><ChatWord>area</ChatWord><ChatWord>外挂</ChatWord><ChatWord/></Chat></ProhibitWord>");
    GameStatus::GetInstance()->SetExteraDataPath("7");
    ProhibitWordCheck* filter = ProhibitWordCheck::GetInstance();
    filter->AddUserDFAWord({"old"});
    filter->AddUserDFAWord({"new"});

    // One star stands for each byte: 外挂 is two characters but six bytes in UTF-8, so it gives six
    // stars. The word old stays readable because the second AddUserDFAWord call replaced the first
    // list.
    EXPECT_EQ(Masked("卖外挂 area old new"), "卖****** **** old ***");
    EXPECT_TRUE(filter->IsBanChatWord("buy cheapgold"));
    EXPECT_TRUE(filter->IsBanAccountWordRegex("Game-Master"));
    EXPECT_FALSE(filter->IsBanChatWord("hello"));
    EXPECT_TRUE(filter->IsBanAccountWordRegex("大管-理x员"));
}

TEST(WordFilter, BansNamesByCharactersInOrderAndSkipsUselessWords)
{
    const WorkPath work;
    work.Write("res/Setting/prohibitword.xml", "<ProhibitWord><Account/><Chat/></ProhibitWord>");
    ProhibitWordCheck* filter = ProhibitWordCheck::GetInstance();
    // The plus and the backslashes count for nothing, so a+b bans a-b and xab, though not ba. The
    // word x[y is left out whole and does not even ban itself.
    for (const char* word : {"x[y", ".", "+", "**", "a+b", "c\\\\d", "楼"})
        filter->AddRegexList(word);
    for (const char* banned : {"a-b", "xab", "cd", "高楼"})
        EXPECT_TRUE(filter->IsBanAccountWordRegex(banned)) << banned;
    for (const char* allowed : {"ba", "x[y", "+", ""})
        EXPECT_FALSE(filter->IsBanAccountWordRegex(allowed)) << allowed;
}

TEST(WordFilter, ReadsOrRefusesADamagedFile)
{
    const WorkPath work;
    const auto isWhole = [&](const std::string& file) {
        work.Write("res/Setting/prohibitword.xml", file);
        // The singleton must be built anew, or it would go on using the words of the file before.
        ResetSingletons();
        return Masked("a bad b") == "a *** b" && ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex("g-m");
    };
    const std::string good = "<ProhibitWord><Account><AccountWord>gm</AccountWord></Account>"
                             "<Chat><ChatWord>bad</ChatWord></Chat></ProhibitWord>";
    ASSERT_TRUE(isWhole(good));
    int noticed = 0;
    // Some damage may leave both words readable, so one noticed copy is enough.
    ForEachDamagedCopy(good, [&](const std::string& damaged) { noticed += !isWhole(damaged); });
    EXPECT_GT(noticed, 0);
    Engine::TakeShownMessages();
}

TEST(WordFilter, WithoutAUsableFileMasksEverythingAndBansNothing)
{
    const WorkPath work;
    // Without a Chat section the whole file is refused: its account word bans nothing, and chat
    // text is masked entirely.
    work.Write("res/Setting/prohibitword.xml",
               "<ProhibitWord><Account><AccountWord>a</AccountWord></Account></ProhibitWord>");
    EXPECT_EQ(Masked("abc"), "***");
    EXPECT_FALSE(ProhibitWordCheck::GetInstance()->IsBanAccountWordRegex("abc"));
    EXPECT_THAT(Engine::TakeShownMessages(), testing::Contains("配置加载失败: ProhibitWord"));
}

}  // namespace
