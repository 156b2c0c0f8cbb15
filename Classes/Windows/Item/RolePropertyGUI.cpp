#include "Classes/Windows/Item/RolePropertyGUI.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"

namespace {

/// The fields that show a value and its maximum, or a range from the least to the most.
struct Pair {
    const char* field;
    const char* format;
    RoleAttr first;
    RoleAttr second;
};

constexpr Pair kPairs[] = {
    {"HPEdit", "%d / %d", RoleAttr::Hp, RoleAttr::MaxHp},
    {"MPEdit", "%d / %d", RoleAttr::Mp, RoleAttr::MaxMp},
    {"HandPowerEdit", "%d / %d", RoleAttr::Brawn, RoleAttr::MaxBrawn},
    {"WeightEdit", "%d / %d", RoleAttr::Weight, RoleAttr::MaxWeight},
    {"RoleWareWeightEdit", "%d / %d", RoleAttr::EquipWeight, RoleAttr::MaxEquipWeight},
    {"PhyDefEdit", "%d - %d", RoleAttr::MinPhyDef, RoleAttr::MaxPhyDef},
    {"PhyAttacEdit", "%d - %d", RoleAttr::MinPhyAtk, RoleAttr::MaxPhyAtk},
    {"MagicAttacEdit", "%d - %d", RoleAttr::MinMagAtk, RoleAttr::MaxMagAtk},
    {"DaoAttacEdit", "%d - %d", RoleAttr::MinTaoAtk, RoleAttr::MaxTaoAtk},
    {"MagicDefineEdit", "%d - %d", RoleAttr::MinMagDef, RoleAttr::MaxMagDef},
};

constexpr std::pair<const char*, RoleAttr> kSingles[] = {
    {"HitEdit", RoleAttr::Hit},
    {"MissEdit", RoleAttr::Miss},
    {"ExtremAtcEdit", RoleAttr::ExtremeAttack},
    {"RoleLucky", RoleAttr::Luck},
};

}  // namespace

RolePropertyGUI::RolePropertyGUI(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    if (Build("RolePropertyGUI")) {
        for (const Pair& pair : kPairs)
            MakeLabel(pair.field);
        for (const auto& [field, attribute] : kSingles)
            MakeLabel(field);
        MakeLabel("ExpEdit");
    }
    UpdataRoleProperty();
}

void RolePropertyGUI::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    for (const Pair& pair : kPairs)
        SetChildText(pair.field, Format(pair.format, role[pair.first], role[pair.second]));
    for (const auto& [field, attribute] : kSingles)
        SetChildText(field, Format("%d", role[attribute]));

    const DATA::RoleConfig* levels = DBManager::GetInstance()->GetRoleConfig();
    if (const DATA::Role* level =
            levels ? levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])) : nullptr) {
        SetChildText("ExpEdit", Format("%llu / %llu", static_cast<unsigned long long>(role[RoleExtAttr::Exp]),
                                       static_cast<unsigned long long>(level->upgradeExp)));
    }
}
