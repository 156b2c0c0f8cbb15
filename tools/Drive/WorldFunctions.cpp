// Looking at the world, and the local player's orders that a window would give.
#include "tools/Drive/Driver.h"

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Actors/SenceItem.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Windows/Common/GameWndLibAPI.h"
#include "Classes/World/AutoFindPathObject.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/TerrainCL.h"
#include "Network/Protocol/Messages/WorldMessages.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/NineSliceSprite.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Window.h"

#include <algorithm>

namespace {

// Throws a StepFailure instead of returning null, so the callers below use the result without a
// check of their own.
RDSmartPtr<CPlayerSelfCL> Player()
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (!player)
        throw StepFailure("there is no local player");
    return player;
}

// Starts the table that Role and Cell go on to fill: x and y are where the map pixel shows on the
// screen at the moment of the call.
CLuaValue ScreenPoint(Engine::Vec2 mapPixel)
{
    const RDPoint point = GameSence::GetInstance()->MapPixelToScreen(mapPixel);
    CLuaValue result = CLuaValue::EmptyTable();
    result["x"] = point.x;
    result["y"] = point.y;
    return result;
}

// Without an argument it looks at the local player; with one, at the role of that GUID. A role
// that the scene does not hold gives an empty value, not a failed step, so a scenario can ask
// whether someone is there.
CLuaValue Role(Driver&, const CLuaValue& arguments)
{
    const GameSence* scene = GameSence::GetInstance();
    const auto role = scene->GetRoleByID(arguments.Length() > 0 ? arguments[1].GetId() : scene->GetPlayerSelfID());
    if (!role)
        return {};
    // Half the body height comes off y, so the point lies on the body and not at the role's own
    // position: for a height of 80, y is 40 map pixels less.
    CLuaValue result = ScreenPoint(role->GetCurPos() - Engine::Vec2(0, role->GetBodyHeight() / 2));
    result["guid"] = role->GetID();
    result["map"] = scene->GetMapKeyName();
    result["column"] = role->GetCurPosition().x;
    result["row"] = role->GetCurPosition().y;
    result["hp"] = role->GetRoleProperty()[RoleAttr::Hp];
    result["mp"] = role->GetRoleProperty()[RoleAttr::Mp];
    result["alive"] = role->IsAlive();
    result["busy"] = role->IsBusy();
    return result;
}

CLuaValue Cell(Driver&, const CLuaValue& arguments)
{
    const TerrainPoint cell{arguments[1].GetInt(), arguments[2].GetInt()};
    const TerrainCL* terrain = GameSence::GetInstance()->GetTerrain();
    CLuaValue result = ScreenPoint(RoleTrackCL::CellCenter(cell));
    // With no terrain the cell counts as blocked, and that test has to come first, as the second
    // one goes through the pointer.
    result["blocked"] = !terrain || terrain->IsTerrainForbid(cell.x, cell.y);
    return result;
}

CLuaValue Counts(Driver&, const CLuaValue&)
{
    const GameSence* scene = GameSence::GetInstance();
    CLuaValue result = CLuaValue::EmptyTable();
    result["players"] = static_cast<int>(scene->GetNearbyPlayers().size());
    result["monsters"] = static_cast<int>(scene->GetAllMonsters().size());
    result["items"] = static_cast<int>(scene->GetSenceItems().size());
    result["effects"] = static_cast<int>(CMagicManagerCL::GetInstance()->GetActiveMagics().size());
    return result;
}

// Begins empty, which is written as right < left. The first point replaces the box instead of
// stretching it, or the zeros it starts with would count as a corner: (5, 7) gives 5, 7, 5, 7, and
// (2, 9) after it gives 2, 7, 5, 9.
struct ScreenBox {
    float left = 0, top = 0, right = -1, bottom = 0;

    bool IsEmpty() const { return right < left; }
    void Add(Engine::Vec2 point)
    {
        *this = IsEmpty() ? ScreenBox{point.x, point.y, point.x, point.y}
                          : ScreenBox{std::min(left, point.x), std::min(top, point.y), std::max(right, point.x),
                                      std::max(bottom, point.y)};
    }
};

