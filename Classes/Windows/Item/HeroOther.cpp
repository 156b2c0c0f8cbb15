/*
 * Shows two numbers of the hero, each in a row of caption, background and field that share one
 * index in their names. The constructor sets up both rows, fills in what the hero's object already
 * holds and then passes the hero to RoleOther::AskForCustomValues; later notices refresh the
 * fields through UpdataHeroProperty.
 */
#include "Classes/Windows/Item/HeroOther.h"

#include "Classes/Actors/PlayerHeroCL.h"
#include "Classes/Windows/Item/RoleOther.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr RDColor kCaptionColor = 0xFFD2CA66;
// The order must match that of the values in UpdataHeroProperty: text 177 captions the relation in
// row 0, text 176 the glory in row 1.
constexpr int kCaptionTexts[] = {177, 176};

}  // namespace

HeroOther::HeroOther(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build("HeroOther");
    SetCanRevMsg(false);
    for (int index = 0; index < std::ssize(kCaptionTexts); ++index) {
        const std::string caption = Format("TEXT%d", index);
        SetChildGbk(caption, GbkText(kCaptionTexts[index]));
        if (auto* label = FindChild<RDWnd2DEditCL>(caption))
            label->SetTextColor(kCaptionColor);
        MakeLabel(caption);
        IgnoreTouches(caption);
        IgnoreTouches(Format("EditBK%d", index));
        if (auto* edit = FindChild<RDWnd2DEditCL>(Format("Edit%d", index))) {
            edit->SetBNumber(true);
            // Stands until a hero is there to read from.
            edit->SetInt(0);
        }
        MakeLabel(Format("Edit%d", index));
        IgnoreTouches(Format("Edit%d", index));
    }
    UpdataHeroProperty();
    if (const auto hero = GameSence::GetInstance()->GetPlayerHero())
        RoleOther::AskForCustomValues(hero.get());
}

void HeroOther::UpdataHeroProperty()
{
    const CPlayer* hero = GameSence::GetInstance()->GetHeroRole();
    // Without a hero the fields keep their last numbers.
    if (!hero)
        return;
    const int values[] = {hero->GetPlayerLoverRelation(), hero->GetPlayerGlory()};
    for (int index = 0; index < std::ssize(values); ++index) {
        if (auto* edit = FindChild<RDWnd2DEditCL>(Format("Edit%d", index)))
            edit->SetInt(values[index]);
    }
}
