/*
 * Feeds readers damaged copies of a good file and checks that at least one copy is refused and
 * that memory stays bounded. The test takes a FileReader as its parameter: it builds the good
 * file, insists that it can be read, then runs the same read function over the copies. The table
 * supplies readers for stream, settings and decryption code. Most of them compare the loaded
 * values too, so a copy that parses but has lost its content counts as noticed.
 */
#include "tests/Foundation/DamagedFiles.h"

#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Crypto/ZRc4.h"
#include "Foundation/Serialize/CClassInfo.h"
#include "Foundation/Serialize/CEnumMgr.h"
#include "Foundation/Serialize/CStrStream.h"
#include "Foundation/Serialize/RDStreamOpeBase.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// On Linux ru_maxrss is in kilobytes. The peak belongs to the whole process and never falls, so
// the difference of two calls shows growth beyond all earlier use, even if that memory has been
// freed since.
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST_P(DamagedFiles, AreRefusedOrRead)
{
    constexpr long kHugeMegabytes = 512;  // above what the address sanitizer keeps of freed memory
    const WorkPath work;
    const FileReader& reader = GetParam();
    const std::string good = reader.makeGoodFile();
    // If the good file failed as well, the refusals below would prove nothing, so the test ends
    // here.
    ASSERT_TRUE(reader.read(good, work));

    const ExpectedErrors complaints;
    // Taken after the good read, so that its memory is not counted against the damaged copies.
    const long peakBefore = PeakMegabytes();
    int noticed = 0;
    ForEachDamagedCopy(good, [&](const std::string& damaged) { noticed += !reader.read(damaged, work); });
    EXPECT_GT(noticed, 0);
    EXPECT_LT(PeakMegabytes() - peakBefore, kHugeMegabytes);
}

struct Settings {
    // Hands the members to info, through which a later load fills them. info therefore has to stay
    // with the object it was built in.
    Settings()
    {
        info.Describe("Settings", 1);
        info.AddGroup("All");
        info.AddMember("names", names);
        info.AddMember("title", title);
        info.AddMember("levels", levels);
    }
    // Of names only the count matters; title and levels have to match exactly.
    bool IsComplete() const { return names.size() == 2 && title == "ab" && levels == std::vector{5, 6}; }

    std::vector<std::string> names;
    std::string title;
    std::vector<int> levels;
    CClassInfo info;
};

std::function<std::string()> Given(std::string bytes)
{
    return [bytes] { return bytes; };
}

const FileReader kReaders[] = {
    {"Chunks", Given(Hex("07000000 00000000 0e000000 02000000 6162 04000000 74657874 04000000 00000000 01000000 ff")),
     [](const std::string& bytes, const WorkPath&) {
         RDStreamOpeBase file(bytes.data(), bytes.size());
         file.MakeChunkLstM();
         const auto chunk = file.FindChunkM("ab");
         char text[8];
         return chunk && chunk->ReadStrM(text, sizeof text) && chunk->ReadStrM(text, sizeof text);
     }},
    {"BinarySettings", Given(Hex("02000000 01000000 78 01000000 79 02000000 6162 02000000 05000000 06000000")),
     [](const std::string& bytes, const WorkPath& work) {
         Settings settings;
         return CClassInfo::LoadBin(work.Write("settings.bin", bytes), settings.info) && settings.IsComplete();
     }},
    {"XmlSettings", Given(R"(<?xml version="1.0" encoding="UTF-8"?><root ver="1"><class name="Settings"><group>
        <data type="vector" eref="string" name="names"><vec value="x"/><vec value="&#x79;"/></data>
        <data type="string" name="title" value="ab"/>
        <data type="vector" eref="int" name="levels"><vec value="5"/><vec value="6"/></data></group></class></root>)"),
     [](const std::string& bytes, const WorkPath&) {
         Settings settings;
         CClassInfo description;
         return CClassInfo::LoadXML(&bytes, description, 1) && settings.info.LoadValue(&bytes) && settings.IsComplete();
     }},
    {"Enums", Given(R"(<root><enum type="cmob" name="Bits"><data name="R"/><data name="W"/></enum></root>)"),
     [](const std::string& bytes, const WorkPath& work) {
         CEnumMgr enums;
         return enums.LoadXML(work.Write("enums.xml", bytes), true) &&
                enums.GetEnumNameOrDescFromValue("Bits", 3, false) == "R|W";
     }},
    {"Keys", Given(R"(<?xml version="1.0"?><!-- Samples --><Keys><PingHost1 value="localhost"/></Keys>)"),
     [](const std::string& bytes, const WorkPath&) {
         KeySettings* keys = KeySettings::GetInstance();
         return keys->Load(bytes) && keys->m_pingHost1 == "localhost";
     }},
    {"QuotedMap", Given(R"({"a\"":1,"b":-2,})"),
     [](std::string_view bytes, const WorkPath&) {
         // The good text has an escaped quote in a key, a negative number and a trailing comma,
         // all of which the loader has to accept.
         std::map<std::string, int> entries;
         return CStrStream::LoadValue(bytes, entries);
     }},
    // These two are damaged inside their Base64, where the lengths lie.
    {"ScriptEnvelope", Given(Hex("ae00cc 80 83 cbe5f9 cd 80 09000000 bbf316e8d940af0ad3")),
     [](const std::string& bytes, const WorkPath&) {
         // Encoding after the damage keeps the Base64 well formed, so the changed bytes reach the
         // code behind it.
         return ZRc4::ParseDataDecode("--DEBEG--" + ZBase64::Encode(bytes) + "--DEEND--") == "Plaintext";
     }},
    {"DesText", Given(ZBase64::Decode("AAAAAAsAAAALI6iK6TC9lhZYDN6VuxnB")),
     [](const std::string& bytes, const WorkPath&) {
         return CSettingCrypt::DeCrypt(ZBase64::Encode(bytes), "sample-key") == "hello world";
     }},
    {"TaggedSettings", Given("ABC1u/MW6NlArwrT"),
     [](const std::string& bytes, const WorkPath& work) {
         // Loaded again for each copy, because the Keys reader fills the same KeySettings instance
         // with other values. The good file begins with this tag.
         KeySettings::GetInstance()->Load(R"(<Keys><SettingFileTag value="ABC"/><SettingFileKey value="Key"/></Keys>)");
         std::string text;
         return CSettingCrypt::QVDecryptFile(work.Write("list.xml", bytes), text) && text == "Plaintext";
     }},
};
INSTANTIATE_TEST_SUITE_P(Streams, DamagedFiles, testing::ValuesIn(kReaders), DamagedFiles::Name);

}  // namespace
