// The prohibited-word filter: masks chat words and tests names. Texts are UTF-8. Main thread only.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Text/DFA.h"

class ProhibitWordCheck : public T_Singleton<ProhibitWordCheck> {
public:
    /// Loads the word files, and tells the player when that fails.
    ProhibitWordCheck();

    /// Adds the words of the shipped file and of the area's own. False when the shipped one is unusable.
    bool LoadProhibitWord();
    bool IsLoaded() const { return m_bLoaded; }

    /// Overwrites each byte of each prohibited word with '*'. An unloaded filter masks the whole text.
    std::string& ReplaceBanChatWord(std::string& text) const;
    /// Both tests answer false while the filter is unloaded.
    bool IsBanChatWord(std::string text) const;
    bool IsBanAccountWordRegex(const std::string& name) const;

    /// Replaces the words that were added at run time.
    void AddUserDFAWord(const std::vector<std::string>& words);
    /// Bans every name that holds the word's characters in their order, whatever stands between them.
    void AddRegexList(const std::string& word);

private:
    bool AddWordFile(const std::string& path);
    void Search(std::string& text, DFAOutCallBack& callback) const;

    bool m_bLoaded = false;
    DFA m_UserDFA;
    DFA m_ChatDFA;
    std::vector<std::string> m_vecAccountRegex;
};
