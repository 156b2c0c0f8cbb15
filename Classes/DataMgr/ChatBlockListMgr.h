// The players whose chat the own player does not want to see. Names are GBK; the list is not saved.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>
#include <vector>

class ChatBlockListMgr : public T_Singleton<ChatBlockListMgr> {
public:
    /// Takes a chat line's whole sender field too.
    bool IsPlayerInChatBlockList(std::string_view name) const;
    /// False for an empty name and for one that is listed.
    bool AddBlockPlayer(const std::string& name);
    bool DelBlockPlayer(unsigned index);
    bool DelBlockPlayer(const std::string& name) { return std::erase(m_names, name) > 0; }
    /// In the order of adding.
    const std::vector<std::string>& GetNames() const { return m_names; }

private:
    bool IsListed(std::string_view name) const;

    std::vector<std::string> m_names;
};
