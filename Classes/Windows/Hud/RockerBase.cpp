/*
 * Turns a finger on the on-screen stick into touches on the game world, placed by direction and
 * pace around the middle of the screen. A press sets the centre and knob, a move translates the
 * knob's offset into a world touch, and a release ends that touch and restores the resting look. A
 * fixed rocker keeps its centre at the default position and starts the world touch at once; a
 * floating one is centred where the finger lands and starts it at the first move after a delay.
 * Points are kept with y upwards, so they are flipped on the way in and when parts are placed.
 */
#include "Classes/Windows/Hud/RockerBase.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "GameData/Settings/GameBasicSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

#include <cmath>

namespace {

/// A user value of the window, and what stands in for 0.
struct ScriptValue {
    int index;
    int fallback;
};

constexpr ScriptValue kDefaultX{0, 140};
constexpr ScriptValue kDefaultY{1, 160};
constexpr ScriptValue kIdleBase{2, 1853780001};
constexpr ScriptValue kRunningBase{3, 1853780002};
constexpr ScriptValue kWalkingLabel{4, 1853780003};
constexpr ScriptValue kRunningLabel{5, 1853780004};
constexpr int kIdleStyleValue = 6;
constexpr int kShrinksWhileIdle = 1;

constexpr int kUsualMoveDelay = 200;
constexpr int kUsualIdleAlpha = 80;
constexpr int kDeadZone = 9;
// Compared with a squared distance, so no root is needed: a shift of (10, 4) gives 116 and is too
// small, (11, 0) gives 121 and counts.
constexpr int kFirstMoveSquared = 120;
constexpr int kNearPlayer = 60;
constexpr int kKnobLift = 2;

constexpr int kFirstHasDisc = 1;
constexpr int kDiscRadius = 225;
constexpr int kRingRadius = 375;

// Its own inverse: at a height of 720, y 100 becomes 620 and 620 becomes 100 again. The same
// function therefore serves both directions.
int FlipY(int y)
{
    return static_cast<int>(SystemUtil::win_height) - y;
}

double Length(RDPoint offset)
{
    return std::hypot(offset.x, offset.y);
}

// Null outside the game, which callers use as the test for whether the world may be touched.
RDSmartPtr<CPlayerSelfCL> PlayerInGame()
{
    return GameStatus::GetInstance()->m_inGame ? GameSence::GetInstance()->GetPlayerSelf() : nullptr;
}

void Dress(RDWnd2DImageCL* image, RDColor color, float scale)
{
    if (!image)
        return;
    image->SetImageColor(color);
    image->SetImageScale(scale, scale, 0);
}

void ChangeImage(RDWnd2DBaseCL* part, uint32_t imageId)
{
    if (part && part->GetImageID() != imageId)
        part->SetImageID(imageId);
}

}  // namespace

RockerBase::RockerBase(const std::string& name, RDWndBaseCL* parent, const std::string& script) : GameWnd(name, parent)
{
    BuildFromScript(*this, script);
    ReadOptions();
    m_defaultPos = {GetUserDataOr(kDefaultX.index, kDefaultX.fallback),
                    GetUserDataOr(kDefaultY.index, kDefaultY.fallback)};
    for (const char* part : {"Control", "ControlBg", "TextImage", "Default"}) {
        if (auto* image = Child<RDWnd2DImageCL>(part)) {
            image->SetCanRevMsg(false);
            image->SetDrawCenter(true);
        }
    }
}

void RockerBase::ReadOptions()
{
    const GameBasicSetting* options = GameSettingParse::GetInstance()->GetGameBasicSetting();
    // The player's own setting counts only if the options exist and the script enables
    // ShowRockerFixed; otherwise the script's RockerIsfixed decides, which is true when not given.
    m_fixed = options && LuaAux::GetLuaGlobal("ShowRockerFixed", false) ? options->IsOn(GameBasicSetting::kFixedRocker)
                                                                        : LuaAux::GetLuaGlobal("RockerIsfixed", true);
    // Here the player's choice counts once it has been made; until then the script's default
    // holds.
    m_twoRockers = options && options->m_SettedTwoRocker ? options->IsOn(GameBasicSetting::kTwoRockers)
                                                         : LuaAux::GetLuaGlobal("ShowTwoRocker", false);
    m_moveDelay = LuaAux::GetLuaGlobal("RockerMoveTime", kUsualMoveDelay);
    m_walkOnly = LuaAux::GetLuaGlobal("OnlyWalk", false);
    m_ringChoice = LuaAux::GetLuaGlobal("TwoRockerPos", kFirstHasDisc);
}

int RockerBase::GetUserDataOr(int index, int fallback) const
{
    const int value = GetUserData(index);
    return value != 0 ? value : fallback;
}

