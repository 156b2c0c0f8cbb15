#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A logged error fails the running test, unless one of these is alive to take it.
class ExpectedErrors {
public:
    /// Takes any number of errors, none included.
    ExpectedErrors();
    /// Takes the errors that contain `text`, and fails the test if none came.
    explicit ExpectedErrors(std::string text);
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;

    /// Hands a logged error to everyone who expects it; false when nobody does.
    static bool Offer(std::string_view line);

private:
    std::string m_text;
    std::vector<std::string> m_lines;
};
