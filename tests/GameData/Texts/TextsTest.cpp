/*
 * Covers the sources of displayed text: numbered texts, wordings looked up by the client's own
 * phrase, personal names and the fixed error texts. The fixture writes the numbered texts into a
 * work folder and has the MultiLanguageManager singleton read them; a test that wants wordings
 * writes their file before that. Tests that need another file read from scratch reset the
 * singletons first. Lookups that find nothing give an empty text or the phrase itself, and the
 * tests hold them to that after bad files too.
 */
#include "Foundation/Text/Gbk.h"
#include "GameData/Texts/CErrInfo.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "GameData/Texts/NameManager.h"
#include "tests/GameData/Settings/SettingsFixture.h"
#include "tests/Support/ExpectedErrors.h"

#include <filesystem>
#include <latch>
#include <thread>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Texts : public SettingsFixture {
protected:
    void LoadTexts(const std::string& elements)
    {
        m_work.Write("res/Setting/MultiLanguages.xml", "<Content>" + elements + "</Content>");
        MultiLanguageManager::GetInstance()->Init();
    }
};

// Counting starts at the first Text element, so the Note has no number. The empty element takes
// none either, and from then on the name of an element no longer matters: Other is 1 and the
// format is 2.
TEST_F(Texts, AreNumberedFromTheFirstTextOnWithoutTheEmptyOnes)
{
    LoadTexts("<Note>skipped</Note><Text>zero</Text><Text/><Other>one</Other><Text>%s得到%d</Text>");
    EXPECT_EQ(Text(0), "zero");
    EXPECT_EQ(Text(1), "one");
    EXPECT_EQ(Text(2, "云", 3), "云得到3");
    // The GBK variant takes its text arguments in GBK and gives the whole result in GBK.
    EXPECT_EQ(GbkText(2, Gbk("云"), 3), Gbk("云得到3"));
}

// Text 1 is shown as written but still counts as missing, because its content is just a number in
// brackets; "[Team]" does not count. Numbers outside the table give an empty text and are noted as
// well, in ascending order and not in the order of the calls. Taking the list empties it.
TEST_F(Texts, TellWhichNumbersHadNoWording)
{
    LoadTexts("<Text>[Team]</Text><Text>[1]</Text>");
    EXPECT_EQ(Text(0) + Text(1) + Text(2) + Text(-1), "[Team][1]");
    EXPECT_THAT(MultiLanguageManager::GetInstance()->TakeMissingTexts(), ElementsAre(-1, 1, 2));
    EXPECT_THAT(MultiLanguageManager::GetInstance()->TakeMissingTexts(), IsEmpty());
}

TEST_F(Texts, GiveTheContentsWordingOfTheClientsOwnTextsOrTheTextItself)
{
    // The key holds two spaces. Plain runs of white space are condensed in reading, so the second
    // is written as a character reference. The second entry has a key but no text.
    m_work.Write("res/Setting/Wordings.xml", "<Wordings><Wording><Key>交 &#32;易</Key><Text>Trade</Text></Wording>"
                                             "<Wording><Key>锁定</Key></Wording></Wordings>");
    LoadTexts("<Text>zero</Text>");
    EXPECT_EQ(Wording("交  易"), "Trade");
    EXPECT_EQ(GbkWording("交  易"), "Trade");
    // The spaces are part of the key, so without them nothing matches and the phrase comes back.
    EXPECT_EQ(Wording("交易"), "交易");
    EXPECT_EQ(Wording("锁定") + GbkWording("锁定"), "锁定" + Gbk("锁定")) << "an entry without a wording";
    EXPECT_EQ(Text(0), "zero") << "the numbers are untouched";
}

TEST(WordingKeys, AreMadeOnlyWhereTheScanOfTheSourceReadsThem)
{
    // A braced table entry {1, "未翻译"} copies a bare literal into its key, where the scan sees no key.
    using Literal = const char(&)[10];
    static_assert(!std::is_convertible_v<Literal, WordingKey>);
    static_assert(std::is_constructible_v<WordingKey, Literal>);     // written WordingKey("未翻译")
    static_assert(std::is_convertible_v<Literal, WordingArgument>);  // the literal of a Wording call
    // The key can be made in a constant expression, and asking with it is the same as asking with
    // the literal.
    constexpr WordingKey kKey("交易");
    EXPECT_EQ(Wording(kKey), Wording("交易"));
}

