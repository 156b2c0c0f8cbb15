/*
 * Keeps the local player's numbers current on controls that a script lays out along the screen's
 * edges. Role property notices push health, magic, level, weight, experience and attack mode into
 * texts and gauges, while UpDatedataM and DrawM poll the rest: position, the hero's anger, free
 * bag slots and the fill of the globes. Controls are found by name at the moment of use, so the
 * script must have built them first. A few members remember what was last shown or announced,
 * which spares repeated work and repeated script calls.
 */
#include "Classes/Windows/Hud/GameMainBar.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Hud/Gauges.h"
#include "Classes/Windows/Hud/LittleMap.h"
#include "Classes/Windows/Login/BindPhoneWnd2.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/AccountSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/RoleConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <cmath>

namespace {

constexpr int kTextWeight = 473;

constexpr int kBigImageZ = 101;
constexpr int kTimerFlightOver = 1;
constexpr int kSlotCountFrames = 10;
constexpr int kFewFreeSlots = 6;
constexpr size_t kMaxMapInfoBytes = 63;
constexpr RDPoint kEffectShift{-3, 2};

// The tiles of the background
constexpr RDPoint kFirstTile{207, 93};
constexpr int kTileWidth = 88;
constexpr int kUntiledWidth = 420;
constexpr int kTagFirstTile = 1000;

/// Null without a local player.
const SRoleProp* GetSelfProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    return player ? &player->GetRoleProperty() : nullptr;
}

}  // namespace

GameMainBar::GameMainBar(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    // Notices can come from here on; those that find no control or no player leave things as they
    // are.
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    // The size stays the script's: one that spanned the controls would take every touch from the world.
    BuildFromScript(*this, "GameMainBar");
    // This and the calls below look controls up by name, so they have to follow the script's
    // build; run earlier they would find nothing to fill.
    UpDatedataM();
    if (const RDWndBaseCL* image = FindChildM("HpBigImage"))
        image->GetNode()->SetZOrder(kBigImageZ);
    UpdateHeroState();
    UpdataRoleProperty();
    OfferPhoneBinding();
}

void GameMainBar::OfferPhoneBinding()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const AccountSetting* account = GameSettingParse::GetInstance()->GetAccountSetting();
    // The channel tag must be empty and the login by password or WeChat. The script's global is
    // asked last, and its default of false keeps the window shut where the scripts do not define
    // it.
    if (!status.m_channelTag.empty() || status.m_phoneBound || !account ||
        (account->m_LastLoginAccoutType != AccountSetting::kPasswordLogin &&
         account->m_LastLoginAccoutType != AccountSetting::kWeChatLogin) ||
        !LuaAux::GetLuaGlobal("ShowBindPhoneWnd", false))
        return;
    ShowWnd<BindPhoneWnd2>();
}

RDWnd2DImageCL* GameMainBar::Image(std::string_view name) const
{
    return FindChild<RDWnd2DImageCL>(name);
}

void GameMainBar::ShowHint(std::string_view name, const std::string& gbk) const
{
    if (RDWnd2DBaseCL* control = FindChild(name))
        control->SetHint(gbk);
}

void GameMainBar::SetShine(std::string_view name, bool shine) const
{
    if (auto* button = FindChild<RDWnd2DButtonCL>(name))
        button->SetButtonShine(shine);
}

void GameMainBar::UpdataRoleProperty()
{
    // The bar may be built before the local player exists. The controls then keep what the script
    // gave them until the next notice, or until GameMainInterface::OnPlayerAppeared calls again.
    const SRoleProp* self = GetSelfProperty();
    if (!self)
        return;
    const SRoleProp& prop = *self;
    const std::string hp = Gauges::Describe(prop[RoleAttr::Hp], prop[RoleAttr::MaxHp]);
    const std::string mp = Gauges::Describe(prop[RoleAttr::Mp], prop[RoleAttr::MaxMp]);
    ShowHint("PlayerHP", hp);
    ShowHint("PlayerMP", mp);
    ShowText("HPInfo", hp);
    ShowText("MPInfo", mp);
    ShowText("PlayerLevelEdit", std::to_string(prop[RoleAttr::Level]));
    ShowWeight(prop);
    ShowExperience(prop);
    ShowAttackMode(prop[RoleAttr::AttackMode]);
}

