// The flat table of connections by session number, against a standard map through much coming and going.
#include "tools/PracticeServer/NumberIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using Practice::NumberIndex;

TEST(NumberIndex, FindsWhatWasPutAndNothingOnceErasedThroughManyComingsAndGoings)
{
    std::vector<int> values(64);
    NumberIndex<int> index;
    std::map<uint64_t, int*> expected;
    std::mt19937_64 dice(7);
    // Numbers close together, as sessions are counted, and far apart, so that many share a home.
    const auto draw = [&] { return dice() % 2 == 0 ? 1 + dice() % 300 : (dice() % 40) << 40 | 1; };
    for (int step = 0; step < 20'000; ++step) {
        const uint64_t number = draw();
        if (dice() % 3 == 0) {
            index.Erase(number);
            expected.erase(number);
        } else {
            int* value = &values[dice() % values.size()];
            index.Put(number, value);
            expected[number] = value;
        }
        if (step % 97 == 0) {
            for (uint64_t probe = 0; probe <= 300; ++probe) {
                const auto found = expected.find(probe);
                ASSERT_EQ(index.Find(probe), found != expected.end() ? found->second : nullptr) << probe;
            }
            for (const auto& [kept, value] : expected)
                ASSERT_EQ(index.Find(kept), value) << kept;
            ASSERT_EQ(index.Size(), expected.size());
        }
    }
    index.Put(0, &values[0]);
    EXPECT_EQ(index.Find(0), nullptr) << "0 is no session";
}
