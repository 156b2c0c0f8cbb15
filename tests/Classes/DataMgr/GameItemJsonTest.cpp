/*
 * Checks the conversion between an item record and its JSON text in both directions. The fixture
 * keeps one record, which the tests fill from a minimal valid text plus extra keys. The tests pin
 * keys to byte offsets, separate texts that are refused from parts that are skipped, and compare a
 * written and reread record byte for byte.
 */
#include "Classes/DataMgr/GameItemJson.h"

#include "Foundation/Text/Gbk.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Records/ItemRecords.h"
#include "tests/GameData/Support/TableFiles.h"

#include <gtest/gtest.h>

namespace {

class ItemJson : public testing::Test {
protected:
    bool Read(const std::string& text) { return GameItemJson::Json2Item(*item, text); }
    bool ReadWith(const std::string& more) { return Read(R"({"g":"1A","i":101,"n":"x","s":22,"a":1,)" + more + "}"); }

    StarterTables tables;
    std::unique_ptr<Proto::ITEM_INFO> item = std::make_unique<Proto::ITEM_INFO>();
};

TEST_F(ItemJson, PutsEachKeyInItsPlace)
{
    ASSERT_TRUE(ReadWith(R"("d":-5, "dm":"mistyped", "lf":4000000000, "cus":{"i":{"hp":5}, "s":{"tag":"a"}},
        "eq":{"v":258, "q":[[7,1,2], [1,3,9]], "idt":[[2,4,5]], "r":[[6,7,8]], "lc":-1, "ext":[[9,10,11]]})"));
    EXPECT_EQ(std::tuple(item->itemGuid, item->durability, item->maxDurability, item->lifeTime),
              std::tuple(26u, -5, 0, 4000000000u));

    // 258 is 0x0102, so byte 0 holds 2 and byte 1 holds 1. The q row [1,3,9] fills bytes 6 and 8,
    // while the row that starts with 7 leaves no trace.
    std::string expected(128, '\0');
    const std::pair<size_t, int> bytes[] = {{0, 2},  {1, 1},  {6, 3},  {8, 9},   {54, 4},   {56, 5},
                                            {58, 6}, {60, 7}, {62, 8}, {64, -1}, {102, 10}, {104, 11}};
    for (const auto& [offset, value] : bytes)
        expected[offset] = static_cast<char>(value);
    EXPECT_EQ(item->ext.Chars(item->extLength), expected);

    CCustomMap custom;
    custom.deserialize(item->custom);
    EXPECT_EQ(custom.GetVarInt("hp"), 5);
    EXPECT_EQ(custom.GetVarStr("tag"), "a");
}

TEST_F(ItemJson, RefusesMalformedTexts)
{
    item->itemId = 9;
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1]"), std::string(5000, '[')})
        EXPECT_FALSE(Read(text));
    EXPECT_EQ(item->itemId, 9);

    EXPECT_FALSE(Read(R"({"g":26,"i":5,"n":"x","s":22,"a":1})"));
    EXPECT_FALSE(Read(R"({"g":"1A","i":5,"n":"x","s":22})"));
    // A refusal is no rollback: the position from these texts stays written, so the record cannot
    // be taken as unchanged after false.
    EXPECT_EQ(item->position, 22);
    EXPECT_FALSE(ReadWith(R"("eq":{"q":[[1,"text",2]]})"));
    // Containers of the wrong type and unusable rows are skipped, whereas a text inside a row, as
    // above, refuses the whole item.
    EXPECT_TRUE(ReadWith(R"("eq":{"q":7,"r":{},"ext":[3,[-1,1,1],[]]},"cus":{"i":[1],"s":4})"));
}

TEST_F(ItemJson, AWrittenItemReadsBackTheSame)
{
    ASSERT_TRUE(ReadWith(R"("b":1, "eq":{"q":[[1,3,9]], "r":[[6,7,8]], "lc":-1}, "cus":{"i":{"hp":-5}})"));
    item->itemGuid = 0xC000'0000'1234'ABCD;
    item->itemName = Gbk("屠龙刀");
    std::string text;
    GameItemJson::Item2Json(item.get(), text);

    const auto copy = std::make_unique<Proto::ITEM_INFO>();
    ASSERT_TRUE(GameItemJson::Json2Item(*copy, text));
    EXPECT_EQ(std::memcmp(copy.get(), item.get(), sizeof *item), 0) << text;

    item->itemId = 60000;
    text = "untouched";
    GameItemJson::Item2Json(item.get(), text);
    EXPECT_EQ(text, "untouched");
}

}  // namespace