void GameMainBar::SetAttackMode(int mode)
{
    // The script gets the new mode and the one before it. For a first mode of 0 that is (0, 255),
    // 255 standing for none yet; a second 0 is silent. The exchange stores the mode before the
    // script runs, so a script that sets the same mode again does not loop. Without the control
    // nothing is stored, and the change is still announced once the control exists.
    if (FindChildM("AttackMode") && mode != m_attackMode)
        CallLua("OnSetAttacMode", mode, std::exchange(m_attackMode, mode));
}

void GameMainBar::ShowAttackMode(int mode)
{
    SetAttackMode(mode);
    if (auto* button = FindChild<RDWnd2DButtonCL>("AttackMode")) {
        // Asked for at each property notice, even when the mode is unchanged, so a caption the
        // script alters shows up at the next one.
        SetControlUtf8(button, CallLua<std::string>("GetAttacModeBtnText", mode));
        button->SetBackFillColor(0);
    }
}

void GameMainBar::ShowWeight(const SRoleProp& prop) const
{
    RDWnd2DImageCL* gauge = Image("PlayerWeight");
    if (!gauge)
        return;
    // A load of 30 out of 120 fills a quarter. A maximum of 0 needs its own case below, because
    // Fraction answers 0 there and would show an empty gauge.
    const int weight = prop[RoleAttr::Weight];
    const int maximum = prop[RoleAttr::MaxWeight];
    gauge->SetRendrState(0);
    // Who can carry nothing is fully laden.
    Gauges::SetHorizontal(gauge, maximum == 0 ? 1 : Gauges::Fraction(weight, maximum));
    gauge->SetHint(GbkText(kTextWeight) + Gauges::Describe(weight, maximum));
}

void GameMainBar::ShowExperience(const SRoleProp& prop) const
{
    // The experience needed depends on level and job together. Without a row for the pair, text
    // and bar keep their last state.
    const DATA::RoleConfig* levels = DBManager::GetInstance()->GetRoleConfig();
    const DATA::Role* level =
        levels ? levels->Get(prop[RoleAttr::Level], static_cast<uint8_t>(prop[RoleAttr::Job])) : nullptr;
    if (!level)
        return;
    // With 250 of 1000 the text reads "250 / 1000" and the bar is a quarter full. With 1500 of
    // 1000 the text still gives the true numbers while Fraction holds the bar at 1.
    const auto experience = static_cast<int64_t>(prop[RoleExtAttr::Exp]);
    const auto needed = static_cast<int64_t>(level->upgradeExp);
    ShowText("ExpText", Format("%lld / %lld", experience, needed));
    Gauges::SetHorizontal(Image("PlayerEXPNew"),
                          Gauges::Fraction(static_cast<double>(experience), static_cast<double>(needed)));
}

void GameMainBar::UpdataHeroProperty()
{
    // Besides the hero's anger this looks after the player's overload warning, which appears above
    // the maximum and not at it: 120 of 120 is still quiet.
    const SRoleProp* self = GetSelfProperty();
    if (RDWndBaseCL* warning = FindChildM("PlayerWeightEffect"); warning && self)
        warning->SetVisibleM((*self)[RoleAttr::Weight] > (*self)[RoleAttr::MaxWeight]);

    const GameSence& scene = *GameSence::GetInstance();
    // A hero can have a GUID and yet no role object, so both are tested. Without the object anger
    // and maximum are 0, for which Fraction gives 0, and both pictures are drawn empty.
    const CPlayer* hero = scene.GetPlayerHeroGUID() != 0 ? scene.GetHeroRole() : nullptr;
    const int anger = hero ? hero->GetRoleProperty()[RoleAttr::Anger] : 0;
    const int maximum = hero ? hero->GetRoleProperty()[RoleAttr::MaxAnger] : 0;
    for (const char* name : {"Angry", "AngryMagic"})
        Gauges::SetVertical(Image(name), Gauges::Fraction(anger, maximum));
    if (maximum > 0)
        ShowHint("Angry", Gauges::Describe(anger, maximum));
}

