/*
 * Pins down the exact results of the text helpers: GBK and UTF-8 conversion, number parsing,
 * splitting and editing, printf-like formatting, RDString, JSON and URL escaping, and the word
 * mask. Many tests run a table of inputs through one or more functions, with SCOPED_TRACE or a
 * message naming the failing row. Several neighbouring functions differ on purpose in these
 * tables, for instance on overflow or a trailing separator, so a change to one must not be carried
 * over to the other.
 */
#include "Foundation/Text/CPP_AUX.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/DFA.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/JsonObject.h"
#include "Foundation/Text/RDStringPool.h"
#include "Foundation/Text/ZUrl.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

#include <json/json.h>
#include <memory>
#include <thread>

using testing::ElementsAre;
using Texts = std::vector<std::string>;

namespace {

std::string Repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(Encodings, MatchIconvAtEveryBufferSizeOnAnyThread)
{
    const auto convert = [] {
        // One round is 7 bytes in UTF-8 and 5 in GBK, so the lengths run from 0 to 693 and 495
        // bytes and pass many possible buffer limits.
        for (int times = 0; times < 100; ++times) {
            const std::string utf8 = Repeated("成就a", times), gbk = Repeated(Hex("b3c9 becd 61"), times);
            EXPECT_EQ(StringHelper::convertUTF8ToGBK(utf8), gbk);
            EXPECT_EQ(StringHelper::convertGBKToUTF8(gbk), utf8);
        }
    };
    // The same conversions run on two threads at once, which would show shared state. The jthread
    // joins when the test ends.
    const std::jthread loader(convert);
    convert();
}

TEST(Encodings, GuessTheSourceAndStopAtBadBytes)
{
    EXPECT_EQ(StringHelper::convertGBKToUTF8(Hex("c2a5")), Hex("c2a5"));  // GBK that passes for UTF-8
    // With true the guess is skipped and the bytes are read as GBK. The next three inputs stop at
    // an invalid byte, a zero byte and a cut character, and keep what came before.
    EXPECT_EQ(StringHelper::convertGBKToUTF8(Hex("c2a5"), true), "楼");
    EXPECT_EQ(StringHelper::convertGBKToUTF8(Hex("b3c9 ff becd")), "成");
    EXPECT_EQ(StringHelper::convertGBKToUTF8(Hex("b3c9 00 becd")), "成");
    EXPECT_EQ(StringHelper::convertGBKToUTF8(Hex("b3c9 be")), "成");
    // Input that is not UTF-8 comes back unchanged. So does a text with a character that GBK
    // lacks, as a whole and not just up to that character.
    EXPECT_EQ(StringHelper::convertUTF8ToGBK(Hex("b3c9")), Hex("b3c9"));
    EXPECT_EQ(StringHelper::convertUTF8ToGBK("成😀"), "成😀");
    // The bytes ff fe mark little-endian order and are not part of the result; 10 62 is then
    // U+6210.
    EXPECT_EQ(StringHelper::convertUTF16ToUTF8(Hex("fffe 1062")), "成");

    // The valid ones sit at the edges of the ranges: U+0800, U+D7FF just below the surrogates,
    // U+FFFF. Refused are a lone trail byte, overlong forms, cut sequences, a surrogate, and also
    // a well-formed four-byte character, which Utf8ToCharset below does accept.
    for (const char* valid : {"", "c3a9", "e0a080", "ed9fbf", "efbfbf"})
        EXPECT_TRUE(StringHelper::isUTF8(Hex(valid))) << valid;
    for (const char* invalid : {"80", "c080", "c3", "e09f80", "eda080", "e4b8", "f09f9880"})
        EXPECT_FALSE(StringHelper::isUTF8(Hex(invalid))) << invalid;

    Texts characters;
    std::vector<int> lengths;
    // The cut sequence at the end becomes one last piece of two bytes.
    StringHelper::Utf8ToCharset("aé成😀\xE4\xB8", characters, lengths);
    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 4, 2));
    EXPECT_EQ(characters[2], "成");
}

