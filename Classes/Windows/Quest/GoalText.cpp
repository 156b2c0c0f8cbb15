/*
 * Turns the goal text of a quest into the markup that a list entry shows. FormatLine picks the
 * source text, Scan cuts it into consecutive pieces, and FormatPiece renders each piece on its own
 * before the results are joined. Counts are looked up through ReadGoal, either in a quest's
 * progress or in its template. The pieces are views, so the text that was scanned has to outlive
 * them.
 */
#include "Classes/Windows/Quest/GoalText.h"

#include "Classes/Windows/Quest/QuestLinks.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "QVGUI/RichText/GUIStringParse.h"

namespace {

// Two characters, a backslash and an n, not a newline character.
constexpr std::string_view kLineBreak = "\\n";
constexpr std::string_view kNpcLinkCode = "NPCLINK";
constexpr std::string_view kMapLinkCode = "LINK";

/// A group's keyword begins like the plain one, and so comes first.
constexpr std::pair<int (*)(std::string_view, int&), quest_track_state> kTokens[] = {
    {&QuestData::IsMonsterGroup, kTrackGroupHunting}, {&QuestData::IsMonster, kTrackHunting},
    {&QuestData::IsItemGroup, kTrackGroupItem},       {&QuestData::IsItem, kTrackItem},
    {&QuestData::IsHuntLevel, kTrackHuntLevel},
};

RichEditScripData Parse(std::string_view code)
{
    RichEditScripData parsed;
    GUIStringParse::ParseControlCode(code, parsed);
    return parsed;
}

// Falls back to one whole GBK character. Stepping by bytes could land on the second byte of a
// character, which may equal a backslash and be taken for the start of a line break.
GoalPiece FirstPiece(std::string_view text)
{
    if (text.starts_with(kLineBreak))
        return {GoalPiece::kLineBreak, kLineBreak};

    const bool npcLink = GUIStringParse::IsLinkControl(text, kNpcLinkCode);
    if (npcLink || GUIStringParse::IsLinkControl(text, kMapLinkCode)) {
        // The search starts behind the first character, so that the opening # is not its own end.
        // "#LINK<a>#b" finds 8 and yields nine characters. Without a closing # the piece runs to
        // the end of the text.
        const size_t end = std::min(text.find('#', 1), text.size());
        return {npcLink ? GoalPiece::kNpcLink : GoalPiece::kMapLink, text.substr(0, end + 1)};
    }
    // A recogniser answers the length of its token and fills in the index; 0 lets the next one
    // try.
    for (const auto& [recognise, state] : kTokens) {
        if (int index = 0; const int length = recognise(text, index))
            return {GoalPiece::kCount, text.substr(0, length), state, index};
    }
    return {GoalPiece::kCharacter, GbkCharAt(text, 0)};
}

/// `lists` is a quest's progress or its template's goals, which name their lists alike.
template <class Lists, class Read>
std::optional<GoalCount> ReadGoal(const GoalPiece& token, const Lists& lists, Read read)
{
    // The lists hold different types, hence the generic lambda. The index comes from the text and
    // is checked: with three goals, 0 to 2 give a count and 3 gives nothing.
    const auto from = [&](const auto& goals) -> std::optional<GoalCount> {
        if (token.index < 0 || token.index >= std::ssize(goals))
            return std::nullopt;
        return read(goals[token.index]);
    };
    switch (token.state) {
    case kTrackGroupHunting:
        return from(lists.groupHuntings);
    case kTrackHunting:
        return from(lists.huntings);
    case kTrackGroupItem:
        return from(lists.groupItems);
    case kTrackItem:
        return from(lists.items);
    case kTrackHuntLevel:
        return from(lists.huntLevels);
    default:
        return std::nullopt;
    }
}

std::string GiverLink(uint16_t questId)
{
    const QuestLinks::Npc giver = QuestLinks::GetGiver(questId);
    return Format("#NPCLINK<STR:%s,NPCKEYNAME:%s>#", giver.name, giver.keyName);
}

std::string ServingQuest(std::string_view link, uint16_t questId)
{
    RichEditScripData code = Parse(link);
    // Replaces a quest number that the link already has.
    code.params["QUESTID"] = std::to_string(questId);
    return GUIStringParse::DeParseScriptData(code);
}

std::string FormatPiece(const GoalPiece& piece, const QuestTraceData& trace, const GoalStyle& style)
{
    using namespace GoalText;
    switch (piece.kind) {
    case GoalPiece::kNpcLink:
        // The transfer link is made from the link as written, since it gets the quest's number
        // separately.
        return Colored(style.npcLink, ServingQuest(piece.text, trace.questId)) +
               TransferLink(piece, style.npcLink, trace.questId);
    case GoalPiece::kMapLink:
        return Colored(style.mapLink, piece.text) + TransferLink(piece, style.mapLink, trace.questId);
    case GoalPiece::kCount:
        // A token for a goal that the quest lacks vanishes, along with the text after the count.
        if (const auto count = CountOf(piece, trace))
            return FormatCount(style.count, *count).append(style.afterCount);
        return {};
    default:
        return std::string(piece.text);
    }
}

}  // namespace

// Each round takes one piece off the front, so a, a written line break and b give three pieces.
std::vector<GoalPiece> GoalText::Scan(std::string_view text)
{
    std::vector<GoalPiece> pieces;
    while (!text.empty())
        text.remove_prefix(pieces.emplace_back(FirstPiece(text)).text.size());
    return pieces;
}

std::optional<GoalCount> GoalText::CountOf(const GoalPiece& token, const QuestTraceData& trace)
{
    return ReadGoal(token, trace, [](const auto& goal) { return GoalCount{goal.Current(), goal.Total()}; });
}

std::optional<GoalCount> GoalText::CountOf(const GoalPiece& token, const QuestHolder& quest)
{
    return ReadGoal(token, quest.achievements, [](const auto& goal) { return GoalCount{0, goal.count}; });
}

std::string GoalText::Colored(std::string_view color, std::string_view markup)
{
    return Format("#COLOR%s#%s#COLOREND#", color, markup);
}

std::string GoalText::FormatCount(std::string_view color, GoalCount count)
{
    return Colored(color, Format("(%d/%d)", count.current, count.total));
}

std::string GoalText::TransferLink(const GoalPiece& link, std::string_view color, uint32_t questId)
{
    const std::string pairs = GUIStringParse::GetExtraMoveDataByScript(Parse(link.text), questId);
    // No pairs means that the link has no transfer to offer, and then the blank is left out too.
    if (pairs.empty())
        return {};
    return ' ' +
           Colored(color, Format("#%s%s#", link.kind == GoalPiece::kNpcLink ? kNpcLinkCode : kMapLinkCode, pairs));
}

std::string GoalText::FormatLine(std::string_view text, const QuestTraceData& trace, const GoalStyle& style)
{
    // Held in a variable because the pieces point into it throughout the loop.
    const std::string source = trace.canAccept ? GiverLink(trace.questId) : std::string(text);
    std::string line;
    for (const GoalPiece& piece : Scan(source))
        line += FormatPiece(piece, trace, style);
    return line;
}
