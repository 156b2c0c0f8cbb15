/*
 * Turns an NPC's markup into a list of text runs and options. ParseScript gathers characters into
 * a run and cuts it at the tag brackets; a tag's content is then split into function, button
 * numbers and label. For example, "@Buy *1#2#3#4#5*Shop" gives the function "Buy", the numbers 1
 * to 5 and the label "Shop".
 */
#include "Classes/Windows/Quest/CNPCScript.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"

#include <algorithm>
#include <utility>

void CNPCScript::ParseScript(std::string_view markup)
{
    bool inTag = false;
    bool inCode = false;  // a rich-text code has brackets of its own
    std::string run;
    for (const std::string_view character : GbkChars(markup)) {
        // Inside a tag, # separates the button's numbers, so it toggles a code only outside one.
        if (character == "#" && !inTag)
            inCode = !inCode;

        if (character == "<" && !inCode) {
            AddTextItem(run);
            inTag = true;
        } else if (character == ">" && !inCode) {
            AddFuncItem(run);
            inTag = false;
        } else {
            run += character;
        }
    }
    // Keeps the text after the last tag; an empty run adds nothing.
    AddTextItem(run);
}

void CNPCScript::AddTextItem(std::string& run)
{
    if (!run.empty())
        m_items.push_back({CNPCScriptItem::kText, std::exchange(run, {})});
}

void CNPCScript::AddFuncItem(std::string& run)
{
    m_items.push_back({CNPCScriptItem::kOption, GetText(run), GetFunction(run), GetNpcButton(run)});
    run.clear();
}

const CNPCScriptItem* CNPCScript::GetItem(int index) const
{
    // The pointer leads into m_items and must not be kept once that vector changes.
    return index >= 0 && index < GetItemCount() ? &m_items[index] : nullptr;
}

const CNPCScriptItem* CNPCScript::GetItem(std::string_view label) const
{
    const auto found = std::ranges::find_if(m_items, [label](const CNPCScriptItem& item) {
        return item.kind == CNPCScriptItem::kOption && item.text == label;
    });
    return found != m_items.end() ? &*found : nullptr;
}

std::string CNPCScript::GetFunction(std::string_view tag)
{
    // The second byte of a GBK character can equal @, so this search must go by characters; a
    // blank or * cannot occur there, and a plain find is enough for those.
    const size_t at = GbkFind(tag, '@');
    const size_t blank = tag.find(' ');
    if (at == tag.npos || blank == tag.npos)
        return {};
    // A blank in front of the @ does not end the name, which then runs to the end of the tag.
    return std::string(tag.substr(at + 1, blank > at ? blank - at - 1 : tag.npos));
}

NpcButton CNPCScript::GetNpcButton(std::string_view tag)
{
    constexpr size_t kNumberCount = 5;

    const size_t first = tag.find('*');
    const size_t last = tag.rfind('*');
    if (first == last)
        return {};
    const std::vector<std::string> parts = StringHelper::stringSplit(tag.substr(first + 1, last - first - 1), '#');
    if (parts.size() != kNumberCount)
        return {};
    const auto number = [&parts](size_t index) { return StringHelper::stringToInt(parts[index]); };
    return {number(0), number(1), number(2), number(3), number(4)};
}

std::string CNPCScript::GetText(std::string_view tag)
{
    const size_t star = tag.rfind('*');
    return star != tag.npos ? std::string(tag.substr(star + 1)) : std::string();
}
