/*
 * Checks how chunks, settings and enums pass between memory and their stored forms: chunk streams,
 * quoted text, XML documents, a headerless binary form and enum files. Sample ties its own fields
 * to a CClassInfo, so a test either changes a field and saves through info, or loads through info
 * and looks at the field. SampleXml wraps data elements in a document that Sample can load. Tests
 * that need files work in a TempDir of their own. FullDisk lowers a limit of the whole process, so
 * it lives in a block that ends before the results are checked.
 */
#include "Foundation/Core/MemBuffer.h"
#include "Foundation/Serialize/CClassInfo.h"
#include "Foundation/Serialize/CEnumMgr.h"
#include "Foundation/Serialize/CStrStream.h"
#include "Foundation/Serialize/RDChunkWriter.h"
#include "Foundation/Serialize/Xml.h"
#include "tests/Support/TestBytes.h"
#include "tests/Support/TestFiles.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Lists the chunks as soon as it is made, so the tests can query at once. The stream gets a
// pointer into bytes, which in these tests is often a temporary that ends with the declaration.
struct Chunks : RDStreamOpeBase {
    explicit Chunks(const std::string& bytes) : RDStreamOpeBase(bytes.data(), bytes.size()) { MakeChunkLstM(); }
};

TEST(Chunks, AreListedUpToTheFirstDamagedOne)
{
    // A chunk is a 12-byte header and its data; the third little-endian number of the header is
    // the data length. Eleven bytes are thus too short for any chunk, while twelve with length 0
    // count as one. A length of 2 with one byte left ends the list but keeps the chunk before it.
    const std::pair<const char*, int> cases[] = {
        {"00000000 00000000 000000", 0},
        {"00000000 00000000 00000000", 1},
        {"00000000 00000000 01000000 aa  04000000 00000000 01000000 bb", 2},
        {"00000000 00000000 01000000 aa  04000000 00000000 00000000", 1},  // an empty chunk at the end
        {"00000000 00000000 01000000 aa  04000000 00000000 02000000 bb", 1},
        {"00000000 00000000 ffffffff aa", 0},
    };
    for (const auto& [bytes, count] : cases) {
        const Chunks file(Hex(bytes));
        EXPECT_EQ(file.GetChunkNumM(), count) << bytes;
        // Indexes run from 0 to count - 1, so count itself is the first one that must give
        // nullptr.
        EXPECT_EQ(file.GetChunkM(count), nullptr);
    }

    // Two chunks of 8 and 20 data bytes make 52 bytes in all.
    const Chunks pair(Hex("00000000 00000000 08000000") + std::string(8, 'a') + Hex("04000000 00000000 14000000") +
                      std::string(20, 'b'));
    EXPECT_EQ(pair.GetChunkNumM(), 2);
    ASSERT_NE(pair.FindChunkM(4, nullptr), nullptr);
    EXPECT_EQ(pair.FindChunkM(4, nullptr)->GetLength(), 20);
}

TEST(Chunks, AreFoundByIdNameOrOccurrence)
{
    // All three chunks have id 7. Data may begin with a name: a 4-byte length and that many bytes.
    // The first two claim 9 and ffffffff bytes with one byte left, so they count as nameless. The
    // third holds 4 + 2 + 4 = 10 bytes: the length, "ab" and the number 42.
    const Chunks file(Hex("07000000 00000000 05000000 09000000 61"  // its name runs past the data
                          "07000000 00000000 05000000 ffffffff 61"
                          "07000000 00000000 0a000000 02000000 6162 2a000000"));
    EXPECT_EQ(file.GetChunkNumM(7, ""), 2);
    // Without a name the first chunk of the id is found, and its bad name length is still readable
    // as the plain number 9.
    EXPECT_EQ(file.FindChunkM(7, nullptr)->ReadIntM(), 9);
    // A number instead of a name picks the occurrence, counted from 0: 2 is the third chunk, and 3
    // finds nothing. Names must match whole, so "a" does not find "ab".
    EXPECT_EQ(file.FindChunkM(7, 2)->GetLength(), 10);
    EXPECT_FALSE(file.FindChunkM(7, 3) || file.FindChunkM(8, "ab") || file.FindChunkM("a"));

    const auto chunk = file.FindChunkM("ab");
    char name[3];
    // "ab" needs three bytes with its terminator. The refused read must not move the position, or
    // the next call would not find the name again.
    EXPECT_FALSE(chunk->ReadStrM(name, 2));
    EXPECT_TRUE(chunk->ReadStrM(name, 3));
    EXPECT_STREQ(name, "ab");
    EXPECT_EQ(chunk->ReadIntM(), 42);
    // The chunk is used up after 42: a buffer read fails, and a number read gives 0.
    EXPECT_FALSE(chunk->ReadBufferM(name, 1));
    EXPECT_EQ(chunk->ReadIntM(), 0);
}

