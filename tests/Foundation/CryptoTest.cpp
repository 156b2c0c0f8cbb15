/*
 * Compares the hashes, ciphers and text codings with known results and with their own inverses,
 * then tests the formats built on them: script envelopes, enciphered settings and the keys file.
 * The format tests reuse data from the plain cipher tests, such as the RC4 result for "Plaintext",
 * so a failure there explains those that follow. Damaged input is expected to give an empty
 * string, false or -1.
 */
#include "Foundation/Crypto/CRC32.h"
#include "Foundation/Crypto/CSettingCrypt.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5.h"
#include "Foundation/Crypto/MD5Manager.h"
#include "Foundation/Crypto/StreamMD5.h"
#include "Foundation/Crypto/ZBase64.h"
#include "Foundation/Crypto/ZRc4.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Crc32, CoversTheLengthModulo65536)
{
    std::string data = "123456789";
    EXPECT_EQ(CRC32(data.data(), data.size()), 0xCBF43926u);
    // resize keeps the first nine bytes, and 65545 modulo 65536 is 9, so the checksum stays the
    // same. A length of exactly 65536 counts as empty and gives 0.
    data.resize(65536 + 9, 'x');
    EXPECT_EQ(CRC32(data.data(), data.size()), 0xCBF43926u);
    EXPECT_EQ(CRC32(data.data(), 65536), 0u);
}

