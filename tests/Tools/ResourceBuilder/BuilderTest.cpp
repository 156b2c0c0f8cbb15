/*
 * Writes small source folders, builds them and checks the resulting files byte by byte or through
 * the engine's own zip reader, sound mixer and XML parser. The tests share the fixture's folders
 * and cache, so a second build within a test meets the output and cache of the first, which the
 * tests on change, removal and recovery rely on. Faulty sources must stop the build with an error
 * that names the file and, for most of them, the line.
 */
#include "tests/Tools/ResourceBuilder/BuilderFixture.h"

#include "Platform/Engine/ZipArchive.h"
#include "Platform/Sound/Mixer.h"

#include <cstring>
#include <gmock/gmock.h>
#include <span>
#include <tinyxml.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using ResourceBuilder = BuilderFixture;

const std::string kGbkDeclaration = R"(<?xml version="1.0" encoding="GBK"?>)";

TEST_F(ResourceBuilder, ConvertsOnlyXmlThatDeclaresGbk)
{
    // The source text is UTF-8. With the declaration its two characters become the GBK bytes B3 C9
    // and BE CD; the second file lacks it and must come through unchanged.
    Write("tree/a.xml", kGbkDeclaration + "<r n='成就'/>");
    Write("tree/b.xml", "<r n='成就'/>");
    // A .from file lists places to copy from. The missing first one is passed over, and the second
    // counts from the folder of the .from file, so it means tree/b.xml. The output drops the
    // suffix.
    Write("tree/Font/f.ttf.from", "/no/such/file\n../b.xml\n");
    Build();
    EXPECT_EQ(Output("a.xml"), kGbkDeclaration + "<r n='\xB3\xC9\xBE\xCD'/>");
    EXPECT_EQ(Output("b.xml"), "<r n='成就'/>");
    EXPECT_EQ(Output("Font/f.ttf"), Output("b.xml"));
}

TEST_F(ResourceBuilder, MergesFragmentsInNameOrder)
{
    // B is written first but its row must come second. Because A's root names ID and Job as the
    // key, rows 1,1 and 1,2 are different and both stay. The key attribute itself is not written
    // out, and A's declaration turns B's text into GBK as well.
    Write("tree/DB/t.xml/B.xml", "<root><row ID='1' Job='2' Name='成'/></root>");
    Write("tree/DB/t.xml/A.xml", kGbkDeclaration + "<root ver='3' key='ID Job'><row ID='1' Job='1'/></root>");
    Build();
    EXPECT_EQ(Output("DB/t.xml"), kGbkDeclaration + "\n<root ver=\"3\">\n"
                                                    "    <row ID=\"1\" Job=\"1\"/>\n"
                                                    "    <row ID=\"1\" Job=\"2\" Name=\"\xB3\xC9\"/>\n"
                                                    "</root>\n");
}

TEST_F(ResourceBuilder, EnciphersWithTheKeyOfItsOwnTree)
{
    Write("tree/Setting/Keys.xml", "<Keys><SettingFileTag value='ABC'/><SettingFileKey value='Key'/></Keys>");
    Write("tree/list.txt.encipher", "Plaintext");
    Build();
    // The result is the tag in clear, a 1, and the ciphertext in Base64: BB F3 16 gives u/MW. Nine
    // bytes fill twelve characters exactly, so there is no padding.
    EXPECT_EQ(Output("list.txt"), "ABC1u/MW6NlArwrT");  // The published RC4 vector, BB F3 16 E8 D9 40 AF 0A D3.
}

TEST_F(ResourceBuilder, KeepsEveryTextAtItsNumber)
{
    // The line splits at its first equals sign, so later ones belong to the text. Number 600 sets
    // the length of the table.
    Write("texts/a.txt", "# note\n3 = a = <b> & c\n600 = last\n");
    // Quotes keep the outer blanks, and a backslash with n becomes a line break.
    Write("texts/b.txt", "1 = \" two  blanks \"\n0 = 成\\n就\n");
    Build();

    TiXmlDocument document;
    // The legacy setting makes TinyXML pass the GBK bytes through instead of reading them as
    // UTF-8.
    document.Parse(Output("Setting/MultiLanguages.xml").c_str(), nullptr, TIXML_ENCODING_LEGACY);
    std::vector<std::string> texts;
    for (auto* text = document.RootElement()->FirstChildElement(); text; text = text->NextSiblingElement())
        texts.push_back(text->GetText());
    // Numbers 0 to 600 make 601 entries, and a number without a text is filled with itself in
    // brackets, as [2]. This must hold before the span takes its first four, which needs at least
    // four elements.
    ASSERT_EQ(texts.size(), 601u);
    EXPECT_THAT(std::span(texts).first(4), ElementsAre("\xB3\xC9\n\xBE\xCD", " two  blanks ", "[2]", "a = <b> & c"));
    EXPECT_EQ(texts.back(), "last");
}