TEST(Chunks, AreWrittenInTheSameFormat)
{
    RDStreamCL stream;
    stream.WriteIntM(2);
    stream.WriteBufferM("ab", 2);
    stream.WriteIntM(42);
    RDChunkWriter writer;
    // The stream holds only the data; the writer puts the header with id 7 and length 10 in front.
    // The result equals the third chunk of the lookup test above, which ties writer and reader to
    // one format.
    writer.StreamWriteM(&stream, 7);
    EXPECT_EQ(writer.GetBytes(), Hex("07000000 00000000 0a000000 02000000 6162 2a000000"));
}

TEST(QuotedText, WritesAndReadsMaps)
{
    // Quote and backslash get a backslash in front, while the newline is stored as a bare carriage
    // return and turned back on loading. A comma follows the last entry too.
    const std::map<std::string, std::string> entries = {{"a", "x\"\\\n"}, {"b", ""}};
    std::string text;
    CStrStream::SaveValue(entries, text);
    CStrStream::SaveValue(std::map<std::string, int>{{"n", -2}}, text);
    EXPECT_EQ(text, "{\"a\":\"x\\\"\\\\\r\",\"b\":\"\",}{\"n\":-2,}");

    // SaveValue appended both maps to one text. LoadValue takes what it has read off the front of
    // the view, so the second call starts at the second map and the view ends empty.
    std::string_view in = text;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    EXPECT_TRUE(CStrStream::LoadValue(in, texts) && CStrStream::LoadValue(in, numbers) && in.empty());
    EXPECT_EQ(texts, entries);
    EXPECT_EQ(numbers["n"], -2);
    // In turn: no text, no closing brace, an unfinished key, a key without its colon, and a sign
    // without digits.
    for (std::string_view malformed : {"", "{", "{\"a", "{\"a\"1,}", "{\"a\":-,}"})
        EXPECT_FALSE(CStrStream::LoadValue(malformed, numbers));
}

// Registration order matters: a member joins the group added last, and the binary form and loading
// by position follow the order of the AddMember calls. Info reads and writes the fields of this
// very object, so the Sample must outlive any use of its info.
struct Sample {
    Sample()
    {
        info.Describe("Sample", 3);
        info.AddInclude("includestd", "string", "unwritten");
        info.AddGroup("Sound", "first");
        info.AddMember("volume", volume, "0", "loudness");
        info.AddMember("name", name);
        info.AddMember("mute", mute);
        info.AddGroup("Rest");
        info.AddMember("scale", scale);
        info.AddMember("switches", switches);
    }

    int volume = 5;
    std::string name = "ab";
    bool mute = true;
    float scale = 1.5f;
    std::vector<bool> switches = {true, false};
    CClassInfo info;
};

// The defaults match what Sample describes, version 3 and class "Sample"; a test passes other
// values to have the document refused.
std::string SampleXml(const std::string& data, const std::string& root = "ver='3'", const std::string& name = "Sample")
{
    return "<root " + root + "><class name='" + name + "'><group>" + data + "</group></class></root>";
}

