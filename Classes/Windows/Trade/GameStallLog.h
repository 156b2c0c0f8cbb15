// The lines that tell the stall holder what sold, in the order of the sales, until the player leaves the game.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>
#include <vector>

class GameStallLog : public T_Singleton<GameStallLog> {
public:
    /// UTF-8.
    void AddStallLog(std::string line) { m_lines.push_back(std::move(line)); }
    const std::vector<std::string>& GetStallLogList() const { return m_lines; }
    void ClearLog() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};