void GameMainBar::UpdateHeroState()
{
    // The GUID alone decides here, so the buttons work as soon as the hero is out. The hint names
    // what a press would do next: recall a hero who is out, summon one who is not.
    const bool heroIsOut = GameSence::GetInstance()->GetPlayerHeroGUID() != 0;
    if (GetSelfProperty())
        ShowHint("SummonHero", heroIsOut ? GbkWording("收回英雄") : GbkWording("召唤英雄"));
    for (const char* name : {"HeroPkg", "HeroProp"}) {
        if (RDWndBaseCL* button = FindChildM(name))
            button->SetEnableM(heroIsOut);
    }
}

void GameMainBar::UpdateMapInfo(const std::string& mapKey)
{
    // A key without a known name keeps the previous name, and the label is not rewritten here.
    if (std::string name = LittleMap::FindMapName(mapKey); !name.empty()) {
        m_mapName = std::move(name);
        UpdateMapInfoAndPlayerPos();
    }
}

void GameMainBar::UpdateMapInfoAndPlayerPos()
{
    RDWndBaseCL* label = FindChildM("MapInfo");
    if (!label)
        return;
    // A player at 330, 268 reads as the map's name, two spaces and "330:268". The limit is in
    // bytes and a Chinese character takes two in GBK, so it is the position at the end that a very
    // long name would cost.
    const GameSence& scene = *GameSence::GetInstance();
    const std::string text = Format("%s  %d:%d", m_mapName, scene.GetPlayerGridPosX(), scene.GetPlayerGridPosY());
    SetControlGbk(label, std::string(GbkPrefix(text, kMaxMapInfoBytes)));
}

void GameMainBar::UpdatePackageLeftCount()
{
    // Counts the bag on every eleventh call: the counter has to pass 10 and then starts again from
    // 0. In between m_freeSlots keeps the last count.
    if (++m_framesSinceSlotCount <= kSlotCountFrames)
        return;
    m_framesSinceSlotCount = 0;
    m_freeSlots = GameItemData::GetInstance()->GetPackSiteCount();
}

void GameMainBar::ShowFreeSlots()
{
    // The start value 0xFFFF differs from the initial count, so the first call goes through; later
    // ones act on a change alone.
    if (m_freeSlots == m_shownFreeSlots)
        return;
    m_shownFreeSlots = m_freeSlots;
    // With 6 free slots nothing warns, with 5 the warning shows, and with 0 the bag button shines
    // as well.
    if (RDWndBaseCL* warning = FindChildM("PkgLeftCount"))
        warning->SetVisibleM(m_freeSlots < kFewFreeSlots);
    SetShine("Pakage", m_freeSlots < 1);
    ShowHint("Pakage", GbkWording("包裹(F9)\n剩余") + std::to_string(m_freeSlots) + GbkWording("空位"));
}

void GameMainBar::CenterEffect(std::string_view effectName, std::string_view buttonName) const
{
    RDWnd2DBaseCL* effect = FindChild(effectName);
    // A hidden effect is not moved; it takes its place at the first update after it is shown.
    const RDWnd2DBaseCL* button = effect && effect->GetVisibleM() ? FindChild(buttonName) : nullptr;
    if (!button)
        return;
    // Half the difference in size centers the effect, whether it is larger or smaller. A button at
    // x 100, 40 wide, with an effect 60 wide: 100 - 3 - (60 - 40) / 2 puts the effect at 87.
    const RDPoint origin = button->GetPosM() + kEffectShift;
    effect->SetPosM(origin.x - (effect->GetSizeM().width - button->GetSizeM().width) / 2,
                    origin.y - (effect->GetSizeM().height - button->GetSizeM().height) / 2);
}

void GameMainBar::UpDatedataM()
{
    CenterEffect("TeamMagic", "MakeTeam");
    CenterEffect("TradeMagic", "Trade");
    // While the bar is hidden the bag is not counted and the shine rests, but map position and
    // hero go on below. Counting comes before showing, so a new count appears in the same update.
    if (m_bVisible) {
        UpdatePackageLeftCount();
        ShowFreeSlots();
        const SRoleProp* self = GetSelfProperty();
        SetShine("UpProperty", self && (*self)[RoleAttr::FreePoints] > 0);
    }
    UpdateMapInfoAndPlayerPos();
    UpdataHeroProperty();
    GameWnd::UpDatedataM();
}