TEST(ClassInfo, WritesTheSettingsDocument)
{
    const TempDir folder;
    // The temporary Sample lives until the whole expression ends, so its fields are still there
    // during the save. The document shows the current volume 5, not the "0" given at registration,
    // and leaves out the third text of AddInclude.
    ASSERT_TRUE(CClassInfo::SaveXML(folder.Path("a.xml"), Sample().info, false, true));
    EXPECT_EQ(folder.Read("a.xml"), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<root desc="" ver="3">
    <global>
        <data type="includestd" name="string" desc="" />
    </global>
    <class classfile="Sample.h" name="Sample" desc="">
        <group name="Sound" desc="first">
            <data type="int" name="volume" value="5" desc="loudness" />
            <data type="string" name="name" value="ab" desc="" />
            <data type="bool" name="mute" value="true" desc="" />
        </group>
        <group name="Rest" desc="">
            <data type="float" name="scale" value="1.5" desc="" />
            <data type="vector" eref="bool" name="switches" value="" desc="">
                <vec value="true" />
                <vec value="false" />
            </data>
        </group>
    </class>
</root>
)");
}

TEST(ClassInfo, KeepsGbkAndMarkupInTexts)
{
    const TempDir folder;
    Sample saved, loaded;
    saved.name = " \"<&'\n" + Hex("e7b3");  // a GBK lead byte that UTF-8 would have swallow the closing quote
    ASSERT_TRUE(CClassInfo::SaveXML(folder.Path("a.xml"), saved.info, false, true));
    // Given a path LoadValue reads a file; given a pointer to a string, as in the tests below, it
    // parses that text.
    ASSERT_TRUE(loaded.info.LoadValue(folder.Path("a.xml")));
    EXPECT_EQ(loaded.name, saved.name);
}

TEST(ClassInfo, LoadsByNameAndSkipsWhatDoesNotFit)
{
    Sample sample;
    // The field's own type decides how a single value is read: volume is marked as a string here,
    // yet 0x10 becomes 16. "yes" is not true, so mute turns false, and scale without a value stays
    // 1.5. A vec without a value still adds an element, false. The last two entries do not fit
    // their fields in element type or shape and change nothing.
    const std::string text = SampleXml(R"(<data type="string" name="volume" value="0x10"/><data name="other" value="1"/>
        <data name="mute" value="yes"/><data name="scale"/>
        <data type="vector" eref="bool" name="switches"><vec value="false"/><vec/><vec value=" TRUE"/></data>
        <data type="vector" eref="string" name="switches"><vec value="x"/></data>
        <data type="vector" eref="int" name="name"><vec value="1"/></data>)");
    ASSERT_TRUE(sample.info.LoadValue(&text));
    EXPECT_EQ(sample.volume, 16);
    EXPECT_FALSE(sample.mute);
    EXPECT_EQ(sample.scale, 1.5f);
    EXPECT_EQ(sample.name, "ab");
    EXPECT_THAT(sample.switches, ElementsAre(false, false, true));
}

TEST(ClassInfo, RefusesAnotherVersionOrClass)
{
    const std::string data = "<data name='volume' value='9'/>";
    Sample sample;
    // The data element is good in the first four texts, so volume would become 9 if values were
    // applied before the version, the class name and the whole document had been checked.
    for (const std::string& text : {SampleXml(data, "ver='2'"), SampleXml(data, ""),
                                    SampleXml(data, "ver='3'", "Other"), SampleXml(data + "<open>"), std::string()}) {
        EXPECT_FALSE(sample.info.LoadValue(&text)) << text;
        EXPECT_EQ(sample.volume, 5);
    }
}

TEST(ClassInfo, HasAHeaderlessBinaryForm)
{
    Sample sample;
    std::string bytes;
    CClassInfo::SaveBinToMem(bytes, sample.info);
    // In member order: volume 5, name as length 2 and its bytes, mute as one byte, scale 1.5 as a
    // 4-byte float, then the element count 2 and one byte per switch. No names or version are
    // stored, so a changed member order would misread older data.
    EXPECT_EQ(bytes, Hex("05000000 02000000 6162 01 0000c03f 02000000 01 00"));

    // The count claims 7fffffff elements but three bytes follow, so three switches are loaded. The
    // count must not be relied on for the size.
    CClassInfo::LoadBinFromMem(Hex("07000000 01000000 63 00 00000040 ffffff7f 00 01 01"), sample.info);
    EXPECT_EQ(sample.name, "c");
    EXPECT_EQ(sample.scale, 2.f);
    EXPECT_THAT(sample.switches, ElementsAre(false, true, true));

    // Data that ends early is accepted: volume becomes 8 and the later members keep their values.
    // A stored length of 0, as in the next load, does clear the name.
    EXPECT_TRUE(CClassInfo::LoadBinFromMem(Hex("08000000"), sample.info));
    EXPECT_EQ(sample.volume, 8);
    EXPECT_EQ(sample.name, "c");
    CClassInfo::LoadBinFromMem(Hex("08000000 00000000"), sample.info);
    EXPECT_EQ(sample.name, "");
}

