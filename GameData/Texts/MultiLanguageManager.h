#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Text/Format.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

/// The player-visible texts, in UTF-8, by their position in "MultiLanguages.xml", and the wordings that the content
/// gives to the client's own texts ("Wordings.xml"). Callers use Text, GbkText, Wording and GbkWording below.
class MultiLanguageManager : public T_Singleton<MultiLanguageManager> {
public:
    /// Text numbers are named where they are used.
    using TextEnum = int;
    /// The largest file of texts or of wordings that is read: a whole client's texts take a fraction of it.
    static constexpr size_t kMostTableBytes = size_t{4} << 20;

    /// Appends the file's texts; a missing, malformed or over-large file adds none, and the last two are logged.
    void Init();
    /// Empty for a number beyond the table.
    std::string GetText(TextEnum number) const;
    /// The content's wording of one of the client's own texts; the text itself where the content gives none, so that
    /// content in the client's own language needs no table.
    std::string GetWording(std::string_view text) const;

    /// The numbers asked for since the last call that the content has no wording for.
    std::set<TextEnum> TakeMissingTexts();
    /// Why the content's wordings could not be read, as logged; empty when they were, or when the content has none.
    std::string GetWordingsFault() const;

private:
    void NoteMissing(TextEnum number) const;
    /// Once, by Init or by the first wording asked for, which may come before it and on another thread.
    void LoadWordings() const;
    void ReadWordings() const;
    /// Parses the table at `path` and finds its root element; why not, or nothing when it parsed or is missing.
    static std::string ReadTable(const std::string& path, TiXmlDocument& document, const char* rootName,
                                 const TiXmlElement*& root);

    std::vector<std::string> m_texts;
    mutable std::map<std::string, std::string, std::less<>> m_wordings;  // written only inside m_wordingsOnce
    mutable std::string m_wordingsFault;                                 // the same
    mutable std::once_flag m_wordingsOnce;
    mutable std::mutex m_missingLock;  // the loading thread asks for texts too
    mutable std::set<TextEnum> m_missing;
};

/// Text `number` in UTF-8.
std::string Text(MultiLanguageManager::TextEnum number);
/// Text `number` in GBK.
std::string GbkText(MultiLanguageManager::TextEnum number);

/// One of the client's own texts, which the content may word. Only a constant text makes one, so that the check of
/// the starter content finds every key in the source: as the literal of a Wording call, or written `WordingKey("...")`
/// where a table or a choice holds the key. Explicit, so that a braced table entry cannot make one from a bare literal
/// that the check would not see.
class WordingKey {
public:
    /// No text, for a table row that has none.
    constexpr WordingKey() = default;
    template <size_t N>
    consteval explicit WordingKey(const char (&text)[N]) : m_text(text, N - 1)
    {}
    /// A whole literal, whose data() is terminated; empty for none.
    constexpr std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;
};

/// What Wording and GbkWording take, and nothing else may: a key, or a literal written in the call itself, where the
/// check reads it.
class WordingArgument {
public:
    constexpr WordingArgument(WordingKey key) : m_key(key) {}
    template <size_t N>
    consteval WordingArgument(const char (&text)[N]) : m_key(text)
    {}
    constexpr WordingKey Key() const { return m_key; }

private:
    WordingKey m_key;
};

/// The wording of the client's own text `key` (UTF-8), in UTF-8.
std::string Wording(WordingArgument key);
/// The same in GBK.
std::string GbkWording(WordingArgument key);
/// The wording of a text that reaches the client at run time (from a script or the error table), in UTF-8.
std::string WordingOfText(std::string_view text);

/// The wording of `format`, filled in by the checked formatter, so that the content may order a sentence's parts.
template <class... Args>
std::string Wording(WordingArgument format, const Args&... arguments)
{
    return Format(Wording(format), arguments...);
}

/// The same in GBK, for GBK arguments.
template <class... Args>
std::string GbkWording(WordingArgument format, const Args&... arguments)
{
    return Format(GbkWording(format), arguments...);
}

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