bool GameMainBar::DrawM(ICanvas* canvas)
{
    // The globes are filled before the base class draws, so that this frame already has the new
    // values.
    DrawBackground(*canvas);
    if (const SRoleProp* self = GetSelfProperty())
        FillGlobes(*self);
    return GameWnd::DrawM(canvas);
}

void GameMainBar::DrawBackground(ICanvas& canvas) const
{
    RDWnd2DBaseCL* tile = FindChild("BackImage");
    if (!tile)
        return;
    // The control merely lends its picture; left visible it would be drawn itself besides the row
    // of copies.
    tile->SetVisibleM(false);
    const int width = canvas.GetDeviceWidth() - kUntiledWidth;
    // One tile more than the width needs. A canvas 1136 wide leaves 716, which is 8 tiles and a
    // rest, so 10 are drawn; 1300 leaves 880, exactly 10 tiles, so 11 are drawn.
    const int count = width / kTileWidth + (width % kTileWidth != 0 ? 2 : 1);
    for (int i = 0; i < count; ++i)
        canvas.Draw(kFirstTile.x + i * kTileWidth, kFirstTile.y, tile->GetImageID(), kTagFirstTile + i, GetNode());
    canvas.Flush();
}

void GameMainBar::FillGlobes(const SRoleProp& prop)
{
    Gauges::SetVertical(Image("PlayerHP"), Gauges::Fraction(prop[RoleAttr::Hp], prop[RoleAttr::MaxHp]));
    // The remembered value starts empty, and an empty optional differs from any number, so the
    // first draw sets the globe even for 0.
    if (const int mp = prop[RoleAttr::Mp]; std::exchange(m_drawnMp, mp) != mp)
        Gauges::SetVertical(Image("PlayerMP"), Gauges::Fraction(mp, prop[RoleAttr::MaxMp]));
}

void GameMainBar::FlySenceItemToPlayer(uint32_t imageId, Engine::Vec2 from, float scale, int durationMs)
{
    const GameSence& scene = *GameSence::GetInstance();
    const CPlayer* player = scene.GetSelfRole();
    if (imageId == 0 || !player)
        return;
    const Engine::Vec2 feet = player->GetCurPos();
    // Less than a cell away in both directions is too near to be worth a flight. An item in the
    // same column but three rows off still flies.
    if (std::abs(feet.x - from.x) < static_cast<float>(DrawInfo::m_GridWidth) &&
        std::abs(feet.y - from.y) < static_cast<float>(DrawInfo::m_GridHeight))
        return;

    // The running number gives flights that overlap different window names.
    static uint32_t flights = 0;
    // The image is a child of this bar, so map pixels go first to the screen and then to the bar's
    // own coordinates. The target is the middle of the body: for a height of 80, 40 above the
    // feet. It is fixed here and does not follow a player who walks on.
    const RDPoint start = ChangeScreenToClientM(scene.MapPixelToScreen(from));
    const RDPoint end = ChangeScreenToClientM(scene.MapPixelToScreen(feet)) - RDPoint{0, player->GetBodyHeight() / 2};
    auto* image = new RDWnd2DImageCL(Format("ItemToPackage%d", flights++), this, imageId, start.x, start.y);
    image->AttachNode();
    image->SetEnableM(false);  // lets touches through
    image->SetDrawCenter(true);
    image->SetImageScale(scale, scale, 0);
    image->SetImageDrawType(RDWnd2DImageCL::kDrawTrace);
    image->AddTracePoint(static_cast<float>(end.x), static_cast<float>(end.y), durationMs, false, 0, 0);
    image->SetRemoveOnTraceEnd(true);
    // That only takes its node away; the window would stay for as long as the bar.
    image->AddTimer(kTimerFlightOver, durationMs, [image](int) {
        // The timer repeats. If it fires before the trace has ended, the node still has its
        // parent, and a later tick closes the window.
        if (!image->GetNode()->GetParent())
            image->CloseM();
    });
}