TEST(Gbk, NeverTakesATrailByteForACharacter)
{
    const std::string text = Hex("967c 7c 815c 61 b3");  // the trail bytes are '|' and '\'
    // Seven bytes make five characters; the lead byte left alone at the end counts as one.
    EXPECT_EQ(GbkCharCount(text), 5u);
    // Positions are byte offsets. Offset 1 holds the same byte value but belongs to the first
    // character, so 2 is the answer. The bytes of "\a" do stand at offset 4, but inside a
    // character.
    EXPECT_EQ(GbkFind(text, '|'), 2u);
    EXPECT_EQ(GbkFind(text, "\\a"), std::string::npos);
    EXPECT_THAT(GbkSplit(text, '|'), ElementsAre(Gbk("東"), Hex("815c 61 b3")));
    // Four bytes would cut the third character, so the prefix gives up a byte and has three.
    // GbkFirstChars counts characters instead.
    EXPECT_EQ(GbkPrefix(text, 4), Hex("967c 7c"));
    EXPECT_EQ(GbkFirstChars(text, 3), Hex("967c 7c 815c"));
    EXPECT_EQ(GbkFirstChars(text, 9), text);
}

TEST(Gbk, NamesHoldOnlyLettersDigitsAndChinese)
{
    const struct {
        std::string text;
        bool plain;
    } cases[] = {
        {"Tess42", true},
        {Gbk("爱丽丝"), true},
        {Gbk("丂隣") + "x", true},  // GBK's own rows of Chinese, above and below GB2312's
        {"ab!@#", false},
        {"a b", false},
        {"Bart_Smith", false},
        {Gbk("爱，丽"), false},  // a full-width comma
        {Gbk("Ａ"), false},      // a full-width letter
        {Hex("b0"), false},      // a lead byte that ends the text
        {"", true},
    };
    for (const auto& c : cases) {
        // The text is GBK for certain, so the conversion is told not to guess; a short name could
        // pass for UTF-8.
        SCOPED_TRACE(StringHelper::convertGBKToUTF8(c.text, true));
        EXPECT_EQ(GbkIsLettersDigitsAndChinese(c.text), c.plain);
    }
}

TEST(Numbers, AreReadLenientlyAndWithinTheirWidth)
{
    // Reading stops at the first character that does not fit, and nothing readable gives 0. "1A x"
    // counts as hexadecimal even without a prefix, while " 12a" gives 12. Too large a number
    // becomes the limit.
    const std::pair<const char*, int> streamed[] = {{"0x1A", 26}, {"1A x", 26}, {" 12a", 12},
                                                    {"abc", 0},   {"", 0},      {"9999999999", INT32_MAX}};
    for (const auto& [text, value] : streamed)
        EXPECT_EQ(CPP_AUX::StrToAll<int>(text), value) << text;
    // Unlike int, unsigned knows no hexadecimal here: it stops after the 0.
    EXPECT_EQ(CPP_AUX::StrToAll<unsigned>("0x1A"), 0u);
    // Spaces are dropped even inside the word and case is ignored, but a number is not a truth
    // value.
    EXPECT_TRUE(CPP_AUX::StrToAll<bool>(" TR UE "));
    EXPECT_FALSE(CPP_AUX::StrToAll<bool>("1"));
    EXPECT_EQ(StringHelper::stringToInt(" -7px"), -7);
    // A negative number wraps, 2^32 - 2, whereas one above the range stops at the maximum.
    EXPECT_EQ(StringHelper::stringToUint("-2"), UINT32_MAX - 1);
    EXPECT_EQ(StringHelper::stringToUint("4294967296"), UINT32_MAX);
    EXPECT_EQ(StringHelper::stringToUint64("18446744073709551614"), UINT64_MAX - 1);

    EXPECT_EQ(CPP_AUX::AllToStr(-1, true), "ffffffff");
    EXPECT_EQ(CPP_AUX::AllToStr(1.5f), "1.5");
    // A float is printed with six significant digits, so large values lose their last ones.
    EXPECT_EQ(CPP_AUX::AllToStr(12345678.f), "1.23457e+07");
}