/// The screen box, y down, of what is drawn under `node`: labels and pictures that are visible.
void AddDrawnBounds(const Engine::Node& node, ScreenBox& bounds)
{
    // A hidden node hides what is under it, so its children are not visited either.
    if (!node.IsVisible())
        return;
    const Engine::Size size = node.GetContentSize();
    // A node of another kind adds no box of its own, since its content size may be larger than
    // what shows, but its children are still walked.
    const bool draws = dynamic_cast<const Engine::Label*>(&node) || dynamic_cast<const Engine::Sprite*>(&node) ||
                       dynamic_cast<const Engine::NineSliceSprite*>(&node);
    if (draws && size.width > 0 && size.height > 0) {
        const float screenHeight = Engine::Window::Get().GetDesignSize().height;
        for (const Engine::Vec2 corner : {Engine::Vec2(0, 0), Engine::Vec2(size.width, size.height)}) {
            // World y runs up and the box's y runs down: at a design height of 640, a world y of
            // 600 becomes 40. The flip swaps top and bottom, which Add puts right with its min and
            // max.
            const Engine::Vec2 point = node.ToWorld(corner);
            bounds.Add({point.x, screenHeight - point.y});
        }
    }
    for (const auto& child : node.GetChildren())
        AddDrawnBounds(*child, bounds);
}

/// What shows over the heads of the roles in view: bar, names and mark, each role's as one box.
CLuaValue HeadBlocks(Driver&, const CLuaValue&)
{
    const GameSence* scene = GameSence::GetInstance();
    CLuaValue result = CLuaValue::EmptyTable();
    int count = 0;
    const auto add = [&](const RoleCL& role) {
        ScreenBox bounds;
        if (const Engine::Node* head = role.GetHeadNode())
            AddDrawnBounds(*head, bounds);
        // A role with nothing drawn over it is left out before the count goes up, so the result's
        // indexes run from 1 without a gap, as a Lua list needs.
        if (bounds.IsEmpty())
            return;
        CLuaValue block = CLuaValue::EmptyTable();
        block["guid"] = role.GetID();
        block["left"] = bounds.left;
        block["top"] = bounds.top;
        block["right"] = bounds.right;
        block["bottom"] = bounds.bottom;
        result[++count] = block;
    };
    for (const auto& player : scene->GetNearbyPlayers())
        add(*player);
    for (const auto& monster : scene->GetAllMonsters())
        add(*monster);
    for (const auto& npc : scene->GetNpcList())
        add(*npc);
    // Throws when there is no local player, and then the boxes gathered so far are lost with the
    // step.
    add(*Player());
    return result;
}

// Arguments are the map, the column and the row. On the current map the walk goes straight to that
// cell. For another map the cell is handed to the journey as its final target, and the walk
// ordered here goes to the point at the back of the route that Find laid.
CLuaValue Travel(Driver&, const CLuaValue& arguments)
{
    const std::string map = arguments[1].GetString();
    const std::string& here = GameSence::GetInstance()->GetMapKeyName();
    TerrainPoint goal{arguments[2].GetInt(), arguments[3].GetInt()};
    if (map != here) {
        AutoFindPathObject* journey = AutoFindPathObject::GetInstance();
        if (!journey->Find(here, map))
            throw StepFailure("no route leads to " + map);
        journey->SetTargetPlace(map, 0, goal.x, goal.y);
        goal = {journey->GetRoute().back().x, journey->GetRoute().back().y};
    }
    // Turned off before the walk is ordered, so that the move does not begin with auto attack on.
    Player()->SetAutoAttac(false);
    return Player()->SetAutoMove(0, goal.x, goal.y, 1);
}

CLuaValue AutoAttack(Driver&, const CLuaValue& arguments)
{
    // Without an argument the fallback is true, so a bare call switches it on.
    Player()->SetAutoAttac(arguments[1].Or(true));
    return {};
}

CLuaValue Cast(Driver&, const CLuaValue& arguments)
{
    return Player()->UseSkill(arguments[1].GetInt());
}

CLuaValue Revive(Driver&, const CLuaValue&)
{
    constexpr uint8_t kReviveInTown = 2;
    auto request = MakeMessage<Proto::PlayerReliveReq>();
    request.reliveType = kReviveInTown;
    // Sends the request and returns at once; a scenario has to watch the role's `alive` to learn
    // that it worked.
    Player()->SendPkg(request);
    return {};
}

CLuaValue SetOption(Driver&, const CLuaValue& arguments)
{
    GameWndLibAPI::BasicCheckChange(arguments[1].GetInt(), arguments[2].Or(true));
    return {};
}

const DriverFunctions kFunctions = {
    {"set_option", SetOption},   {"role", Role}, {"cell", Cell},     {"world_counts", Counts},
    {"travel", Travel},          {"cast", Cast}, {"revive", Revive}, {"auto_attack", AutoAttack},
    {"head_blocks", HeadBlocks},
};

}  // namespace
