/*
 * Fills a page with the properties of the hero that GameSence currently holds. The constructor
 * registers the page as an observer, builds the layout, prepares captions and value fields, and
 * calls UpdataHeroProperty once so that the page does not open empty. That method reads the
 * numbers afresh on each call, as the page stores none itself. ShowBar serves the bars with a
 * plain value and maximum; experience is drawn apart, because its maximum comes from a table.
 */
#include "Classes/Windows/Item/HeroPropertyGUI.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Item/FightingNumbers.h"
#include "Classes/Windows/Item/RoleStatusGUI.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/HeroConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr RDColor kCaptionColor = 0xFFB2977C;
// The place in this list is the number in the control's name: the first entry goes to Edit0, the
// last to Edit13.
constexpr WordingKey kCaptions[] = {
    WordingKey("职  业:"), WordingKey("经验值:"), WordingKey("生命值:"), WordingKey("魔法值:"), WordingKey("物  攻:"),
    WordingKey("魔  攻:"), WordingKey("道  攻:"), WordingKey("物  防:"), WordingKey("魔  防:"), WordingKey("命  中:"),
    WordingKey("闪  避:"), WordingKey("幸  运:"), WordingKey("暴  击:"), WordingKey("腕  力:")};
constexpr const char* kValues[] = {"HPEdit",         "JobEdit",      "MPEdit",          "WeightEdit", "HandPowerEdit",
                                   "HitEdit",        "MissEdit",     "ExtremAtcEdit",   "PhyDefEdit", "PhyAttacEdit",
                                   "MagicAttacEdit", "DaoAttacEdit", "MagicDefineEdit", "RoleLucky"};
constexpr int kTextMp = 456;
constexpr int kTextHp = 457;
constexpr int kTextWeight = 458;
constexpr int kTextEquipWeight = 459;
constexpr int kExpHintWidth = 200;

}  // namespace

HeroPropertyGUI::HeroPropertyGUI(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build("HeroPropertyGUI");
    for (int index = 0; index < std::ssize(kCaptions); ++index) {
        const std::string caption = Format("Edit%d", index);
        SetChildUtf8(caption, Wording(kCaptions[index]));
        if (auto* label = FindChild<RDWnd2DEditCL>(caption))
            label->SetTextColor(kCaptionColor);
        MakeLabel(caption);
    }
    for (const char* value : kValues) {
        MakeLabel(value);
        if (auto* edit = FindChild<RDWnd2DEditCL>(value)) {
            // Goes through string_view to compare the characters, not the two pointers.
            if (std::string_view(value) != "JobEdit")
                edit->SetLimitStringSize(false);
            edit->SetEditImageOffset(-4, -3);
        }
    }
    UpdataHeroProperty();
}

void HeroPropertyGUI::ShowBar(const char* name, int textNumber, int value, int maximum) const
{
    auto* bar = FindChild<RDWnd2DImageCL>(name);
    // A maximum of 0 would be the divisor below, so the bar then keeps the share and hint it had.
    if (!bar || maximum == 0)
        return;
    // Cast before dividing, since integers would give 0 for a part of the maximum: 30 of 120 gives
    // a share of 0.25.
    bar->SetDrawRect(0, static_cast<float>(value) / static_cast<float>(maximum), 0, 1);
    bar->SetHint(Format("%s%d / %d", GbkText(textNumber), value, maximum));
}

void HeroPropertyGUI::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    if (!IsLiveM() || !hero)
        return;
    const SRoleProp& role = hero->GetRoleProperty();
    ShowFightingNumbers(*this, role, NumberSpacing::Tight, false);
    if (const std::string job = RoleStatusGUI::JobName(role[RoleAttr::Job]); !job.empty())
        SetChildGbk("JobEdit", job);

    ShowBar("RoleWareWeight", kTextEquipWeight, role[RoleAttr::EquipWeight], role[RoleAttr::MaxEquipWeight]);
    ShowBar("WeightImage", kTextWeight, role[RoleAttr::Weight], role[RoleAttr::MaxWeight]);
    const DATA::HeroConfig* levels = DBManager::GetInstance()->GetHeroConfig();
    // The experience needed depends on level and job together. Without the table or the entry, the
    // experience bar stays as it was.
    const DATA::Hero* level =
        levels ? levels->Get(role[RoleAttr::Level], static_cast<uint8_t>(role[RoleAttr::Job])) : nullptr;
    auto* experience = FindChild<RDWnd2DImageCL>("ExpImage");
    if (level && level->upgradeExp != 0 && experience) {
        const auto gained = static_cast<unsigned long long>(role[RoleExtAttr::Exp]);
        const auto needed = static_cast<unsigned long long>(level->upgradeExp);
        // AddHint appends, so without this each update would add three more lines to the hint.
        experience->ClearHint();
        experience->SetHintWidth(kExpHintWidth);
        experience->SetDrawRect(0, static_cast<float>(static_cast<double>(gained) / static_cast<double>(needed)), 0, 1);
        experience->AddHint(GbkWording("经验："));
        experience->AddHint(Format("%llu / %llu", gained, needed));
        experience->AddHint(Format("%0.2f%%", static_cast<double>(gained) * 100.0 / static_cast<double>(needed)));
    }
    ShowBar("HPImage", kTextHp, role[RoleAttr::Hp], role[RoleAttr::MaxHp]);
    ShowBar("MPImage", kTextMp, role[RoleAttr::Mp], role[RoleAttr::MaxMp]);
}