void RockerBase::ShowTwoRocker(bool two)
{
    m_twoRockers = two;
    const GameBasicSetting* options = GameSettingParse::GetInstance()->GetGameBasicSetting();
    SetRockerTypeFixed(!options || options->IsOn(GameBasicSetting::kFixedRocker));
}

RDPoint RockerBase::FromClient(RDPoint client) const
{
    const RDPoint screen = GetPosInScreenM(client);
    return {screen.x, FlipY(screen.y)};
}

// Shares a corner between two rockers: one takes the disc up to 225 from the origin, the other the
// ring beyond it up to 375. With the ring choice at 1 the first has the disc, otherwise the
// second. A distance of 225 belongs to the disc alone, 300 to the ring, and 400 to neither.
bool RockerBase::IsInCornerShare(RDPoint point, bool isFirst) const
{
    const double distance = Length(point);
    const bool hasDisc = isFirst == (m_ringChoice == kFirstHasDisc);
    return hasDisc ? distance <= kDiscRadius : distance > kDiscRadius && distance <= kRingRadius;
}

// The pictures

void RockerBase::Active(RDPoint point)
{
    m_active = true;
    SetVisibleAndPos(point, true);
}

void RockerBase::InActive()
{
    m_active = false;
    // The centre goes back as well, since a floating rocker had moved it to the finger.
    m_center = m_knob = m_defaultPos;
    ShowPace(Pace::Stand);
    SetVisibleAndPos(m_defaultPos, false);
}

void RockerBase::SetVisibleAndPos(RDPoint point, bool active)
{
    // An idle floating rocker is seen only if its idle alpha is not negative. A negative alpha on
    // a fixed one falls back to 80.
    const bool visible = active || m_fixed || m_idleAlpha >= 0;
    const bool shrinks = GetUserData(kIdleStyleValue) == kShrinksWhileIdle;
    const RDColor white = kOpaqueWhite;
    const RDColor idle = white.WithAlpha(static_cast<uint8_t>(m_idleAlpha >= 0 ? m_idleAlpha : kUsualIdleAlpha));
    const float scale = active || !shrinks ? GetLook().activeScale : GetLook().idleScale;

    auto* knob = FindChild<RDWnd2DImageCL>("Control");
    Dress(knob, active ? white : idle, scale);
    CenterOn(knob, point + RDPoint{0, kKnobLift});
    for (const char* name : {"ControlBg", "TextImage"}) {
        auto* part = FindChild<RDWnd2DImageCL>(name);
        Dress(part, active || !shrinks ? white : idle, scale);
        // With a fixed rocker the background stays at the centre while the knob goes to the
        // finger; with a floating one they move together.
        CenterOn(part, m_fixed ? m_center : point);
    }
    CenterOn(FindChild("Default"), m_center);
    for (const char* name : {"Control", "ControlBg", "Default"})
        SetChildVisible(name, visible);
}

void RockerBase::CenterOn(RDWnd2DBaseCL* part, RDPoint point) const
{
    if (!part)
        return;
    const auto [width, height] = part->GetSizeM();
    // Turns a centre with y upwards into the top left corner with y downwards: flip first, then
    // take off half the size.
    const RDPoint place = ChangeScreenToClientM(point.x - width / 2, FlipY(point.y) - height / 2);
    part->SetPosM(place.x, place.y);
}

void RockerBase::ShowPace(Pace pace)
{
    // When only walking is allowed, running keeps the idle background, and the label is hidden
    // below.
    const ScriptValue base = pace == Pace::Run && !m_walkOnly ? kRunningBase : kIdleBase;
    const ScriptValue label = pace == Pace::Run ? kRunningLabel : kWalkingLabel;
    ChangeImage(FindChild("ControlBg"), GetUserDataOr(base.index, base.fallback));
    ChangeImage(FindChild("TextImage"), GetUserDataOr(label.index, label.fallback));
    SetChildVisible("TextImage", pace != Pace::Stand && !m_walkOnly);
}

void RockerBase::UpDatedataM()
{
    // Moves only store m_knob; the picture catches up here, once per update, however many moves
    // came in between.
    if (m_active)
        CenterOn(FindChild("Control"), m_knob + RDPoint{0, kKnobLift});
    GameWnd::UpDatedataM();
}

// The touch

int RockerBase::LButtonDownM(int, RDPoint client, int touchIndex)
{
    // One finger at a time: while it is held, further presses are passed on.
    if (m_active)
        return kMsgPassed;
    const RDPoint point = FromClient(client);
    m_center = m_fixed ? m_defaultPos : point;
    m_knob = m_downPoint = point;
    m_downTick = RDGetTickCount();
    // A fixed rocker may be pressed away from its centre, which would already mean a direction. It
    // therefore stands still until the finger has really moved.
    m_awaitsFirstMove = m_fixed;
    m_startPending = !m_fixed && PlayerInGame();
    Active(point);
    if (m_fixed)
        StartWorldTouch(point, touchIndex, false);
    return kMsgConsumed;
}

