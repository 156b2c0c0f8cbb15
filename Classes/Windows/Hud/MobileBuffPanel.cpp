/*
 * Fills the rows of a scripted list with the local player's buffs about twice a second.
 * UpDatedataM watches the clock and calls Refresh, which fills rows from the first one on and
 * hides the rest. A Row finds its controls by name and number when asked, so the panel keeps no
 * state but the tick of the last refresh.
 */
#include "Classes/Windows/Hud/MobileBuffPanel.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Hud/BuffInfo.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/BuffConfig.h"

#include <ranges>

namespace {

constexpr uint32_t kRefreshMs = 500;
constexpr int kMaxBuffs = 20;
constexpr int kLastRow = 21;

/// The controls of one row, of which a script may leave any out.
struct Row {
    // Rows count from 1, so the name in the third row is the control BuffName3.
    RDWndBaseCL* Part(const char* name) const { return list.FindChildM(name + std::to_string(number)); }

    void SetVisible(bool visible) const
    {
        for (const char* name : {"BuffImage", "BuffName", "BuffTime", "BuffDesc", "Line"}) {
            if (RDWndBaseCL* part = Part(name); part && part->GetVisibleM() != visible)
                part->SetVisibleM(visible);
        }
    }

    const RDWndBaseCL& list;
    int number;
};

/// The table writes a line break as a backslash and an "n".
std::string WithLineBreaks(std::string_view gbk)
{
    std::string text;
    // The second byte of a GBK character can equal a backslash, hence GbkFind and not a plain
    // search. Each round skips the two characters of the mark.
    for (size_t at; (at = GbkFind(gbk, "\\n")) != std::string_view::npos; gbk.remove_prefix(at + 2))
        text.append(gbk.substr(0, at)).push_back('\n');
    return text.append(gbk);
}

void Fill(const Row& row, const RoleBuffState& state)
{
    // Dereferenced without a check, so the state must be one that BuffInfo::IsShown has accepted,
    // as in Refresh.
    const DATA::Buff& record = *BuffInfo::FindRecord(state);
    if (RDWndBaseCL* image = row.Part("BuffImage"))
        image->SetImageID(record.icon);
    SetControlGbk(row.Part("BuffName"), std::string(TextOf(record.name)));
    SetControlGbk(row.Part("BuffDesc"), WithLineBreaks(TextOf(record.tips)));
    BuffInfo::ShowTimeLeft(row.Part("BuffTime"), record, state);
    row.SetVisible(true);
}

}  // namespace

MobileBuffPanel::MobileBuffPanel(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    BuildFromScript(*this, "MobileBuffPanel");
}

void MobileBuffPanel::UpDatedataM()
{
    if (const uint32_t now = RDGetTickCount(); now - m_refreshTick > kRefreshMs) {
        m_refreshTick = now;
        Refresh();
    }
    GameWnd::UpDatedataM();
}

void MobileBuffPanel::Refresh() const
{
    RDWnd2DBaseCL* list = Child("Img_Bg");
    if (!list)
        return;
    int filled = 0;
    if (const CPlayer* player = GameSence::GetInstance()->GetSelfRole()) {
        for (const RoleBuffState& state : player->GetBuffList() | std::views::take(kMaxBuffs)) {
            // The number grows for shown buffs alone, so the others leave no empty row, though
            // they count towards kMaxBuffs.
            if (BuffInfo::IsShown(state))
                Fill({*list, ++filled}, state);
        }
    }
    for (int number = filled + 1; number <= kLastRow; ++number)
        Row{*list, number}.SetVisible(false);
    list->SetVisibleM(filled > 0);
}
