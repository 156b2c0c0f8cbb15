// Things found by a number that is never 0, such as a connection by its session: one probe into a flat table in most
// cases, where a message to a crowd looks up each of its connections.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Practice {

template <class T>
class NumberIndex {
public:
    /// Null for 0 and for a number that has nothing.
    T* Find(uint64_t number) const
    {
        if (number == 0 || m_slots.empty())
            return nullptr;
        for (size_t i = Home(number);; i = Next(i)) {
            if (m_slots[i].number == number)
                return m_slots[i].value;
            if (m_slots[i].number == 0)
                return nullptr;
        }
    }

    /// In place of what the number had.
    void Put(uint64_t number, T* value)
    {
        if (number == 0)
            return;
        if (2 * (m_count + 1) > m_slots.size())
            Grow();
        size_t i = Home(number);
        while (m_slots[i].number != 0 && m_slots[i].number != number)
            i = Next(i);
        m_count += m_slots[i].number == 0;
        m_slots[i] = {number, value};
    }

    void Erase(uint64_t number)
    {
        if (number == 0 || m_slots.empty())
            return;
        size_t hole = Home(number);
        while (m_slots[hole].number != number) {
            if (m_slots[hole].number == 0)
                return;
            hole = Next(hole);
        }
        // Those behind it on their way from their home move up, so that no search stops early at the hole.
        for (size_t i = Next(hole); m_slots[i].number != 0; i = Next(i)) {
            const size_t mask = m_slots.size() - 1;
            if (((i - Home(m_slots[i].number)) & mask) >= ((i - hole) & mask)) {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = {};
        --m_count;
    }

    size_t Size() const { return m_count; }

private:
    struct Slot {
        uint64_t number = 0;  // none
        T* value = nullptr;
    };

    static constexpr size_t kFirstSize = 64;

    size_t Home(uint64_t number) const { return (number * 0x9E3779B97F4A7C15ull) >> m_shift; }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void Grow()
    {
        std::vector<Slot> slots(m_slots.empty() ? kFirstSize : 2 * m_slots.size());
        slots.swap(m_slots);
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_count = 0;
        for (const Slot& slot : slots) {
            if (slot.number != 0)
                Put(slot.number, slot.value);
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, at most half taken
    size_t m_count = 0;
    int m_shift = 64;
};

}  // namespace Practice