TEST_F(ResourceBuilder, WritesTheWordingsOfTheClientsOwnTextsApart)
{
    Write("texts/a.txt", "\"交  易\" = Trade\n\"a = b\" = \" c \"\n2 = two\n");
    Build();
    // Keys are sorted, so "a = b" precedes the one written before it, and the numbered text is
    // absent. An XML reader may drop outer blanks and fold double ones, so those are written as
    // &#32;.
    EXPECT_EQ(Output("Setting/Wordings.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Wordings>\n"
                                              "    <Wording><Key>a = b</Key><Text>&#32;c&#32;</Text></Wording>\n"
                                              "    <Wording><Key>交 &#32;易</Key><Text>Trade</Text></Wording>\n"
                                              "</Wordings>\n");

    Write("texts/b.txt", "\"交  易\" = Swap\n");
    EXPECT_THROW(Build(), Resources::BuildError) << "a text worded twice";
}

TEST_F(ResourceBuilder, RefusesATextWithAControlCharacterByItsFileAndLine)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole literal, including what follows a zero byte. Without it the
    // string would end there and the case would test nothing.
    const std::string cases[] = {
        "2 = a\0b\n"s,      // the client's reader would stop at it, and load no text at all
        "\"a\0\" = b\n"s,   // the same in the table of wordings
        "\"a\rb\" = c\n"s,  // would read back as a blank, so that the key is never found
        "\"a\" = b\x01\n"s,
    };
    for (const std::string& line : cases) {
        SCOPED_TRACE(testing::PrintToString(line));
        Write("texts/a.txt", "\"ok\" = fine\r\n" + line);
        try {
            Build();
            ADD_FAILURE() << "built";
        } catch (const Resources::BuildError& error) {
            EXPECT_THAT(error.what(), HasSubstr("a.txt:2: error: the control character"));
        }
    }
    Write("texts/a.txt", "\"ok\" = fine\r\n1 = a\tb\n");
    EXPECT_NO_THROW(Build()) << "a line that ends a Windows line, and a tab";
}

TEST_F(ResourceBuilder, SortsScriptsIntoTheTwoArchives)
{
    // Two scripts share the name Bar.lua. Archives drop the folders, so they can coexist just
    // because the one under Lib goes to the other archive.
    Write("scripts/Hud/Bar.lua", "return 1");
    Write("scripts/Hud/Bar.lay", kGbkDeclaration + "<w t='成'/>");
    Write("scripts/Hud/Lib/Bar.lua", "return 2");
    Write("art/a.svg", "<svg><picture id='1800000001' name='Hud.Dot' size='1 1'/></svg>");
    Build();

    const auto layouts = Engine::ZipArchive::Open(OutputPath("GUILayout.zip"));
    const auto scripts = Engine::ZipArchive::Open(OutputPath("GUIScript.zip"));
    ASSERT_TRUE(layouts && scripts);
    EXPECT_EQ(layouts->Read("Bar.lua"), "return 1");
    EXPECT_EQ(layouts->Read("Bar.lay"), kGbkDeclaration + "<w t='\xB3\xC9'/>");
    EXPECT_EQ(scripts->Read("Bar.lua"), "return 2");
    // The picture's dotted name becomes a script variable. Its table is made first if need be, as
    // assigning to a field of nil is an error in Lua.
    EXPECT_THAT(scripts->Read("ImageNames.lua").value(), HasSubstr("Hud = Hud or {}\nHud.Dot = 1800000001\n"));
}