int RockerBase::MouseMoveM(int, RDPoint client, int touchIndex)
{
    if (!m_active)
        return kMsgPassed;
    // Moves during the first m_moveDelay milliseconds are consumed but have no effect, so a short
    // tap on a floating rocker does not set the player walking.
    if (!m_fixed && static_cast<int>(RDGetTickCount() - m_downTick) < m_moveDelay)
        return kMsgConsumed;
    // Clears the flag while testing it, so the world touch starts once per press. It must come
    // before doTouchMove, which continues that touch.
    if (std::exchange(m_startPending, false))
        StartWorldTouch(m_knob, touchIndex, true);

    const RDPoint point = FromClient(client);
    if (const auto player = PlayerInGame()) {
        const RDPoint moved = point - m_downPoint;
        // Once passed, the threshold stays passed until the next press, so the finger may come
        // back near its starting point and still steer.
        if (moved.x * moved.x + moved.y * moved.y >= kFirstMoveSquared)
            m_awaitsFirstMove = false;
        GameMain::GetInstance()->doTouchMove(getScreenPos(m_center, point, !m_awaitsFirstMove), touchIndex, true);
        player->SetAttacObj(nullptr);
    }
    // Only the drawn knob is held within the radius; the world touch above was worked out from the
    // finger's real position.
    m_knob = m_fixed ? HoldWithinRadius(point) : point;
    return kMsgConsumed;
}

int RockerBase::LButtonUpM(int, RDPoint, int touchIndex)
{
    if (!m_active)
        return kMsgPassed;
    InActive();
    if (PlayerInGame()) {
        GameMain::GetInstance()->doTouchEnded({}, touchIndex, true);
        GameMain::GetInstance()->SetRightButton(false);
    }
    return kMsgConsumed;
}

void RockerBase::StartWorldTouch(RDPoint point, int touchIndex, bool allow)
{
    const auto player = PlayerInGame();
    if (!player)
        return;
    // The feet come with y downwards, so they are flipped before being compared with the point.
    // The right button is set only for a press more than 60 away from them.
    const RDPoint feet = GameSence::GetInstance()->MapPixelToScreen(player->GetCurPos());
    GameMain::GetInstance()->SetRightButton(Length(point - RDPoint{feet.x, FlipY(feet.y)}) > kNearPlayer);
    GameMain::GetInstance()->doTouchStart(getScreenPos(m_center, point, allow), touchIndex, true);
}

/// Where the world is touched, y downwards. Also shows the pace.
Engine::Vec2 RockerBase::getScreenPos(RDPoint center, RDPoint point, bool allow)
{
    const int distance = GameUtilty::GetGridDis(point.x, point.y, center.x, center.y);
    // The dead zone includes its edge: a distance of 9 still stands, 10 moves. A false allow
    // forces standing at any distance.
    const Pace pace = !allow || distance <= kDeadZone ? Pace::Stand : Runs(distance) ? Pace::Run : Pace::Walk;
    ShowPace(pace);

    const GameSence* world = GameSence::GetInstance();
    // Starts from the negated offset of the player within the grid, so that the touch is placed
    // relative to the player's cell and not to the exact position.
    Engine::Vec2 cells{-world->GetPlayerGridOffsetX(), -world->GetPlayerGridOffsetY()};
    if (pace != Pace::Stand) {
        const TerrainPoint step = GameUtilty::kDirSteps[GameUtilty::GetAttackDir(center.x, center.y, point.x, point.y)];
        // The numeric value of the pace is the number of cells between the player and the touch,
        // so a faster pace touches farther out in the same direction.
        cells = cells + Engine::Vec2{step.x, step.y} * static_cast<float>(pace);
    }
    // From cells to pixels around the middle of the screen. With no offset, a step of (1, 0), a
    // pace worth 2, a grid width of 64 and a screen 1280 wide, x is 640 + 2 * 64 = 768. The y part
    // is subtracted because the screen counts downwards.
    return {SystemUtil::win_width / 2 + cells.x * DrawInfo::m_GridWidth,
            SystemUtil::win_height / 2 - cells.y * DrawInfo::m_GridHeight};
}

RDPoint RockerBase::HoldWithinRadius(RDPoint point) const
{
    const RDPoint offset = point - m_center;
    const int radius = std::max(GetLook().knobRadius, 0);
    // Also covers a point exactly on the centre, so the division below never has a length of 0,
    // even with a radius of 0.
    if (Length(offset) <= radius)
        return point;
    // Shortens the offset and keeps its direction: with radius 50, an offset of (60, 80) has
    // length 100, so the share is 0.5 and the knob stops at (30, 40) from the centre.
    const double share = radius / Length(offset);
    return m_center + RDPoint{static_cast<int>(offset.x * share), static_cast<int>(offset.y * share)};
}
