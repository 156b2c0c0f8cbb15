/*
 * Fills the numbered fields Edit0 to Edit20 with the local player's status. The protected
 * constructor registers the observer and builds from a given script without filling anything; the
 * public one adds the first refresh. UpdataRoleProperty finds the player and its level record,
 * leaves most fields to ShowStatus and writes health and mana itself.
 */
#include "Classes/Windows/Item/RoleStatusGUI.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

#include <cmath>

namespace {

constexpr int kTextTaoist = 107;
constexpr int kTextMage = 108;
constexpr int kTextWarrior = 109;
constexpr int kEditCount = 21;

std::string Edit(int index)
{
    return Format("Edit%d", index);
}

}  // namespace

RoleStatusGUI::RoleStatusGUI(const std::string& name, RDWndBaseCL* parent, const std::string& script)
    : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build(script);
    for (int index = 0; index < kEditCount; ++index) {
        if (auto* edit = FindChild<RDWnd2DEditCL>(Edit(index))) {
            // The fields only display, so they take no input, and their text is not cut to a set
            // length.
            edit->SetEnableM(false);
            edit->SetLimitStringSize(false);
        }
    }
}

RoleStatusGUI::RoleStatusGUI(const std::string& name, RDWndBaseCL* parent) : RoleStatusGUI(name, parent, "RoleStatus")
{
    // During construction this calls the version of this class, even for a derived page. A page
    // that overrides it has to make the first refresh in its own constructor.
    UpdataRoleProperty();
}

std::string RoleStatusGUI::JobName(int job)
{
    switch (job) {
    case kJobWarrior:
        return GbkText(kTextWarrior);
    case kJobMage:
        return GbkText(kTextMage);
    case kJobTaoist:
        return GbkText(kTextTaoist);
    default:
        return {};
    }
}

std::string RoleStatusGUI::SignedPercent(int value)
{
    return value >= 0 ? Format("+%d%%", value) : Format("-%d%%", -value);
}

// Compares with the base as 100 percent and drops the fraction: 120 against 100 gives "+20%", 75
// against 100 gives "-25%", and 130 against 120 gives "+8%".
std::string RoleStatusGUI::RecoveryPercent(int value, int base)
{
    // A level without a base recovers as it should.
    if (base == 0)
        return SignedPercent(0);
    const float percent = static_cast<float>(value) * 100.0f / static_cast<float>(base) - 100.0f;
    // The sign is taken from the unrounded value, so 199 against 200 gives "-0%".
    const int whole = static_cast<int>(std::fabs(percent));
    return percent >= 0 ? Format("+%d%%", whole) : Format("-%d%%", whole);
}

void RoleStatusGUI::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    const DATA::RoleConfig* levels = DBManager::GetInstance()->GetRoleConfig();
    // Without a player, the table or a record for the level and job, no field is touched.
    if (!player || !levels)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    const DATA::Role* level = levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job]));
    if (!level)
        return;
    ShowStatus(role, *level);
    SetChildGbk(Edit(19), Format("%d / %d", role[RoleAttr::Hp], role[RoleAttr::MaxHp]));
    SetChildGbk(Edit(20), Format("%d / %d", role[RoleAttr::Mp], role[RoleAttr::MaxMp]));
}

void RoleStatusGUI::ShowStatus(const SRoleProp& role, const DATA::Role& level)
{
    // A job without a name leaves the field as it was.
    if (const std::string job = JobName(role[RoleAttr::Job]); !job.empty())
        SetChildGbk(Edit(0), job);
    // The hero shows its master's prestige.
    if (const auto self = GameSence::GetInstance()->GetPlayerSelf())
        SetChildGbk(Edit(1), Format("%d", self->GetPrestigeData()));
    SetChildGbk(Edit(4), RecoveryPercent(role[RoleAttr::HpRecover], level.hpRec));
    SetChildGbk(Edit(5), RecoveryPercent(role[RoleAttr::MpRecover], level.mpRec));
    SetChildGbk(Edit(6), RecoveryPercent(role[RoleAttr::PoisonRecover], level.poison));
    SetChildGbk(Edit(7), SignedPercent(role[RoleAttr::BonusPercent2]));
    SetChildGbk(Edit(8), SignedPercent(role[RoleAttr::BonusPercent1]));
    const auto first = static_cast<int>(RoleAttr::FirstStatusValue);
    // Consecutive attributes go to Edit9 and up. Edit19 and Edit20 hold health and mana, so the
    // range has room for ten values.
    for (int index = 0; index <= static_cast<int>(RoleAttr::LastStatusValue) - first; ++index)
        SetChildGbk(Edit(9 + index), Format("%d", role.attributes[first + index]));
    SetChildGbk(Edit(2), Format("%llu / %llu", static_cast<unsigned long long>(role[RoleExtAttr::Exp]),
                                static_cast<unsigned long long>(level.upgradeExp)));
}