TEST(Md5, GivesThePublishedDigestsInEveryForm)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},  // the padding needs a block of its own
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    const TempDir folder;
    for (const auto& [message, digest] : cases) {
        // Each round overwrites the same file, so the message is hashed from memory, from a path
        // and from a stream.
        const std::string path = folder.Write("message", message);
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(MD5::HexOf(message, false), digest);
        EXPECT_EQ(MD5::HexOfFile(path, false), digest);
        EXPECT_EQ(stream_md5::MD5(file).toString(), digest);
    }
    EXPECT_EQ(MD5::HexOfFile(folder.Path("absent"), false), "");

    stream_md5::MD5 stream("ab");
    // Asking for a digest must not finish the stream: "c" is still added to "ab", and the result
    // is the digest of "abc".
    stream.digest();
    stream.update("c");
    // Room for 32 hexadecimal digits and the closing zero.
    char printed[33];
    MD5::MDPrint(printed, stream.digest(), true);
    EXPECT_STREQ(printed, "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Md5, KeyedGivesTheDigestsOfRfc2202)
{
    const struct {
        std::string key, message, digest;
    } cases[] = {
        {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
        {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
        {std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
        // A key longer than a block is digested first.
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
    };
    // Hmac returns 16 raw bytes, so the expected digits are turned into bytes before the
    // comparison.
    for (const auto& c : cases)
        EXPECT_EQ(MD5::Hmac(c.key, c.message), Hex(c.digest)) << c.message;
}

TEST(Md5, ListsADirectoryWithoutEnteringIt)
{
    const TempDir folder;
    folder.Write("zip/a.bin", std::string(1000000, 'a'));
    const auto workingDirectory = std::filesystem::current_path();
    MD5Manager manager;
    ASSERT_EQ(manager.CalcDirMD5(folder.Path("zip"), "zip"), 1);
    // The listing must leave the working directory of the whole process as it was.
    EXPECT_EQ(std::filesystem::current_path(), workingDirectory);

    // A listing has no fixed order. Sorted by name, a.bin comes last of the three entries.
    std::ranges::sort(manager.m_vecFileData, {}, &FileData::m_strName);
    ASSERT_EQ(manager.m_vecFileData.size(), 3u);
    EXPECT_THAT(manager.m_vecFileData[2],
                testing::FieldsAre("a.bin", "976.56", testing::HasSubstr(":"), "7707D6AE4E027C70EEA2A935C2296F21"));
    EXPECT_EQ(manager.CalcDirMD5(folder.Path("absent"), ""), 0);
    // A failed call also clears the entries of the previous one.
    EXPECT_TRUE(manager.m_vecFileData.empty());
}

TEST(Base64, FollowsRfc4648)
{
    // The cases end with two, one and no padding characters, and the last one needs both + and /.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {Hex("fbff00"), "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ZBase64::Encode(bytes), text);
        EXPECT_EQ(ZBase64::Decode(text), bytes);
    }
    // Line breaks between groups are skipped, as in text that was wrapped.
    EXPECT_EQ(ZBase64::Decode("YWJj\r\nYWJj\r\n"), "abcabc");
}

TEST(Rc4, GivesThePublishedStreams)
{
    EXPECT_EQ(ZRc4::Rc4("Key", "Plaintext"), Hex("bbf316e8d940af0ad3"));
    // Enciphering zeros shows the key stream itself. Looking from byte 256 on checks that the
    // cipher carries on correctly once its index has wrapped.
    EXPECT_EQ(ZRc4::Rc4(Hex("0102030405"), std::string(264, '\0')).substr(256), Hex("1cfcf62b03eddb64"));
}

TEST(ScriptEnvelope, OpensOnlyWhenWhole)
{
    // The envelopes end in the RC4 data of the test above, preceded by its length with the low
    // byte first: 09000000 opens all of "Plaintext", 05000000 only "Plain". An envelope that
    // breaks a rule gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"ae00cc 80 83 cbe5f9 cd 80 09000000 bbf316e8d940af0ad3", "Plaintext"},
        {"ae0000 80 83 cbe5f9 00 00 05000000 bbf316e8d940af0ad3", "Plain"},
        {"ae01cc 80 83 cbe5f9 cd 80 09000000 bbf316e8d940af0ad3", ""},
        {"ae00cc 80 83 cbe5f9 cd 80 0a000000 bbf316e8d940af0ad3", ""},  // longer than its data
        {"ae00cc 80 7f cbe5f9 cd 80 09000000 bbf316e8d940af0ad3", ""},  // a key past the end
        {"ae00cc 80 80 cd 80 01000000 bb", ""},                         // no key
    };
    for (const auto& [envelope, plain] : cases)
        EXPECT_EQ(ZRc4::Decode(ZBase64::Encode(Hex(envelope))), plain) << envelope;
    // Two encodings of one text differ, so encoded texts cannot be compared to see whether their
    // contents match.
    EXPECT_NE(ZRc4::Encode("same"), ZRc4::Encode("same"));
}

TEST(ScriptEnvelope, HidesTheMarkedStretches)
{
    // Holds a normal stretch, an empty one and one that is never closed; the last runs to the end
    // of the text.
    const std::string source = "a--ENBEG--secret--ENEND--b--ENBEG----ENEND--c--ENBEG--open";
    const std::string shipped = ZRc4::ParseDataEncode(source);
    // Three repeats mean that the empty stretch gets an envelope too and that the open one is
    // given its end mark.
    EXPECT_THAT(shipped, testing::MatchesRegex("(.--DEBEG--\r\nrgDM[A-Za-z0-9+/=]+\r\n--DEEND--){3}"));
    EXPECT_TRUE(ZRc4::IsDataEncoded(shipped));
    EXPECT_EQ(ZRc4::ParseDataDecode(shipped), "asecretbcopen");
    // Decoding also takes a source that was never encoded and just removes its marks.
    EXPECT_EQ(ZRc4::ParseDataDecode(source), "asecretbcopen");
    // A stretch that does not open is dropped, white space before an envelope is skipped, and a
    // missing end mark is accepted.
    EXPECT_EQ(ZRc4::ParseDataDecode("a--DEBEG-- junk --DEEND--b--DEBEG--\t" + ZRc4::Encode("c")), "abc");
    // Text without marks gives an empty result and not a copy, so the caller has to keep the
    // source.
    EXPECT_EQ(ZRc4::ParseDataEncode("unmarked"), "");
}

constexpr char kDesKey[] = "sample-key";
// The head, and `openssl enc -des-cbc -nopad -iv 0 -K 51cd8ae32a5285a1` of "hello world" and five zeros.
constexpr std::string_view kDesText = "AAAAAAsAAAALI6iK6TC9lhZYDN6VuxnB";

TEST(DesText, MatchesOpenSslAndRestartsWithEachPiece)
{
    EXPECT_EQ(CSettingCrypt::EnCrypt("hello world", kDesKey), kDesText);
    const std::string blocks = CSettingCrypt::Lua_NcbcEnCrypt0(std::string(2048, 'x'), kDesKey);
    // After the head of 8 bytes, equal pieces of 1024 bytes encipher to equal bytes, because the
    // chaining starts afresh with each piece.
    EXPECT_EQ(blocks.substr(8, 1024), blocks.substr(8 + 1024));

    // The lengths lie around the 8 byte block and the 1024 byte piece, where padding and splitting
    // change.
    for (const size_t length : {0, 1, 8, 1016, 1017, 1023, 1024, 1025, 2044}) {
        const std::string plain(length, 'p');
        EXPECT_EQ(CSettingCrypt::DeCrypt(CSettingCrypt::EnCrypt(plain, kDesKey), kDesKey), plain) << length;
    }
}

TEST(DesText, RefusesABadHeadAndRespectsTheCapacity)
{
    // Eight bytes follow each head, so a length of 9, for example, asks for more than there is.
    for (const char* head :
         {"01000000 01000000", "00000000 09000000", "00000000 00040000", "00000000 ffffffff", "00000000 ff030000"})
        EXPECT_EQ(CSettingCrypt::Lua_NcbcDeCrypt0(Hex(head) + "8 bytes!", kDesKey), "") << head;

    char out[32] = {};
    EXPECT_EQ(CSettingCrypt::EnCrypt("12345", 5, out, 11, kDesKey), -1);
    EXPECT_EQ(CSettingCrypt::EnCrypt("0123456789abcdef", 16, out, 32, kDesKey), -1);
    // The failed calls have written nothing to the output.
    EXPECT_STREQ(out, "");
    // The capacity of 5 cuts the text to "hello", yet the result is 32, so it does not tell how
    // many bytes were written.
    EXPECT_EQ(CSettingCrypt::DeCrypt(out, 5, kDesText.data(), 32, kDesKey), 32);
    EXPECT_STREQ(out, "hello");
    // A head of 8 bytes and one block of 8 make 16 bytes, which is 24 characters of Base64. A
    // capacity of exactly 24 is enough, so no room is needed for a closing zero.
    EXPECT_EQ(CSettingCrypt::EnCrypt("12345", 5, out, 24, kDesKey), 24);
}

TEST(SettingFiles, UseTheTagAndKeyOfTheKeysFile)
{
    const WorkPath work;
    // The tag and key used below come from this file, so it has to exist before the first call
    // that needs them.
    work.Write("res/Setting/Keys.xml", R"(<Keys><SettingFileTag value="ABC"/><SettingFileKey value="Key"/></Keys>)");
    // The tag "ABC", the digit 1 for RC4, then the Base64 of the enciphered "Plaintext".
    const std::string enciphered = "ABC1u/MW6NlArwrT";
    std::string out;
    // The second round passes text that already carries the tag; it has to come back unchanged and
    // not be enciphered twice.
    for (const std::string& text : {std::string("Plaintext"), enciphered}) {
        EXPECT_TRUE(CSettingCrypt::CryptData(text, out, CSettingCrypt::kRc4));
        EXPECT_EQ(out, enciphered);
    }
    // A file may be enciphered, have no tag at all, or carry the digit 0 for plain text. In the
    // last case the text ends at the first zero byte, so the "!" is left out.
    for (const std::string& file : {enciphered, std::string("Plaintext"), "ABC0Plaintext" + Hex("00 21")}) {
        EXPECT_TRUE(CSettingCrypt::QVDecryptFile(work.Write("list.xml", file), out));
        EXPECT_EQ(out, "Plaintext");
    }
    EXPECT_EQ(CSettingCrypt::GetCryptType(work.Write("list.xml", "ABC7text")), 7);
    // The type is reported as it stands, but a digit without a known cipher cannot be decrypted.
    // Neither can an empty file.
    EXPECT_FALSE(CSettingCrypt::QVDecryptFile(work.Path("list.xml"), out));
    EXPECT_FALSE(CSettingCrypt::QVDecryptFile(work.Write("list.xml", ""), out));

    // Without a key both directions have to fail instead of working with an empty one.
    KeySettings::GetInstance()->m_settingFileKey.clear();
    EXPECT_FALSE(CSettingCrypt::DecryptData(enciphered, out) || CSettingCrypt::CryptData("text", out, 1));
}

TEST(KeySettings, TheSamplesHaveTheFormsThatTheServicesExpect)
{
    KeySettings keys;
    ASSERT_TRUE(keys.Load(ReadWholeFile(SourceDir() + "res/tree/Setting/Keys.xml")));
    EXPECT_EQ(keys.m_settingFileTag.size(), 3u);
    EXPECT_THAT(keys.m_settingFileKey, testing::MatchesRegex("[A-Za-z0-9]{76}"));
    EXPECT_THAT(keys.m_accountSignKey, testing::MatchesRegex("[a-z0-9]{32}"));
    EXPECT_EQ(keys.m_savedPasswordKey.size(), 33u);
    EXPECT_EQ(keys.m_paySocketKey.size(), 50u);
    EXPECT_EQ(keys.m_agentKeyKey.size(), 50u);
    EXPECT_FALSE(keys.m_formCheckKey.empty());

    // Each character reference becomes a single byte. As UTF-8, 0x9F would take two bytes and
    // change the key.
    ASSERT_TRUE(keys.Load("<Keys><PaySocketKey value='&#x9F;&#x01;'/></Keys>"));
    EXPECT_EQ(keys.m_paySocketKey, Hex("9f01"));
}

}  // namespace