TEST_F(ResourceBuilder, WritesTheScriptsEventNumbersFromTheClientsHeader)
{
    // The first enum has a row of the same form, which must not leak into the script. Comments and
    // blank lines of the second are carried over, with // turned into --.
    m_dir.Write("LuaEvents.h", "enum class Other : int {\n    Not = 9,\n};\n"
                               "enum class LuaEvent : int {\n    // Entering\n    EnterGame = 2,\n\n"
                               "    EnterMap = 4,  // key name\n};\n");
    const std::string header = m_dir.Path("LuaEvents.h");
    Write("scripts/Hud/Bar.lua", "return 1");
    Resources::Build(m_dir.Path("src"), OutputPath(), m_cache, header);
    const auto scripts = Engine::ZipArchive::Open(OutputPath("GUIScript.zip"));
    ASSERT_TRUE(scripts);
    const std::string events = scripts->Read("GameEventDefine.lua").value();
    EXPECT_THAT(
        events,
        HasSubstr("GameEventId = {\n    -- Entering\n    EnterGame = 2,\n\n    EnterMap = 4,  -- key name\n}\n"));
    EXPECT_THAT(events, Not(HasSubstr("Not")));
    EXPECT_THAT(scripts->Read("LibraryList.lua").value(), HasSubstr("[[GameEventDefine.lua]]"));

    // Unlike the fixture's BuildFailure, this passes the header to the build. An empty result
    // means that the build went through.
    const auto failure = [&] {
        try {
            Resources::Build(m_dir.Path("src"), OutputPath(), m_cache, header);
            return std::string();
        } catch (const Resources::BuildError& error) {
            return std::string(error.what());
        }
    };
    m_dir.Write("LuaEvents.h", "enum class LuaEvent : int {\n    EnterGame = 1 << 1,\n};\n");
    EXPECT_THAT(failure(), HasSubstr("LuaEvents.h:2: error:")) << "a row that the script could not read";
    // The enum lacks its closing brace, so a header cut short is refused rather than read as far
    // as it goes.
    m_dir.Write("LuaEvents.h", "enum class LuaEvent : int {\n    EnterGame = 2,\n");
    EXPECT_THAT(failure(), HasSubstr("no complete"));
    // The header is complete again, so the failure that follows can come from the script written
    // by hand and not from the enum.
    m_dir.Write("LuaEvents.h", "enum class LuaEvent : int {\n};\n");
    Write("scripts/Lib/GameEventDefine.lua", "GameEventId = {}");
    EXPECT_THAT(failure(), HasSubstr("the event numbers come from")) << "no hand-written copy";
}

TEST_F(ResourceBuilder, SynthesisesNotesAndRestsIntoABankThatTheMixerLoads)
{
    Write("sounds/Ui.txt", "Sound/UI/tone\n  sine A4,- length=1\n");
    Build();
    Sound::Mixer mixer;
    ASSERT_TRUE(mixer.LoadBank(OutputPath("Sound/Ui.bank")));
    EXPECT_TRUE(mixer.HasEvent("Sound/UI/tone"));

    constexpr size_t kRate = 22050;
    const std::string wav = Engine::ZipArchive::Open(OutputPath("Sound/Ui.bank"))->Read("Sound/UI/tone.wav").value();
    std::vector<int16_t> samples(2 * kRate);
    // A header of 44 bytes and two seconds of 16-bit samples: 44 + 44100 * 2 = 88244 bytes. The
    // copy below reads that many, so a shorter file has to stop the test here.
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    std::memcpy(samples.data(), &wav[44], samples.size() * 2);
    int periodsInHalfASecond = 0;
    // A rise from below zero to zero or above marks one period. A4 is 440 Hz, which makes 220 in
    // half a second; one more or less depends on where the wave starts.
    for (size_t i = 1; i < kRate / 2; ++i)
        periodsInHalfASecond += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(periodsInHalfASecond, 220, 1);
    // The second half is the rest, and its 22050 samples must be exactly zero, not merely quiet.
    EXPECT_EQ(std::count(samples.begin() + kRate, samples.end(), 0), kRate);
}

TEST_F(ResourceBuilder, TouchesOnlyWhatChangedAndRemovesOnlyItsOwnFiles)
{
    Write("tree/keep.txt", "same");
    Write("tree/Old/gone.txt", "old");
    Build();
    // This file is in the output folder but not from a build. It has to outlive the cleaning at
    // the end.
    m_dir.Write("res/foreign.txt", "not built");
    const std::string stamp = Output("content.stamp");
    // The return value counts the files touched, by writing or by removing. An unchanged source
    // folder gives 0.
    EXPECT_EQ(Build(), 0);

    Write("README.md", "a source that makes nothing");
    EXPECT_EQ(Build(), 0);
    fs::remove(OutputPath("keep.txt"));
    EXPECT_EQ(Build(), 1);
    // The lost file was written again with the same content, so the stamp is the same too: it
    // follows the content, not the number of builds.
    EXPECT_EQ(Output("content.stamp"), stamp);

    fs::remove(SourcePath("tree/Old/gone.txt"));
    // The one change is the removal of gone.txt. Its folder goes with it, being empty, and the
    // stamp changes because the content did.
    EXPECT_EQ(Build(), 1);
    EXPECT_FALSE(fs::exists(OutputPath("Old")));
    EXPECT_EQ(Output("foreign.txt"), "not built");
    EXPECT_NE(Output("content.stamp"), stamp);
}

TEST_F(ResourceBuilder, CleansUpAfterABuildThatFailedHalfway)
{
    Write("tree/early.txt", "written before the failure");
    Write("texts/a.txt", "nonsense");
    EXPECT_NE(BuildFailure(), "");
    // The second failure matters: it must not forget the files that the first one left behind. No
    // stamp may exist after either, since it would pass a half-written tree off as complete.
    EXPECT_NE(BuildFailure(), "");
    EXPECT_FALSE(fs::exists(OutputPath("content.stamp")));

    fs::remove(SourcePath("tree/early.txt"));
    fs::remove(SourcePath("texts/a.txt"));
    Build();
    // No successful build ever included early.txt, yet the next good one has to remove it.
    EXPECT_FALSE(fs::exists(OutputPath("early.txt")));
}

