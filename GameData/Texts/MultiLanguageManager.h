#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Text/Format.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The player-visible texts, in UTF-8, by their position in "MultiLanguages.xml", and the wordings that the content
/// gives to the client's own texts ("Wordings.xml"). Callers use Text, GbkText, Wording and GbkWording below.
class MultiLanguageManager : public T_Singleton<MultiLanguageManager> {
public:
    /// Text numbers are named where they are used.
    using TextEnum = int;

    /// Appends the file's texts; a missing or malformed file adds none.
    void Init();
    /// Empty for a number beyond the table.
    std::string GetText(TextEnum number) const;
    /// The content's wording of one of the client's own texts; the text itself where the content gives none, so that
    /// content in the client's own language needs no table.
    std::string GetWording(std::string_view text) const;

    /// The numbers asked for since the last call that the content has no wording for.
    std::set<TextEnum> TakeMissingTexts();

private:
    void NoteMissing(TextEnum number) const;
    /// By Init, and by the first wording asked for, which may come before it.
    void LoadWordings() const;

    std::vector<std::string> m_texts;
    mutable std::map<std::string, std::string, std::less<>> m_wordings;  // written only while m_wordingsLock is held
    mutable std::mutex m_wordingsLock;
    mutable std::atomic<bool> m_wordingsAsked = false;
    mutable std::mutex m_missingLock;  // the loading thread asks for texts too
    mutable std::set<TextEnum> m_missing;
};

/// Text `number` in UTF-8.
std::string Text(MultiLanguageManager::TextEnum number);
/// Text `number` in GBK.
std::string GbkText(MultiLanguageManager::TextEnum number);

/// The wording of the client's own text `text` (UTF-8), in UTF-8.
std::string Wording(std::string_view text);
/// The same in GBK.
std::string GbkWording(std::string_view text);

/// The text as a format, filled in by the checked formatter. Text arguments must be UTF-8.
template <class... Args>
std::string Text(MultiLanguageManager::TextEnum number, const Args&... arguments)
{
    return Format(Text(number), arguments...);
}

/// The same in GBK, for GBK arguments.
template <class... Args>
std::string GbkText(MultiLanguageManager::TextEnum number, const Args&... arguments)
{
    return Format(GbkText(number), arguments...);
}
