#include "Foundation/Core/RandomGen.h"

#include <ctime>

RandomNumGenarator<long>* RandomGen::GetInstance()
{
    constexpr int64_t kSecondSeedOffset = 17;
    static RandomNumGenarator<long> generator(std::time(nullptr), std::time(nullptr) + kSecondSeedOffset);
    return &generator;
}
