// What the scene shows, and where on the screen.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/ObjectKind.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/LuaCom/LuaHelp.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Classes/World/SenceView.h"
#include "Classes/World/TerrainCL.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"

#include <cmath>

void GameSence::AttachTo(Engine::Node& parent, int z)
{
    m_view = std::make_unique<SenceView>(parent, z);
    // The view may be attached before or after a map is loaded: without terrain it gets null here.
    // The scale is applied again because the new view has not received it yet.
    m_view->SetMap(m_terrain ? &m_terrain->GetMapData() : nullptr, m_mapKey);
    SetSceneScale();
}

Engine::Vec2 GameSence::GetCameraPos() const
{
    // m_selfAppeared also guards the pointer: here and in Render, m_self is used without a null
    // test once the flag is set.
    return m_selfAppeared ? m_self->GetCurPos() : Engine::Vec2();
}

void GameSence::Render(float x, float y)
{
    if (!m_view)
        return;
    // Until the local player is placed, the camera has nowhere to look.
    m_view->SetVisible(m_selfAppeared);
    if (!m_selfAppeared)
        return;
    // The camera moves before anything is tested with IsInView, so that what is shown fits this
    // frame's position and not the last one's.
    m_view->LookAt({x, y});
    CSoundManagerCL::GetInstance()->SetListenerPosition(x, y);

    // The crowd shows the same few pictures over and over.
    const ImageSprite::SharedLookups lookups;
    const RenderLayers& layers = m_view->GetLayers();
    const auto present = [&](TerrainRenderItemCL& object, bool shown) { shown ? object.Show(layers) : object.Hide(); };
    // The names of things on the ground keep apart from each other and from the heads of the roles.
    for (const auto& item : m_items.All()) {
        present(*item, m_view->IsInView(item->GetCurPos()));
        // Asked after the item has been shown or hidden; one out of view hands in null instead of
        // its box.
        m_heads.Add(item->IsShown() ? item->GetNameBox() : nullptr);
    }
    DrawInfo::GetInstance()->SetPlayerTextureSkip(1);
    // Walks m_own only, so the actors of the hero's view are not shown here. The others are hidden
    // explicitly, as they may still be showing from an earlier frame.
    ForEachRole(m_own, [&](RoleCL& role) {
        if (m_view->IsInView(role.GetCurPos()) && !IsHidden(role))
            ShowRole(role, layers);
        else
            role.Hide();
    });
    // ForEachRole leaves out the local player, who is shown here without the view and hiding
    // tests, so no hide switch affects the own figure.
    ShowRole(*m_self, layers);
    // The player never loses sight of the own figure behind a tree or a house.
    const Engine::Vec2 foot = m_self->GetCurPos();
    // The body's rectangle is relative to the feet and is moved to map pixels. The shift drops the
    // fraction while the foot line is rounded: at y 100.6 the rectangle moves by 100 and the line
    // is 101.
    m_view->SeeThrough(m_self->GetAvatar()->GetBodyRect().Moved(static_cast<int>(foot.x), static_cast<int>(foot.y)),
                       static_cast<int>(std::round(foot.y)));
    KeepHeadsApart();
}

void GameSence::ShowRole(RoleCL& role, const RenderLayers& layers)
{
    // Gathered while the role is at hand, so that a crowd is walked once; the spreading then deals with the overheads.
    role.Show(layers);
    RoleOverhead& overhead = role.GetShownOverhead();
    m_heads.Add(overhead.GetHeadBox());
    m_hurtNumbers.Add(overhead.GetNumbersBox());
    // A bare pointer, valid only as long as the role lives. KeepHeadsApart uses and clears the
    // list within the same Render, so no role may be destroyed between the two.
    m_shownOverheads.push_back(&overhead);
}

void GameSence::KeepHeadsApart()
{
    // Higher than this a head no longer reads as the role's; in a denser crowd the highest ones overlap.
    constexpr float kMostHeadRise = 120;
    // Both spreads come before Place and LiftName, which need the boxes where they finally lie.
    // Heads move up, by a limited amount; damage numbers move to the right.
    m_heads.Spread(Clearing::Up, kMostHeadRise);
    m_hurtNumbers.Spread(Clearing::Right);
    for (RoleOverhead* overhead : m_shownOverheads)
        overhead->Place();
    m_shownOverheads.clear();
    for (const auto& item : m_items.All())
        item->LiftName();
}

void GameSence::Hide()
{
    if (m_view)
        m_view->SetVisible(false);
}

bool GameSence::IsHidden(const RoleCL& role) const
{
    // The casts below rely on GetType matching the object's real class. A role of any other type
    // is not hidden.
    switch (role.GetType()) {
    case kRolePlayer:
        return IsHiddenPlayer(static_cast<const CPlayer&>(role));
    case kRoleMonster:
        return IsHiddenMonster(static_cast<const CMonster&>(role));
    case kRoleNpc:
        return m_hideFlags & kHideNpcs;
    }
    return false;
}

bool GameSence::IsHiddenMonster(const CMonster& monster) const
{
    // A monster with a master counts as a servant and ignores kHideMonsters. Flags of 2 hide the
    // masterless ones only, 16 the servants only, and 18 both.
    if (monster.GetMasterName().empty())
        return m_hideFlags & kHideMonsters;
    if (!(m_hideFlags & kHideServants))
        return false;
    const auto player = GetPlayerSelf();
    // The local player's own servants stay visible while IsServantShowForced holds; other players'
    // servants do not profit from it.
    return !(player && player->IsServantShowForced() && IsOwnServant(monster));
}