TEST(Numbers, ThatMustBeWholeSayWhenTheyAreNot)
{
    const struct {
        std::string_view text;
        std::optional<int> asInt;
        std::optional<uint8_t> asByte;
    } cases[] = {
        {"42", 42, 42},
        {" 7 ", 7, 7},               // spaces around
        {"-3", -3, std::nullopt},    // no sign for an unsigned
        {"256", 256, std::nullopt},  // too large for a byte
        {"12abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"9999999999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHelper::ParseNumber<int>(c.text), c.asInt);
        EXPECT_EQ(StringHelper::ParseNumber<uint8_t>(c.text), c.asByte);
    }
    EXPECT_EQ(StringHelper::ParseNumber<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(StringHelper::stringToUint64("-5"), UINT64_MAX - 4) << "wraps, as the scripts' signed numbers need";
    // Wrapping ends where the magnitude itself exceeds 64 bits; then the result is the maximum.
    EXPECT_EQ(StringHelper::stringToUint64("-99999999999999999999"), UINT64_MAX);
    // A second sign is no digit, so nothing is read.
    EXPECT_EQ(StringHelper::stringToInt("+-5"), 0);
    EXPECT_EQ(StringHelper::stringToInt("-99999999999"), INT32_MIN);
}

TEST(Numbers, RandomOnesCoverTheirSpanWithinOneSecond)
{
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(CPP_AUX::GetRandomMinMax(10, 3));
    // The chance that 500 draws miss one of three values is negligible. A generator seeded anew
    // from the clock's seconds at each call would give one value here.
    EXPECT_THAT(seen, ElementsAre(10, 11, 12));
}

TEST(Splitting, EachFormHasItsOwnRuleForTheEnd)
{
    // SplitStringBy keeps an empty piece after a final separator, while split_by and
    // split_by_times drop it. Empty pieces in the middle stay in either case.
    const struct {
        const char* text;
        Texts appended, split, limitedToTwo;
    } cases[] = {
        {"", {}, {}, {}},
        {"a", {"a"}, {"a"}, {"a"}},
        {",", {"", ""}, {""}, {""}},
        {"a,,b", {"a", "", "b"}, {"a", "", "b"}, {"a", ",b"}},
        {"a,b,", {"a", "b", ""}, {"a", "b"}, {"a", "b,"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Texts pieces;
        CPP_AUX::SplitStringBy(c.text, pieces, ',');
        EXPECT_EQ(pieces, c.appended);
        // The vector still holds the pieces of the call before, so this also shows that split_by
        // clears it.
        EXPECT_EQ(StringHelper::split_by(c.text, pieces, ','), std::ssize(c.split));
        EXPECT_EQ(pieces, c.split);
        // A limit of 1 splits as if there were none. With 2 the second piece takes the whole rest,
        // separators included: "a,,b" gives "a" and ",b".
        CVarTypeCvt::split_by_times(c.text, pieces, ',', 1);
        EXPECT_EQ(pieces, c.split);
        CVarTypeCvt::split_by_times(c.text, pieces, ',', 2);
        EXPECT_EQ(pieces, c.limitedToTwo);
    }

    std::string text = "a_b_7", after;
    // The input doubles as the output for the first part, so the function must not write there
    // before it has read the rest. Without the separator the text stays whole and the second part
    // is emptied.
    CVarTypeCvt::split_of_last(text, '_', &text, &after);
    EXPECT_EQ(text + "/" + after, "a_b/7");
    CVarTypeCvt::split_of_first(text, '#', &text, &after);
    EXPECT_EQ(text + "/" + after, "a_b/");
    EXPECT_EQ(CPP_AUX::ExtractFileName("dir/sub\\name.xml"), "name.xml");
    // A path without a separator gives an empty text, not the name itself.
    EXPECT_EQ(CPP_AUX::ExtractFileName("name.xml"), "");
}

TEST(Editing, ReplacesTrimsAndChangesCase)
{
    std::string text = "aa";
    // Inserted text is not searched again here, so the "a" in "ba" does no harm. replace_all does
    // look again: taking "ab" out of "aabb." joins a new "ab", which goes too. It must still end
    // when the new text contains the old one, as in the line after.
    EXPECT_EQ(StringHelper::replace_all_distinct(text, "a", "ba"), "baba");
    EXPECT_EQ(StringHelper::replace_all(text = "aabb.", "ab", ""), ".");
    EXPECT_EQ(StringHelper::replace_all(text = "a", "a", "aa"), "aa");
    EXPECT_EQ(StringHelper::trim(text = " \ta b\t", "\t "), "a b");
    EXPECT_EQ(StringHelper::trim_right(text = "  ", " "), "");
    // Counting and erasing stop at the zero byte; the space behind it stays.
    EXPECT_EQ(StringHelper::erase(text = Hex("20 61 20 00 20"), ' '), 2);
    EXPECT_EQ(text, Hex("61 00 20"));
    EXPECT_EQ(StringHelper::StrToUpper("az{\xE1"), "AZ{\xE1");
}

TEST(FixedText, StaysInsideItsArray)
{
    // The array is full and has no terminator, so TextOf and Format must stop at its size.
    char name[4] = {'f', 'u', 'l', 'l'};
    EXPECT_EQ(TextOf(name), "full");
    EXPECT_EQ(Format("%s!", name), "full!");
    CopyText(name, "longer");
    EXPECT_THAT(name, ElementsAre('l', 'o', 'n', 0));
    // The rest of the array is zeroed, so nothing of "lon" remains.
    CopyText(name, "a");
    EXPECT_THAT(name, ElementsAre('a', 0, 0, 0));
}

TEST(Format, PrintsAsPrintfDoes)
{
    EXPECT_EQ(Format("tex/%02d/%03d/%010llu.jpg", 7, 12, 345ull), "tex/07/012/0000000345.jpg");
    EXPECT_EQ(Format("%d%% %u %x %02X %+d", -1, -1, -1, uint8_t{10}, 3), "-1% 4294967295 ffffffff 0A +3");
    // The argument's own type is known: %d narrows the unsigned 4294967295 to -1, while %lld
    // prints it in full.
    EXPECT_EQ(Format("%d %lld %I64d", UINT32_MAX, UINT32_MAX, INT64_MIN), "-1 4294967295 -9223372036854775808");
    EXPECT_EQ(Format("[%4s|%-4s|%.2s|%c|%*d]", "a", std::string("b"), "cde", 'f', 3, 7), "[   a|b   |cd|f|  7]");
    EXPECT_EQ(Format("%0.2f %f %g", 1.5f, 2.0, 0.25), "1.50 2.000000 0.25");
}

TEST(Format, SurvivesFormatsThatDoNotFitTheArguments)
{
    EXPECT_EQ(Format("%s has %d", 5, "gold"), "5 has gold");
    // A specifier with no argument left is printed as it stands. Unknown ones like %n are kept too
    // and use up no argument, so the %d after them prints 1.
    EXPECT_EQ(Format("%d and %s, 100% sure %", 1), "1 and %s, 100% sure %");
    EXPECT_EQ(Format("%n%y %d", 1, 2), "%n%y 1");
    EXPECT_EQ(Format("%d %d %.1f", int64_t{5'000'000'000}, 2.9, 3), "5000000000 2 3.0");
    EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[]");
    // Width and precision from the format are capped, or this would ask for a huge buffer.
    EXPECT_LT(Format("%99999999999d%.99999999999f", 1, 1e300).size(), 4096u);
}

TEST(Format, TakesTheArgumentThatAPositionNames)
{
    EXPECT_EQ(Format("%2$s, %1$s%3$s", "Bob", "Hello", "!"), "Hello, Bob!");
    EXPECT_EQ(Format("%2$05d %1$s %s", "a", 7), "00007 a a") << "a position leaves the next argument in turn";
    EXPECT_EQ(Format("%3$s %9999999999$d %5d", "a", 2), "%3$s %9999999999$d     a") << "no such argument";
    EXPECT_EQ(Format("%0$s %s", "a"), "%0$s a") << "positions count from 1";
}

TEST(RDString, IsEditedByCharacter)
{
    RDString text(Gbk("A你B").c_str());
    EXPECT_EQ(text.GetLength(), 3);
    // An end past the text is cut to its length; a start at the length gives nullptr.
    EXPECT_EQ(text.SubString(1, 9), Gbk("你B"));
    EXPECT_EQ(text.SubString(0, 0), Gbk("A你"));
    EXPECT_EQ(text.SubString(3, 5), nullptr);

    // Positions count characters, not bytes. After both calls the text has six, with -1 meaning
    // the end, and the same character stands at 1 and 3.
    text.Insert(Gbk("好你").c_str(), 2);
    text.Insert("!", -1);
    EXPECT_EQ(text.FindChar(Gbk("你").c_str()), 1);
    EXPECT_EQ(text.FindCharR(Gbk("你").c_str()), 3);
    EXPECT_EQ(text.FindCharR("z"), -1);
    text.erase(1, 2);
    EXPECT_EQ(text.Text(), Gbk("A你B!"));

    // The index operator returns the rest of the text from that character, in an item from the
    // pool. The caller has to return it and must not use it afterwards.
    RDString* rest = text[1];
    EXPECT_EQ(rest->Text(), Gbk("你B!"));
    RDStringPool::getInstance()->returnStringItem(rest);
    // The pool hands out the item just returned. Index 4 is the end of the text, so the item must
    // have lost its old content.
    EXPECT_EQ(text[4], rest);
    EXPECT_EQ(rest->GetStr(), nullptr);
    RDStringPool::getInstance()->returnStringItem(rest);

    uint16_t codes[3];
    EXPECT_EQ(RDString::Encode("A\xC4\xE3", 3, codes), 2);
    // A two-byte character is one code with its lead byte in the low half: C4 E3 becomes E3C4. A
    // zero follows the last code, so the array needs room for one more.
    EXPECT_THAT(codes, ElementsAre(0x41, 0xE3C4, 0));
    text.SetStr(codes, 2);
    EXPECT_STREQ(text.GetStr(), "A\xC4\xE3");
}

TEST(JsonObject, KeepsTheOrderAndEscapesEveryTextThatCouldEndAMember)
{
    const struct {
        std::string value, written;
    } cases[] = {
        {"plain ^1", R"("plain ^1")"},
        {"a\"b", R"("a\"b")"},                                                   // a quote
        {"a\\b", R"("a\\b")"},                                                   // a backslash
        {"a\nb\x01", R"("a\nb\u0001")"},                                         // control characters
        {"\xC4\xE3\xBA\xC3/\xE4\xBD\xA0", "\"\xC4\xE3\xBA\xC3/\xE4\xBD\xA0\""},  // GBK and UTF-8 bytes stand
        {R"({"x":"1"})", R"("{\"x\":\"1\"}")"},                                  // a JSON text inside a member
        {"", R"("")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The keys are not in alphabetical order, so a sorted container inside JsonObject would
        // show.
        const std::string json = JsonObject({{"z", "1"}, {"name", c.value}, {"a", ""}});
        EXPECT_EQ(json, R"({"z":"1","name":)" + c.written + R"(,"a":""})");
        Json::Value read;
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        ASSERT_TRUE(reader->parse(json.data(), json.data() + json.size(), &read, nullptr));
        EXPECT_EQ(read["name"].asString(), c.value);
        // Three members prove that no value ended its own text early and became a further member.
        EXPECT_EQ(read.size(), 3u);
    }
    EXPECT_EQ(JsonObject({}), "{}");
}

TEST(Url, KeepsItsOwnSetsOfCharacters)
{
    // A space becomes %20, not a plus, and ~ and / are escaped although many encoders leave them.
    EXPECT_EQ(ZUrlEncode("a b~*-._/中"), "a%20b%7E*-._%2F%E4%B8%AD");
    EXPECT_EQ(ZUrlDecode("%E4%b8%AD+%20%25%7E%23"), "中  %~#");
    // Escapes of letters, digits and some marks stay, as do damaged ones. Decoding therefore does
    // not undo encoding: "/" becomes %2F and remains so.
    for (const char* kept : {"%41%61%30%2F%3D%40%5F%21", "%", "%4", "%4g", "%-1"})
        EXPECT_EQ(ZUrlDecode(kept), kept);
}

TEST(WordAutomaton, MasksOverlappingAndNestedWords)
{
    // A byte is masked if any word covers it, even when matches overlap: in "ushers" she, he and
    // hers together cover all but the first letter. In "abcx" the longer "abcd" fails, yet the
    // "bc" inside it must still be found. An empty word matches nothing.
    const struct {
        Texts words;
        std::string text, masked;
    } cases[] = {
        {{"ab", "b"}, "cabd", "c**d"},    {{"aa"}, "aaa", "***"},
        {{"abcd", "bc"}, "abcx", "a**x"}, {{"he", "she", "hers"}, "ushers", "u*****"},
        {{"aab", ""}, "aaab", "a***"},    {{}, "abc", "abc"},
    };
    DFA automaton;
    // Copied on purpose, since the search masks c.text in place.
    for (auto c : cases) {
        automaton.m_mapWords.clear();
        for (const std::string& word : c.words)
            automaton.m_mapWords[word] = 0;
        // The word map is only the source; Search works on what RebuildDFA made of it, so a
        // changed map needs this call first.
        automaton.RebuildDFA();
        DFAOutCallBack mask;
        automaton.Search(c.text, mask);
        EXPECT_EQ(c.text, c.masked);
    }
}

}  // namespace