/// While it lives, writes fail after a file's first bytes, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Four bytes are the soft limit; the hard limit stays as it was, so the destructor may
        // raise the soft one again.
        const rlimit tiny = {4, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        // The limit goes back first. With the old signal handling restored before it, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    // Past the limit the system sends SIGXFSZ, which ends a process by default; ignored, the write
    // fails with an error instead. As a member initializer this runs before the constructor body
    // sets the limit.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(Saving, ReportsAFailureAndLeavesTheEarlierFileWhole)
{
    const TempDir folder;
    const std::string path = folder.Write("settings", "the earlier file");
    const Sample sample;
    std::vector<bool> results;
    {
        // The results are collected here and checked after the block, because the limit would also
        // hit a test report that goes to a file.
        const FullDisk full;
        results = {CClassInfo::SaveXML(path, sample.info, false, true), CClassInfo::SaveBin(path, sample.info),
                   MemBuffer().saveToFile(path.c_str(), "too long", 8)};
    }
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_EQ(folder.Read("settings"), "the earlier file");
}

TEST(ClassInfo, UpdatesADocumentInPlace)
{
    std::string text = SampleXml("<data name='volume' value='9' note='kept'/><data name='other' value='1'/>");
    // The value 9 gives way to the field's 5, while the unknown attribute and the unknown entry
    // stay. The document has one class element, so 1 is accepted and 2 is refused.
    ASSERT_TRUE(Sample().info.SaveValue(&text, 1));
    EXPECT_THAT(text, HasSubstr(R"(name="volume" value="5" note="kept")"));
    EXPECT_THAT(text, HasSubstr(R"(name="other" value="1")"));
    EXPECT_FALSE(Sample().info.SaveValue(&text, 2));

    Sample byPosition;
    TiXmlDocument document;
    // By position the names do not count: the second entry, "other", goes to the second member,
    // which is name.
    ASSERT_TRUE(ParseXml(document, text) && byPosition.info.LoadInstanceFromXmlByMembIdx(document.RootElement(), 1));
    EXPECT_EQ(byPosition.name, "1");
}

TEST(ClassInfo, KeepsSeveralObjectsInOneFileThatAlsoDescribesThem)
{
    const TempDir folder;
    const std::string path = folder.Path("many.xml");
    Sample file, first, second;
    second.volume = 6;
    // The object that began the file carries the state between the calls, so begin, next and end
    // must all go through file.info. The && chain keeps that order and stops at the first failure.
    ASSERT_TRUE(file.info.BeginSaveValue(path) && file.info.SaveNextInstance(first.info) &&
                file.info.SaveNextInstance(second.info) && file.info.EndSaveValue(nullptr));
    // Loaded in swapped order: second gets the stored 5 and first the stored 6. A third load finds
    // no further object.
    ASSERT_TRUE(file.info.BeginLoadValue(path) && file.info.LoadNextInstance(second.info) &&
                file.info.LoadNextInstance(first.info));
    EXPECT_FALSE(file.info.LoadNextInstance(first.info));
    EXPECT_EQ(std::pair(first.volume, second.volume), std::pair(6, 5));

    std::vector<CClassInfo> descriptions;
    ASSERT_TRUE(CClassInfo::LoadXML(path, descriptions));
    ASSERT_EQ(descriptions.size(), 2u);
    // The second class in the file was saved with volume 6, and that saved value comes back as the
    // default text. Group indexes count from 0, so scale in "Rest" has 1.
    const CClassInfo& described = descriptions[1];
    EXPECT_EQ(described.m_version, 3);
    EXPECT_EQ(CClassInfo::ParseInclude(described.m_includes.at(0)), "#include <string>");
    EXPECT_EQ(described.GetMemberByVarName("volume")->m_defaultText, "6");
    EXPECT_EQ(described.GetMemberByVarName("scale")->m_groupIndex, 1);
    EXPECT_THAT(described.GetMemberByVarName("switches")->m_defaultBools, ElementsAre(true, false));
}

// In an "enum" group an entry without a value follows the one before it: A is 0, B is 5, C is 6.
// In a "cmob" group the entries are bits: R is 1, W is 2, X is 4.
constexpr char kEnums[] = R"(<root enumfile="Modes">
    <enum type="enum" name="Mode"><data name="A"/><data name="B" value="5" desc="bee"/><data name="C" value=""/></enum>
    <enum type="cmob" name="Rights"><data name="R"/><data name="W"/><data name="X"/></enum></root>)";

