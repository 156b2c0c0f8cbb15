// The recharge bonus tiers of the payment service.
#include "Classes/DataMgr/DataManager.h"

#include <gtest/gtest.h>

namespace {

class RechargeBonus : public testing::Test {
protected:
    // The manager is a singleton, so tiers left behind would reach the next test.
    ~RechargeBonus() override { DataManager::release(); }

    static DataManager& Bonuses() { return *DataManager::getInstance(); }
};

TEST_F(RechargeBonus, GivesTheBonusOfTheHighestThresholdReached)
{
    EXPECT_FALSE(Bonuses().hasMoneyListCache());
    EXPECT_EQ(Bonuses().getBonus(1000), 0u);
    // The three texts give the same tiers: in order, out of order, and with a broken entry and
    // another middle field, which is ignored. An amount of 499 reaches 100 but not 500, so its
    // bonus is 5.
    for (const char* text :
         {"100,0,5|500,0,20|1000,0,50", "500,0,20|1000,0,50|100,0,5", "100,0,5|x|500,0,20|1000,9,50"}) {
        SCOPED_TRACE(text);
        Bonuses().parseBonusStr(text);
        ASSERT_TRUE(Bonuses().hasMoneyListCache());
        const struct {
            uint32_t amount, bonus;
        } cases[] = {{0, 0}, {99, 0}, {100, 5}, {499, 5}, {500, 20}, {999, 20}, {1000, 50}, {5000, 50}};
        for (const auto& c : cases)
            EXPECT_EQ(Bonuses().getBonus(c.amount), c.bonus) << c.amount;
    }
}

TEST_F(RechargeBonus, AnEmptyTextKeepsTheTiersAndReleaseForgetsThem)
{
    Bonuses().parseBonusStr("100,0,5");
    Bonuses().parseBonusStr("");
    EXPECT_EQ(Bonuses().getBonus(100), 5u);
    // Unlike an empty text, one without a usable tier drops the tiers held before.
    Bonuses().parseBonusStr("100,5|200");  // no tier has three fields
    EXPECT_FALSE(Bonuses().hasMoneyListCache());
    Bonuses().parseBonusStr("100,0,5");
    DataManager::release();
    EXPECT_FALSE(Bonuses().hasMoneyListCache());
}

}  // namespace
