/*
 * Turns a quest template and the player's progress into the texts, links and item models of a
 * QuestInfo. ConvertToQuestInfo runs every step; GetGoalStr does the goal lines and can also be
 * called alone. The caller sets m_nTextKind before converting, since it decides which template
 * text is taken. Nothing is kept between calls except what stands in the QuestInfo, so a reused
 * one has its lists and amounts replaced.
 */
#include "Classes/Windows/Quest/QuestDisplay.h"

#include "Classes/Windows/Quest/GoalText.h"
#include "Classes/Windows/Quest/QuestLinks.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcGenConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/RichText/GUIStringParse.h"

using GoalText::Colored;

namespace {

constexpr std::string_view kGreen = "COLOR_GREENG";
constexpr std::string_view kGold = "COLOR_GOLD2";
constexpr std::string_view kBrown = "COLOR_BROWN2";
constexpr std::string_view kDark = "COLOR_DARK";

/// By QUEST_OPERATION_TYPE.
constexpr std::string QuestHolder::*kTexts[] = {&QuestHolder::description, &QuestHolder::brief, &QuestHolder::await,
                                                &QuestHolder::finish};

constexpr std::pair<QuestRewardsAttrExt::Kind, std::string QuestInfo::*> kAmounts[] = {
    {QuestRewardsAttrExt::kExp, &QuestInfo::m_strExp},
    {QuestRewardsAttrExt::kIngot, &QuestInfo::m_strIngot},
    {QuestRewardsAttrExt::kBindIngot, &QuestInfo::m_strBindIngot},
    {QuestRewardsAttrExt::kIntegral, &QuestInfo::m_strIntegral},
    {QuestRewardsAttrExt::kGold, &QuestInfo::m_strGold},
    {QuestRewardsAttrExt::kBindGold, &QuestInfo::m_strBindGold},
};

// A kind beyond the table leaves m_strText as it was.
void FillText(const QuestHolder& quest, QuestInfo& info)
{
    if (info.m_nTextKind >= std::size(kTexts))
        return;
    const std::string& text = quest.*kTexts[info.m_nTextKind];
    // In the log, a leading line break stays outside the colour code: "\nHello" becomes a break,
    // the coloured "Hello" and a closing break. The other kinds colour the whole text as it comes.
    if (info.m_nTextKind == kQuestDescribe && text.starts_with('\n'))
        info.m_strText = '\n' + Colored(kBrown, text.substr(1)) + '\n';
    else
        info.m_strText = Colored(kBrown, text) + '\n';
}

// Each amount is cleared first, so a reused QuestInfo keeps nothing of the quest before. Zero
// values count as absent and leave the string empty, which the panes read as "no such reward". If
// several modifiers share a kind, the last nonzero one stands; they are not added up.
void FillAmounts(const QuestRewards& rewards, QuestInfo& info)
{
    for (const auto& [kind, amount] : kAmounts) {
        (info.*amount).clear();
        for (const QuestRewardsAttrExt& reward : rewards.modifiers) {
            if (reward.kind == kind && reward.value != 0)
                info.*amount = std::to_string(reward.value);
        }
    }
}

std::vector<ItemGUIDataCL> MakeItemModels(const std::vector<QuestIdValuePair>& items)
{
    std::vector<ItemGUIDataCL> models;
    for (const QuestIdValuePair& item : items) {
        ItemGUIDataCL& model = models.emplace_back();
        model.m_bFilled = true;
        model.m_nConfigID = item.id;
        model.m_nCount = item.count;
    }
    return models;
}

std::string NpcLink(const std::string& keyName)
{
    std::string link;
    QuestDisplay::GetNPCDisplayStr(keyName, link);
    return link;
}

// The mark goes before the last line break in the line. Without one, rfind gives npos, which min
// turns into the line's size, so the mark lands at the end.
std::string FinishLine(std::string line, bool done)
{
    if (done)
        line.insert(std::min(line.rfind('\n'), line.size()), Colored(kDark, GbkWording(" (完成)")));
    return line + '\n';
}

}  // namespace