TEST_F(Texts, AWordedSentenceOrdersTheArgumentsOfItsParts)
{
    // The numbered placeholders let a translation use the arguments in its own order while the
    // call keeps the order of the original phrase: 4 is the second argument and is printed first.
    m_work.Write("res/Setting/Wordings.xml",
                 "<Wordings><Wording><Key>%s至少%d位。</Key><Text>%2$d at least: %1$s.</Text></Wording></Wordings>");
    LoadTexts("<Text>zero</Text>");
    EXPECT_EQ(Wording("%s至少%d位。", "Password", 4), "4 at least: Password.");
    EXPECT_EQ(GbkWording("%s%d。", Gbk("密码"), 4), Gbk("密码4。")) << "unworded, as the parts were glued";
}

// Two of the cases hold a complete entry before the point where they break. It must not survive:
// the phrase comes back unchanged, so a table counts as a whole or not at all.
TEST_F(Texts, ACorruptOrOversizedTableOfWordingsIsLoggedWithItsFileAndWhy)
{
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"<Wordings><Wording><Key>交易</Key><Text>Trade</Text></Wording>\n<Wording>", "Error reading"},
        {"<Wordings>\n<Wording><Key>交易</Key><Text>Trade</Text></Wording>\n<Wording \"/>", "at line 3"},
        {"<Other/>", "it holds no <Wordings> element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Starts each case with a new manager, so that no table or fault from the previous one is
        // left.
        ResetSingletons();
        m_work.Write("res/Setting/Wordings.xml", c.file);
        // Declared before the load, so that it is in place when the error is logged.
        const ExpectedErrors errors("The wordings in " + m_work.Path("res/Setting/Wordings.xml") + " cannot be read");
        LoadTexts("<Text>zero</Text>");
        EXPECT_THAT(MultiLanguageManager::GetInstance()->GetWordingsFault(), testing::HasSubstr(c.why));
        EXPECT_EQ(Wording("交易"), "交易");
    }
    // Past the size of any table, however well formed it begins: sparse, so that the test writes a few bytes only.
    ResetSingletons();
    const std::string path = m_work.Write("res/Setting/Wordings.xml", "<Wordings><Wording><Key>交易</Key>");
    // One byte more than 4 * 1024 * 1024. The bytes added by the resize read as zeros.
    std::filesystem::resize_file(path, MultiLanguageManager::kMostTableBytes + 1);
    {
        const ExpectedErrors errors("The wordings in " + path + " cannot be read: it is larger than 4194304 bytes");
        LoadTexts("<Text>zero</Text>");
        EXPECT_EQ(Wording("交易"), "交易");
    }
    ResetSingletons();
    // A missing file is no fault, unlike a broken one: the client's phrases are then used as they
    // are.
    std::filesystem::remove(m_work.Path("res/Setting/Wordings.xml"));
    LoadTexts("<Text>zero</Text>");
    EXPECT_EQ(MultiLanguageManager::GetInstance()->GetWordingsFault(), "") << "content in the client's language";
}

