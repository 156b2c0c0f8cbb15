#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/CStream.h"
#include "Network/Protocol/Records/VariableRecords.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

class CustomMap : public testing::Test {
protected:
    std::string_view Payload() const { return m_info.data.Chars(m_info.dataLength); }

    Proto::CUSTOM_INFO m_info{};
    CCustomMap m_map;
};

TEST_F(CustomMap, TravelsInByteOrderOfNames)
{
    m_map.SetVarInt("\xB3", 1);
    m_map.SetVarInt("lv", -5);
    m_map.SetVarStr("lv", "hi");
    m_map.SetVarStr("l", "");
    ASSERT_EQ(m_map.serialize(m_info), 1);
    EXPECT_EQ(Payload(), Hex("0200 02000000 6c76 fbffffff 01000000 b3 01000000"
                             "0200 01000000 6c 00000000 02000000 6c76 02000000 6869"));

    CCustomMap read;
    read.SetVarInt("stale", 1);
    ASSERT_EQ(read.deserialize(m_info), 1);
    EXPECT_EQ(read.GetVarInt("lv"), -5);
    EXPECT_EQ(read.GetVarStr("lv"), "hi");
    EXPECT_TRUE(read.HasVarStr("l"));
    EXPECT_FALSE(read.HasVarInt("stale"));
    EXPECT_EQ(read.GetVarInt("stale"), 0);
    EXPECT_EQ(read.GetVarStr("stale"), "");

    EXPECT_EQ(CCustomMap().serialize(m_info), 1);
    EXPECT_EQ(Payload(), "");
    EXPECT_EQ(read.deserialize(m_info), 1);
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(CustomMap, AShortPayloadKeepsTheVariablesBeforeTheFault)
{
    for (const auto* rest : {"01000000 62 0200", "ffffffff 62", "01000000 61 01000000 0100 01000000 73 09000000 78"}) {
        const ExpectedErrors errors("[from_stream] failed error data size");
        EXPECT_EQ(m_map.deserialize(Hex("0200 01000000 61 01000000") + Hex(rest)), 0);
        EXPECT_THAT(m_map.GetIntVars(), ElementsAre(Pair("a", 1)));
        EXPECT_TRUE(m_map.GetStrVars().empty());
    }
}

TEST_F(CustomMap, APayloadTooLongForItsLengthIsRefused)
{
    constexpr size_t kOverhead = 2 + 2 + (4 + 1) + 4;
    m_map.SetVarStr("s", std::string(65535 - kOverhead, 'x'));
    EXPECT_EQ(m_map.serialize(m_info), 1);
    EXPECT_EQ(m_info.dataLength, 65535);

    m_map.SetVarStr("s", std::string(65536 - kOverhead, 'y'));
    EXPECT_EQ(m_map.serialize(m_info), 0);
    EXPECT_EQ(m_info.dataLength, 0);
    EXPECT_EQ(m_info.data[kOverhead], 'x');
}

TEST_F(CustomMap, MergeKeepsWhatCopyDrops)
{
    CCustomMap other;
    other.SetVarInt("a", 2);
    other.SetVarStr("s", "new");
    m_map.SetVarInt("a", 1);
    m_map.SetVarInt("b", 3);
    m_map.SetVarStr("s", "old");
    m_map.merge(other);
    EXPECT_THAT(m_map.GetIntVars(), ElementsAre(Pair("a", 2), Pair("b", 3)));
    EXPECT_EQ(m_map.GetVarStr("s"), "new");
    m_map.CopyFrom(other);
    EXPECT_THAT(m_map.GetIntVars(), ElementsAre(Pair("a", 2)));
}

TEST(Stream, WritesOverItsInitialBytesAndThenGrows)
{
    CStream stream(3);
    stream << uint16_t{0x0102};
    EXPECT_EQ(stream.GetBuffer(), Hex("0201 00"));
    stream << "a";
    EXPECT_EQ(stream.GetBuffer(), Hex("0201 01000000 61"));
}

}  // namespace