void QuestDisplay::ConvertToQuestInfo(const QuestHolder& quest, QuestInfo& info)
{
    info.m_nQuestID = quest.id;
    info.m_nNextQuestID = quest.next_id;
    info.m_strName = quest.name;
    FillText(quest, info);

    info.m_strFromNpc = NpcLink(QuestLinks::GetGiver(quest.id).keyName);
    info.m_strToNpc = NpcLink(QuestLinks::GetTaker(quest.id).keyName);
    info.m_strNextFromNpc = NpcLink(QuestLinks::GetGiver(quest.next_id).keyName);

    GetGoalStr(quest, info);
    FillAmounts(quest.rewards, info);
    info.m_vecAwardItems = MakeItemModels(quest.rewards.awards);
    info.m_vecOptionalItems = MakeItemModels(quest.rewards.optionals);
}

// Cuts the progress text at its line breaks and fills in counts and links on the way. The last
// line is pushed even when empty, so the list holds at least one entry afterwards.
void QuestDisplay::GetGoalStr(const QuestHolder& quest, QuestInfo& info)
{
    const QuestData* store = QuestData::GetInstance();
    // Without a template or a trace, the counts come from the quest itself, links get no transfer
    // link, and no line is marked as finished.
    const QuestTraceData* trace = QuestData::FindTemplate(quest.id) ? store->FindQuestTrace(quest.id) : nullptr;
    const bool ready = trace && store->IsQuestReady(quest.id);
    const std::string& text = quest.progressing;

    info.m_vecGoalLines.clear();
    std::string line;
    bool done = false;  // holds for the following lines too, until another count
    for (const GoalPiece& piece : GoalText::Scan(text)) {
        // A break that comes while the line is still empty falls through to the plain text branch
        // and is kept as part of the next line.
        if (piece.kind == GoalPiece::kLineBreak && !line.empty()) {
            // The exchange hands the line over and leaves an empty one to go on with. A ready
            // quest marks every line, whatever its own count says.
            info.m_vecGoalLines.push_back(FinishLine(std::exchange(line, {}), done || ready));
        } else if (piece.kind == GoalPiece::kNpcLink || piece.kind == GoalPiece::kMapLink) {
            const std::string_view color = piece.kind == GoalPiece::kNpcLink ? kGreen : kGold;
            // Set apart from the word before it by one blank, which the text may have written already.
            if (!line.ends_with(' '))
                line += ' ';
            line += Colored(color, piece.text);
            if (trace)
                line += GoalText::TransferLink(piece, color, quest.id);
        } else if (piece.kind != GoalPiece::kCount) {
            line += piece.text;
        } else if (const auto count = trace ? GoalText::CountOf(piece, *trace) : GoalText::CountOf(piece, quest)) {
            // MakeGoalLineStr has to stand first: it also appends the count, which would be
            // skipped for a quest without a trace if the operands were swapped.
            done = MakeGoalLineStr(count->current, count->total, line) && trace;
        }
    }
    info.m_vecGoalLines.push_back(FinishLine(line, done || ready));
}

void QuestDisplay::GetNPCDisplayStr(const std::string& keyName, std::string& link)
{
    const DATA::NpcGen* place = DBManager::GetInstance()->GetNPCGenData(keyName);
    if (!place)
        return;
    const QuestLinks::Npc npc = QuestLinks::FindNpc(keyName);
    // An id of 0 means that FindNpc met no such character; the link then shows the key name
    // instead of a proper name.
    link = Format("#NPCLINK<MAP:%s,POSX:%d,POSY:%d,STR:%s,NPCKEYNAME:%s>#", TextOf(place->mapName), place->x, place->y,
                  npc.id != 0 ? npc.name : npc.keyName, npc.keyName);
}

bool QuestDisplay::MakeGoalLineStr(int current, int total, std::string& line)
{
    line += GoalText::FormatCount(kGreen, {current, total}) + ' ';
    return current == total;
}

int QuestDisplay::IsColor(std::string_view text)
{
    if (!GUIStringParse::IsLinkControl(text, "COLOR"))
        return 0;
    // Counts what lies between the two hash signs, the COLOR prefix included: in
    // "#COLORCOLOR_RED#x" the second sign is at 15, which gives 14. If the code is never closed,
    // the rest of the text counts.
    return static_cast<int>(std::min(text.find('#', 1), text.size())) - 1;
}
