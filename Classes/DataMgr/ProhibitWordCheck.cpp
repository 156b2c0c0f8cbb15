/*
 * Filters texts in two ways: chat goes through two word automata, one from the files and one
 * filled at run time, while names are tested against regular expressions built from the account
 * words. Loading reads the shipped file, then the area's, and rebuilds the chat automaton once at
 * the end. Until that has succeeded, m_bLoaded makes masking cover everything and the tests answer
 * false.
 */
#include "Classes/DataMgr/ProhibitWordCheck.h"

#include "Classes/App/GameStatus.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Device.h"

#include <algorithm>
#include <regex>

namespace {

constexpr char kWordFile[] = "prohibitword.xml";
// As a whole pattern, "^" or "$" would match every name and "." nearly every one.
constexpr std::string_view kIgnoredAlone = "^$.[]\\{}|";
constexpr std::string_view kRemoved = "*()?+/";
// Matches any run of characters, even none; unlike ".", it includes line breaks.
constexpr std::string_view kAnything = "(\\W|\\w)*";

std::vector<std::string> WordsIn(const TiXmlElement* section, const char* element)
{
    std::vector<std::string> words;
    for (const TiXmlElement* word : XmlChildren(section, element)) {
        // GetText gives null for an element without text, from which no string may be built.
        if (const char* text = word->GetText())
            words.emplace_back(text);
    }
    return words;
}

/// The characters of a GBK word without those that the patterns drop.
std::vector<std::string_view> KeptCharacters(std::string_view word)
{
    std::vector<std::string_view> kept;
    for (const std::string_view character : GbkChars(word)) {
        // Two backslashes in a row cancel out, so three leave one. Comparing whole characters
        // matters, since the second byte of a GBK character can equal a backslash.
        if (character == "\\" && !kept.empty() && kept.back() == "\\")
            kept.pop_back();
        else if (kRemoved.find(character.front()) == kRemoved.npos)
            kept.push_back(character);
    }
    return kept;
}

bool Matches(const std::string& pattern, const std::string& name)
{
    try {
        // A search, not a full match, so the word counts anywhere in the name.
        return std::regex_search(name, std::regex(pattern));
    } catch (const std::regex_error&) {
        return false;  // a word such as "a[b" makes no pattern
    }
}

}  // namespace

ProhibitWordCheck::ProhibitWordCheck()
{
    if (!LoadProhibitWord())
        Engine::ShowMessageBox(Wording("配置加载失败: ProhibitWord"), Wording("错误"));
}

bool ProhibitWordCheck::LoadProhibitWord()
{
    const std::string shipped = FileBase::GetInstance()->GetCurWorkPath() + "res/Setting/" + kWordFile;
    if (!AddWordFile(shipped))
        return false;
    // AddRegexList does not look for duplicates, so reading the same path twice would double each
    // pattern. The area's file may be absent or incomplete; its result is ignored.
    if (const std::string ofArea = GameStatus::GetInstance()->GetSettingDataPath() + kWordFile; ofArea != shipped)
        AddWordFile(ofArea);
    m_ChatDFA.RebuildDFA();
    m_bLoaded = true;
    return true;
}

/// Adds whatever words the file has; true when it has both sections.
bool ProhibitWordCheck::AddWordFile(const std::string& path)
{
    TiXmlDocument document;
    if (!ParseXml(document, FileBase::GetInstance()->GetStringFromFile(path)))
        return false;
    // The handle passes null along, so a missing root element ends up as two null sections and a
    // false result.
    const TiXmlHandle root = TiXmlHandle(&document).FirstChildElement("ProhibitWord");
    const TiXmlElement* account = root.FirstChildElement("Account").ToElement();
    const TiXmlElement* chat = root.FirstChildElement("Chat").ToElement();
    for (const std::string& word : WordsIn(account, "AccountWord"))
        AddRegexList(word);
    for (const std::string& word : WordsIn(chat, "ChatWord"))
        m_ChatDFA.m_mapWords[word] = 0;
    return account && chat;
}

void ProhibitWordCheck::AddUserDFAWord(const std::vector<std::string>& words)
{
    // Only the run-time words are cleared; those from the files live in m_ChatDFA and stay.
    m_UserDFA.m_mapWords.clear();
    for (const std::string& word : words)
        m_UserDFA.m_mapWords[word] = 0;
    m_UserDFA.RebuildDFA();
}

void ProhibitWordCheck::AddRegexList(const std::string& word)
{
    if (word.size() == 1 && kIgnoredAlone.find(word.front()) != kIgnoredAlone.npos)
        return;
    const std::string gbkWord = StringHelper::convertUTF8ToGBK(word, true);
    std::string pattern;
    // "abc" becomes a(\W|\w)*b(\W|\w)*c, which finds "a1b--c" too. Splitting happens in GBK, so
    // that the gaps fall between whole characters.
    for (const std::string_view character : KeptCharacters(gbkWord))
        pattern.append(pattern.empty() ? "" : kAnything).append(character);
    // An empty pattern would ban every name. The conversion is forced since a GBK character can pass for UTF-8.
    pattern = StringHelper::convertGBKToUTF8(pattern, true);
    if (!pattern.empty())
        m_vecAccountRegex.push_back(pattern);
}

void ProhibitWordCheck::Search(std::string& text, DFAOutCallBack& callback) const
{
    m_ChatDFA.Search(text, callback);
    // Runs on the text as the first pass left it.
    m_UserDFA.Search(text, callback);
}

std::string& ProhibitWordCheck::ReplaceBanChatWord(std::string& text) const
{
    // The length in bytes is kept: six bytes become six asterisks.
    if (!m_bLoaded)
        return text.assign(text.size(), '*');
    DFAOutCallBack mask;
    Search(text, mask);
    return text;
}

bool ProhibitWordCheck::IsBanChatWord(std::string text) const
{
    // Search wants a text it may change, hence the parameter by value; the caller's stays
    // untouched.
    TestDFACallBack test;
    Search(text, test);
    return m_bLoaded && test.m_found;
}

bool ProhibitWordCheck::IsBanAccountWordRegex(const std::string& name) const
{
    return m_bLoaded && std::ranges::any_of(m_vecAccountRegex, [&](const auto& each) { return Matches(each, name); });
}