bool GameSence::IsHiddenPlayer(const CPlayer& player) const
{
    // The local player's hero is exempt from every switch below, so this test has to come first.
    if (m_hero == &player)
        return false;
    // The GUID decides which flag applies: kHideHeroes for heroes, kHidePlayers for the rest.
    // m_hideOtherPlayers covers both.
    if (m_hideOtherPlayers || (m_hideFlags & (IsHeroGUID(player.GetID()) ? kHideHeroes : kHidePlayers)))
        return true;
    if (!m_hideGuildPlayers || !m_self)
        return false;
    const std::string_view family = m_self->GetRoleProperty().familyName;
    // An empty family name matches nobody; otherwise a local player without a family would hide
    // all others without one.
    return !family.empty() && family == player.GetRoleProperty().familyName;
}

void GameSence::ClearNodeTree()
{
    if (m_view)
        m_view->Clear();
}

void GameSence::SetSceneScale()
{
    if (m_view)
        m_view->SetScale(GameStatus::GetInstance()->GetSceneScale());
}

void GameSence::SwitchDebugMode()
{
    if (m_view)
        m_view->SwitchBlockedMarks();
}

const RenderLayers* GameSence::GetRenderLayers() const
{
    // The layers belong to the view, which AttachTo replaces, so the pointer must not be kept
    // across that call.
    return m_view ? &m_view->GetLayers() : nullptr;
}

Engine::Node* GameSence::GetEffectLayer() const
{
    return m_view ? m_view->GetEffectLayer() : nullptr;
}

Engine::Vec2 GameSence::LeftTop2LeftBotPixes(Engine::Vec2 pixel) const
{
    // Turns y over within the map's height: with 100 rows of 32 pixels, y 50 becomes 3150. Without
    // terrain the height is 0 and y merely changes its sign.
    const int height = m_terrain ? m_terrain->GetHeight() * DrawInfo::m_GridHeight : 0;
    return {pixel.x, static_cast<float>(height) - pixel.y};
}

RDPoint GameSence::ScreenToMapPixel(RDPoint point) const
{
    // Without a view the point comes back unchanged, whereas MapPixelToScreen gives a default
    // point, so the two are inverse only after AttachTo.
    return m_view ? m_view->ScreenToMap(point) : point;
}

TerrainPoint GameSence::ScreenToGrid(RDPoint point) const
{
    return GameUtilty::GetCellAt(ScreenToMapPixel(point));
}

RDPoint GameSence::MapPixelToScreen(Engine::Vec2 pixel) const
{
    return m_view ? m_view->MapToScreen(pixel) : RDPoint();
}

bool GameSence::IsInView(Engine::Vec2 pixel) const
{
    return m_view && m_view->IsInView(pixel);
}

void GameSence::SetHideHats(bool hide)
{
    // One static switch shared by all avatars, so no role has to be told.
    AvatarCL::sm_hideHats = hide;
}

bool GameSence::GetHideHats() const
{
    return AvatarCL::sm_hideHats;
}

void GameSence::SetShowMonsterHpText(bool show)
{
    m_showMonsterHpText = show;
    // Only the actors of the own view are told, since those of the hero's view are never shown.
    for (const auto& monster : m_own.monsters.All())
        monster->SetShowHpText(show);
}

void GameSence::ApplyBasicSetting()
{
    // Without settings both switches keep their present state.
    if (const GameBasicSetting* setting = GameSettingParse::GetInstance()->GetGameBasicSetting()) {
        SetHideHats(setting->IsOn(GameBasicSetting::kAvatarDrawOption));
        SetShowMonsterHpText(setting->IsOn(GameBasicSetting::kMonsterHpText));
    }
}

void GameSence::SetHeroNameColor(RDColor color)
{
    m_heroNameColor = color;
    // The colour goes to the local player, not to m_hero. It is remembered even while there is no
    // player.
    if (m_self)
        m_self->SetPlayerNameColor(color);
}

RDColor GameSence::GetCastleWarPlayerNameColor(const CPlayer& player, const std::string& family) const
{
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    // The war is looked up by the current map, so the same player may have a side's colour on one
    // map and the own colour on another.
    if (!families.IsCastleWarRunning(m_mapKey))
        return player.GetSourceNameColor();
    if (families.IsMyCastleWarAlly(family))
        return LuaHelp::GetColorByName(Gbk("攻城战我方"));
    if (families.IsCastleWarEnemy(m_mapKey, Tools::GetPlayerSelfFamilyName(), family))
        return LuaHelp::GetColorByName(Gbk("攻城战敌方"));
    // Whoever is neither ally nor enemy gets the third side's colour; the ally test comes first
    // and wins if both would hold.
    return LuaHelp::GetColorByName(Gbk("攻城战第三方"));
}

RDColor GameSence::GetFamilyWarPlayerNameColor(const CPlayer& player, const std::string& family) const
{
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    if (!families.IsFamilyWarRunning())
        return player.GetSourceNameColor();
    // The own family is compared by name in addition to the ally test. Unlike the castle war, this
    // one does not depend on the map.
    if (family == Tools::GetPlayerSelfFamilyName() || families.IsFamilyWarAlly(family))
        return LuaHelp::GetColorByName(Gbk("行会战我方"));
    if (families.IsFamilyWarEnemy(family))
        return LuaHelp::GetColorByName(Gbk("行会战敌方"));
    return LuaHelp::GetColorByName(Gbk("行会战第三方"));
}

void GameSence::SetDownLoadMessageInfo(int x, int y, const std::string& colorText)
{
    m_downloadMessage = {{x, y}, GameUtilty::GetColor(colorText)};
}
