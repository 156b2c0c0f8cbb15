// The starter content speaks one language. The Chinese that stays is what the client shows or matches as it stands.
#include "tests/Support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The window facade's names of the quest panel and the mall, the two-byte currency sign that the payment window cuts
/// off its amount buttons' labels, the VIP tip's "active" mark and the unlock form's name, which its text must be.
const std::string kKeptAsTheClientNeedsThem[] = {"任务面板", "商城", "￥", "已激活", "解锁"};

/// The client's own texts that a text table words stand on the left of its lines, in quotes.
std::string WithoutKeys(const std::string& table)
{
    std::istringstream lines(table);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        const size_t close = line.starts_with('"') ? line.find('"', 1) : std::string::npos;
        result += (close == std::string::npos ? line : line.substr(close + 1)) + "\n";
    }
    return result;
}

TEST(StarterContent, SpeaksEnglishSaveWhatTheClientMatches)
{
    const fs::path root = SourceDir() + "res";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string kind = entry.path().extension().string();
        if (!entry.is_regular_file() || (kind != ".xml" && kind != ".txt" && kind != ".lua" && kind != ".lay"))
            continue;
        ++files;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        std::string rest = text.str();
        if (entry.path().parent_path().filename() == "texts")
            rest = WithoutKeys(rest);
        for (const std::string& kept : kKeptAsTheClientNeedsThem) {
            for (size_t at = rest.find(kept); at != std::string::npos; at = rest.find(kept, at))
                rest.erase(at, kept.size());
        }
        const auto foreign =
            std::ranges::find_if(rest, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        EXPECT_EQ(foreign, rest.end()) << fs::relative(entry.path(), root).string() << ": "
                                       << std::string(foreign, std::min(foreign + 40, rest.end()));
    }
    EXPECT_GT(files, 100);
}

/// The players' group is a family wherever the content names it; only the established option name keeps the old word.
TEST(StarterContent, CallsThePlayersGroupAFamily)
{
    const fs::path root = SourceDir() + "res";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string kind = entry.path().extension().string();
        if (!entry.is_regular_file() ||
            (kind != ".svg" && kind != ".txt" && kind != ".lua" && kind != ".lay" && kind != ".xml" && kind != ".md"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        std::string lower = text.str();
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const std::string_view kept : {"channel_guild_name"}) {
            for (size_t at = lower.find(kept); at != std::string::npos; at = lower.find(kept, at))
                lower.erase(at, kept.size());
        }
        const size_t at = lower.find("guild");
        EXPECT_EQ(at, std::string::npos) << fs::relative(entry.path(), root).string() << ": "
                                         << lower.substr(at == std::string::npos ? 0 : at, 40);
    }
}

}  // namespace
