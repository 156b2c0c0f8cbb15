/*
 * Checks the cursor that packs and unpacks packet fields, working over a std::string so that each
 * byte can be seen. Over points a CNetData at the string's own memory, so writes show up in the
 * string at once. Add and Del calls move one shared position and return it, or return -1 when they
 * refuse. Reset takes the position back to the start, so that bytes just written can be read.
 */
#include "Network/Protocol/CNetData.h"
#include "tests/Support/TestBytes.h"

#include <gtest/gtest.h>

namespace {

CNetData Over(std::string& bytes)
{
    CNetData data;
    data.Prepare(bytes.data(), static_cast<int>(bytes.size()));
    return data;
}

TEST(NetData, ScalarsAreLittleEndianAndUnpadded)
{
    std::string bytes(30, '\0');
    CNetData data = Over(bytes);
    // A braced list is evaluated left to right, so the fields land in this order. Their widths add
    // up to 30, which leaves no room for the last byte.
    const int positions[] = {data.AddByte(0xF1),
                             data.AddChar(-2),
                             data.AddWord(0x0102),
                             data.AddShort(-2),
                             data.AddDword(7),
                             data.AddInt(-3),
                             data.AddQword(0x0102030405060708),
                             data.AddInt64(-4),
                             data.AddByte(0)};
    EXPECT_EQ(std::to_array(positions), (std::array{1, 2, 4, 6, 10, 14, 22, 30, -1}));
    EXPECT_EQ(bytes, Hex("f1 fe 0201 feff 07000000 fdffffff 0807060504030201 fcffffffffffffff"));

    data.Reset();
    // Reads across field borders: f1 fe 02 01 fe ff 07 00, lowest byte first.
    uint64_t wide = 0;
    EXPECT_EQ(data.DelQword(wide), 8);
    EXPECT_EQ(wide, 0x0007FFFE0102FEF1u);
}

TEST(NetData, WhatDoesNotFitMovesNothing)
{
    std::string bytes = "abc", out = "xyz!";
    CNetData data = Over(bytes);
    ASSERT_EQ(data.DelBlob(out.data(), 0), 0);
    ASSERT_EQ(data.AddByte('a'), 1);
    // Two bytes remain, so 3 is one too many; INT32_MAX would overflow if simply added to the
    // position.
    for (const int length : {3, -1, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(data.AddBlob(out.data(), length), -1);
        EXPECT_EQ(data.DelBlob(out.data(), length), -1);
    }
    EXPECT_EQ(data.AddString("q", 16), -1);
    EXPECT_EQ(data.GetDataLen(), 1);
    EXPECT_EQ(bytes + out, "abcxyz!");

    CNetData unprepared;
    EXPECT_EQ(unprepared.AddByte(1), -1);
    EXPECT_EQ(unprepared.AddBlob("", 0), -1);
}

TEST(NetData, APassedRunIsTheNextBytesOrNothing)
{
    std::string bytes = "abcd";
    CNetData data = Over(bytes);
    ASSERT_EQ(data.AddByte('x'), 1);
    EXPECT_EQ(data.Pass(2), bytes.data() + 1);
    for (const int length : {2, -1, INT32_MAX, INT32_MIN})
        EXPECT_EQ(data.Pass(length), nullptr) << length;
    EXPECT_EQ(data.GetDataLen(), 3);
    EXPECT_EQ(CNetData().Pass(0), nullptr);
}

TEST(NetData, StringsAreCutOnWritingAndRefusedOnReading)
{
    std::string bytes(5, '\0');
    // The limit of 4 leaves room for a terminator, so three letters follow the two-byte length.
    EXPECT_EQ(Over(bytes).AddString("abcdef", 4), 5);
    EXPECT_EQ(bytes, Hex("0300 616263"));

    // A refused text leaves the buffer at "old", but a length already read stays consumed, hence
    // position 2. Half a length consumes nothing.
    const struct {
        std::string_view wire;
        int result, position;
        std::string_view text;
    } cases[] = {
        {"0300 616263", 5, 5, "abc"}, {"0000 61", 2, 2, ""}, {"0400 61626364", -1, 2, "old"},
        {"0300 6162", -1, 2, "old"},  {"03", -1, 0, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        bytes = Hex(c.wire);
        CNetData data = Over(bytes);
        char text[4] = "old";
        EXPECT_EQ(data.DelString(text, sizeof text), c.result);
        EXPECT_EQ(data.GetDataLen(), c.position);
        EXPECT_EQ(text, c.text);
    }
}

}  // namespace
