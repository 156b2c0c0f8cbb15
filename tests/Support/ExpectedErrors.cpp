/*
 * Keeps a list of the live expectations and hands logged errors to them; one mutex guards the list
 * and the lines they took.
 */
#include "tests/Support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

namespace {

std::mutex g_mutex;
std::vector<ExpectedErrors*> g_alive;

}  // namespace

ExpectedErrors::ExpectedErrors() : ExpectedErrors("") {}

ExpectedErrors::ExpectedErrors(std::string text) : m_text(std::move(text))
{
    std::lock_guard lock(g_mutex);
    g_alive.push_back(this);
}

ExpectedErrors::~ExpectedErrors()
{
    std::lock_guard lock(g_mutex);
    std::erase(g_alive, this);
    EXPECT_TRUE(m_text.empty() || !m_lines.empty()) << "No error was logged that contains: " << m_text;
}

std::vector<std::string> ExpectedErrors::Lines() const
{
    std::lock_guard lock(g_mutex);
    return m_lines;
}

bool ExpectedErrors::Contains(std::string_view text) const
{
    // Lines locks and returns a copy, so taking the mutex here as well would lock it twice.
    return std::ranges::any_of(Lines(), [&](const std::string& line) { return line.find(text) != line.npos; });
}

bool ExpectedErrors::Offer(std::string_view line)
{
    std::lock_guard lock(g_mutex);
    bool taken = false;
    for (auto* expected : g_alive) {
        // An empty text is found in any line. The loop goes on after a match, since several may
        // expect the same error.
        if (line.find(expected->m_text) == line.npos)
            continue;
        expected->m_lines.emplace_back(line);
        taken = true;
    }
    return taken;
}
