// The shared pseudo-random generator for names, passwords, order numbers and window placement. Main thread only.
#pragma once

#include <cstdint>

/// The difference of two linear congruential sequences.
template <class T>
class RandomNumGenarator {
public:
    RandomNumGenarator(int64_t seed1, int64_t seed2) : m_state1(seed1), m_state2(seed2) {}

    /// Strictly between -n and n, so callers take the absolute value; any 32-bit value when n is 0.
    int GetOneRandNum(T n)
    {
        m_state1 = (m_state1 * 40114 + 12211) % 2147483563;
        m_state2 = (m_state2 * 41692 + 3791) % 2147480399;
        const int64_t draw = static_cast<int32_t>(m_state1 - m_state2);
        return static_cast<int>(n == 0 ? draw : draw % n);
    }

private:
    int64_t m_state1;
    int64_t m_state2;
};

class RandomGen {
public:
    /// Seeded from the time of its first use.
    static RandomNumGenarator<long>* GetInstance();
};
