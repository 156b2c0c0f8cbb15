/*
 * Builds bytes from hex digits, and makes damaged copies of good data that are the same on every
 * run.
 */
#include "tests/Support/TestBytes.h"

#include <random>
#include <utility>

std::string Hex(std::string_view digits)
{
    std::string bytes, pair;
    for (const char digit : digits) {
        if (!std::isspace(static_cast<unsigned char>(digit)))
            pair += digit;
        if (pair.size() == 2)
            bytes += char(std::stoi(std::exchange(pair, ""), nullptr, 16));
    }
    return bytes;
}

void ForEachDamagedCopy(std::string_view good, const std::function<void(const std::string&)>& visit, int count)
{
    std::mt19937 random(1);
    for (int i = 0; i < count && !good.empty(); ++i) {
        // Cut short, never whole: 10 bytes and a count of 4 give lengths 0, 2, 5 and 7.
        visit(std::string(good.substr(0, good.size() * i / count)));

        std::string flipped(good);
        for (int flips = 1 + i % 4; flips > 0; --flips)
            flipped[random() % flipped.size()] ^= char(1 + random() % 255);
        visit(flipped);
    }
}