TEST(Enums, NameValuesAndBitsAlsoAfterASave)
{
    const TempDir folder;
    const std::string path = folder.Write("Modes.xml", kEnums);
    CEnumMgr enums;
    ASSERT_TRUE(enums.LoadXML(path, false) && enums.SaveXML(path) && enums.LoadXML(path, true));
    // C keeps its empty value in the saved file; the 6 it counts to is not written.
    EXPECT_THAT(folder.Read("Modes.xml"), HasSubstr(R"(name="C" value="")"));

    const std::tuple<const char*, const char*, int> both[] = {{"Mode", "A", 0}, {"Mode", "C", 6}, {"Rights", "R|X", 5}};
    for (const auto& [group, text, value] : both) {
        EXPECT_EQ(enums.GetEnumValueFromNameOrDesc(group, text, false), value);
        EXPECT_EQ(enums.GetEnumNameOrDescFromValue(group, value, false), text);
    }
    EXPECT_EQ(enums.GetEnumValueFromNameOrDesc("Mode", "bee", true), 5);
    // Spaces around the bar do not matter, and 4 | 2 is 6. One unknown name makes the whole
    // combination -1 rather than leaving out its bit.
    EXPECT_EQ(enums.GetEnumValueFromNameOrDesc("Rights", "X | W", false), 6);
    EXPECT_EQ(enums.GetEnumValueFromNameOrDesc("Rights", "R|unknown", false), -1);
    for (const auto& [group, value] : {std::pair("Mode", 1), {"Rights", 0}, {"Rights", 8}, {"Absent", 0}})
        EXPECT_EQ(enums.GetEnumNameOrDescFromValue(group, value, false), "Enum_Not_Found");

    // A file already loaded is known by its name, whatever its folder or case, so this succeeds
    // without a reload. With true it is read again: that fails here, and the groups loaded before
    // are gone.
    EXPECT_TRUE(enums.LoadXML("elsewhere/MODES.XML", false));
    EXPECT_FALSE(enums.LoadXML("elsewhere/MODES.XML", true) || enums.GetEnumGroup("Mode"));
}

TEST(Enums, GiveSettingsTheirNamesWhenTheFileLoads)
{
    const TempDir folder;
    int mode = 5;
    std::vector<int> rights = {3};
    const DataMemberVar single(0, DataMemberVar::kEnum, "Mode", "mode", "", "", &mode);
    const DataMemberVar many(-1, DataMemberVar::kVector, "comb", "rights", "Rights", "", &rights);
    // Before the enum file is loaded "C" means nothing and mode stays 5, which the "B" read below
    // confirms. The combination falls back to its number.
    single.StrToAllByMemberVar("C", "");
    EXPECT_EQ(single.AllToStrByMemberVar(""), "");
    EXPECT_THAT(many.GetElementTexts(""), ElementsAre("3"));

    const std::string file = folder.Write("Modes.xml", kEnums);
    // Passing the file makes its names available: 5 reads as B, and 3 splits into the bits 1 and
    // 2, R|W. Setting goes the other way, C to 6 and X to 4.
    EXPECT_EQ(single.AllToStrByMemberVar(file), "B");
    EXPECT_THAT(many.GetElementTexts(file), ElementsAre("R|W"));
    single.StrToAllByMemberVar("C", file);
    many.SetElementTexts({"X", "R"}, file);
    EXPECT_EQ(mode, 6);
    EXPECT_THAT(rights, ElementsAre(4, 1));
}

}  // namespace