// As with the wordings, the texts before the break are dropped too, so number 0 is empty even
// where its element was complete.
TEST_F(Texts, AnOversizedOrMalformedFileOfTextsIsRefusedWithItsFileAndWhyAndLeavesNoText)
{
    const std::string path = m_work.Path("res/Setting/MultiLanguages.xml");
    const struct {
        std::string file;
        std::string why;
    } cases[] = {
        {"<Content><Text>zero</Text>\n<Text>", "Error reading"},
        {"<Other><Text>zero</Text></Other>", "it holds no <Content> element"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ResetSingletons();
        m_work.Write("res/Setting/MultiLanguages.xml", c.file);
        const ExpectedErrors errors("The texts in " + path + " cannot be read: " + c.why);
        MultiLanguageManager::GetInstance()->Init();
        EXPECT_EQ(Text(0), "");
    }
    // Well formed as far as it goes, and sparse, so that the test writes a few bytes only.
    ResetSingletons();
    m_work.Write("res/Setting/MultiLanguages.xml", "<Content><Text>zero</Text><Text>");
    std::filesystem::resize_file(path, MultiLanguageManager::kMostTableBytes + 1);
    {
        const ExpectedErrors errors("The texts in " + path + " cannot be read: it is larger than 4194304 bytes");
        MultiLanguageManager::GetInstance()->Init();
        EXPECT_EQ(Text(0), "");
    }
    ResetSingletons();
    std::string atTheLimit = "<Content><Text>zero</Text>";
    // Leaves room for the closing tag, so that the file is exactly as long as the limit allows.
    atTheLimit.resize(MultiLanguageManager::kMostTableBytes - std::string_view("</Content>").size(), ' ');
    m_work.Write("res/Setting/MultiLanguages.xml", atTheLimit + "</Content>");
    MultiLanguageManager::GetInstance()->Init();
    EXPECT_EQ(Text(0), "zero") << "a file as large as may be";
}

// The wording asked for comes last, behind 20000 others. A thread that was let in while the table
// was still being filled would miss it and get the phrase itself back.
TEST_F(Texts, EveryThreadThatAsksFirstFindsTheWholeTableOfWordings)
{
    constexpr int kWordings = 20000;
    constexpr int kThreads = 8;
    std::string file = "<Wordings>";
    for (int index = 0; index < kWordings; ++index)
        file += Format("<Wording><Key>%d</Key><Text>w%d</Text></Wording>", index, index);
    m_work.Write("res/Setting/Wordings.xml", file + "<Wording><Key>交易</Key><Text>Trade</Text></Wording></Wordings>");

    ResetSingletons();
    MultiLanguageManager::GetInstance();  // made before the threads, which race only for the table
    std::latch start(kThreads);
    // Given its full size before the threads start. Each thread writes to its own element, so they
    // need no lock.
    std::vector<std::string> seen(kThreads);
    std::vector<std::thread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            // Holds the threads until all eight have arrived, so that their first lookups fall
            // together.
            start.arrive_and_wait();
            seen[index] = Wording("交易");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_THAT(seen, testing::Each(std::string("Trade")));
}

TEST_F(Texts, TheAreasNamesWinOverTheShippedOnes)
{
    NameManager& names = *NameManager::getInstance();
    // With no file of names in place the load leaves the manager unloaded.
    names.loadXml();
    EXPECT_FALSE(names.IsLoaded());

    // The empty surname takes no index, so Oak is 1 and index 2 is already past the end. Indexes
    // out of range, -1 included, give an empty name.
    m_work.Write("res/config/name.xml",
                 "<n><surname>Ash</surname><malename>Tor</malename><surname/><surname>Oak</surname></n>");
    names.loadXml();
    EXPECT_EQ(names.getSurNameByIndex(1) + names.getMaleNameByIndex(0), "OakTor");
    EXPECT_EQ(names.getSurNameByIndex(2) + names.getMaleNameByIndex(-1) + names.getFemaleNameByIndex(0), "");

    // The area's file replaces the other one completely. It has no surnames, and those loaded
    // before are gone, not kept as a fallback.
    m_work.Write(kArea + "setting/name.xml", "<n><femalename>Wren</femalename></n>");
    names.loadXml();
    EXPECT_EQ(names.getSurNameLength(), 0);
    EXPECT_EQ(names.getFemaleNameByIndex(0), "Wren");
}

// Codes without a text of their own, negative ones among them, give an empty string and not a null
// pointer.
TEST(ErrorTexts, CoverTheServersCodesAndNoOthers)
{
    EXPECT_EQ(CErrInfo::GetText(1311), Gbk("对方拒绝组队"));
    EXPECT_THAT(CErrInfo::GetText(1002), testing::HasSubstr("1002"));
    for (const int code : {0, 63, 999, 3529, 3556, 3613, 5000, -1})
        EXPECT_STREQ(CErrInfo::GetText(code), "") << code;
    // Entries without a text are gaps in the table and are not counted, so adding or removing a
    // text means changing this number.
    EXPECT_EQ(std::ranges::count_if(CErrInfo::m_arryErrInfo, [](const auto& entry) { return entry.text; }), 421);
}

}  // namespace