TEST_F(ResourceBuilder, CacheAnswersEqualInputsUnlessItsEntryIsDamaged)
{
    // The first argument is the key, and the second is what would be made if the cache had no
    // answer. Getting "first" when "unused" was offered shows that nothing was made again.
    const auto get = [&](const char* inputs, const char* made) { return m_cache.Get(inputs, [=] { return made; }); };
    EXPECT_EQ(get("a", "first\nresult"), "first\nresult");
    EXPECT_EQ(get("a", "unused"), "first\nresult");
    // Taken while the cache holds a single entry. After the next call there would be two, and a
    // directory is listed in no fixed order.
    const fs::path entry = *fs::directory_iterator(m_dir.Path("cache"));
    EXPECT_EQ(get("b", "other"), "other");
    // One byte less is enough damage: the entry must be dropped and the result made anew, not
    // returned short.
    fs::resize_file(entry, fs::file_size(entry) - 1);
    EXPECT_EQ(get("a", "again"), "again");
}

TEST_F(ResourceBuilder, StopsAtTheFileAndLineOfABadSource)
{
    // These four sources are valid by themselves and give the cases something to clash with: a
    // row, a text, a script name and picture ids. The four states take 1800000000 to 1800000003,
    // so a picture with the last of these must be refused. The part stays private to its sheet.
    Write("tree/t.xml/A.xml", kGbkDeclaration + "<r><row ID='1'/></r>");
    Write("texts/a.txt", "1 = one");
    Write("scripts/A/Same.lua", "");
    Write("art/A.svg", "<svg><part name='Private'/><picture id='1800000000' size='4 4' states='4'/></svg>");
    const std::string picture = "<svg>\n<picture id='1800000100' size='4 4'";
    const struct {
        std::string file, text;
        int line;
        const char* complaint;
    } cases[] = {
        {"tree/x.xml", "<r>\n<a b=c/></r>", 2, "XML_ERROR"},
        {"tree/t.xml/B.xml", "<r>\n<row ID='1'/></r>", 2, "A.xml:1"},
        {"tree/t.xml/B.xml", "\n<other/>", 2, "root differs"},
        {"tree/t.xml/B.xml", "<r>\n\n<row n='😀'/></r>", 3, "GBK"},
        {"tree/f.ttf.from", "/no/such/file", 1, "none of these"},
        {"texts/b.txt", "\n1 = again", 2, "a.txt:1"},
        {"texts/b.txt", "2 = \" \"", 1, "blank"},
        {"scripts/B/Bad.lua", "x = 1\nx = = 2", 2, "unexpected symbol"},
        {"scripts/B/Same.lua", "", 1, "A/Same.lua"},
        {"sounds/s.txt", "Sound/x\n  sine H4", 2, "not a pitch"},
        {"sounds/s.txt", "Sound/x\nSound/y\n  sine 440", 1, "layers"},
        {"art/B.svg", "<svg>\n<picture id='1800000003' size='4 4'/></svg>", 2, "A.svg:1"},
        {"art/B.svg", "<svg>\n<picture id='4000000000' size='4 4'/></svg>", 2, "whole number"},
        {"art/B.svg", "<svg>\n<alias id='1800000100' of='No.Name'/></svg>", 2, "No.Name"},
        {"art/B.svg", picture + " nine='2'/></svg>", 2, "no middle"},
        {"art/B.svg", picture + " sates='4'/></svg>", 2, "sates"},
        {"art/B.svg", picture + "><rect fill='url(#lost)'/></picture></svg>", 2, "lost"},
        {"art/B.svg", picture + ">\n<rect x='{1 + unset}'/></picture></svg>", 3, "unset"},
        {"art/B.svg", picture + ">\n<Private/></picture></svg>", 3, "no part"},
        {"art/B.svg", "<svg><part name='Loop'>\n<Loop/></part><Loop/></svg>", 2, "without end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write(c.file, c.text);
        const std::string failure = BuildFailure();
        EXPECT_THAT(failure, StartsWith(SourcePath(c.file) + ":" + std::to_string(c.line) + ": error: "));
        EXPECT_THAT(failure, HasSubstr(c.complaint));
        // Each faulty file is removed before the next case, or its error would hide the following
        // one.
        fs::remove(SourcePath(c.file));
    }
    // With the faulty files gone the build passes, so the errors came from the cases and not from
    // the sources they share.
    EXPECT_EQ(BuildFailure(), "");
}

}  // namespace
