/*
 * Keeps the live magics by id and the delayed ones apart, and takes them from creation to end.
 * AddMagic gives out the id and either starts the magic or lets it wait; Update starts those now
 * due, advances the live ones and drops those that end. Starting and ending can both set off
 * children, which come back through AddMagic. Deleting skips the end sound and the end children.
 */
#include "Classes/Magic/CMagicManagerCL.h"

#include "Classes/Magic/CMagicTemplateManagerCL.h"
#include "Foundation/Core/TickCount.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Templates may set each other off in a circle, and a server may send effects without end.
constexpr int kMaxGenerations = 16;
constexpr size_t kMaxMagics = 4096;

}  // namespace

int CMagicManagerCL::AddMagicToPoint(int templateId, RDPoint point, int ownerId, int delay)
{
    return AddMagic({.templateId = templateId, .topParentId = ownerId, .emitter = {point}, .target = {point}}, delay);
}

// The emitter is only the point taken from the role now; the target is the role itself. With a
// positive owner the result is that owner and not the magic's id; 0 still means that nothing was
// added.
int CMagicManagerCL::AddMagicToRole(int templateId, const RDSmartPtr<RoleCL>& role, int ownerId, int delay)
{
    if (!role)
        return 0;
    const MagicEnd end = MagicEnd::At(role);
    const int objectId =
        AddMagic({.templateId = templateId, .topParentId = ownerId, .emitter = {end.point}, .target = end}, delay);
    return objectId != 0 && ownerId > 0 ? ownerId : objectId;
}

int CMagicManagerCL::AddMagic(MagicInfo info, int delay)
{
    if (!CMagicTemplateManagerCL::GetInstance()->GetTemplateByID(info.templateId) ||
        m_magics.size() + m_delayed.size() >= kMaxMagics)
        return 0;
    // Ids run up to the largest int and then start at 1 again, so 0 stays free to mean failure.
    m_lastId = m_lastId % std::numeric_limits<int>::max() + 1;
    const int objectId = info.objectId = m_lastId;
    // Without an owner the magic heads its own chain; its children inherit this number.
    if (info.topParentId <= 0)
        info.topParentId = objectId;
    // Age counts from the due tick, not from the call that notices it: due at 500 and started at
    // 512, a magic is already 12 ms old.
    info.startTick = RDGetTickCount() + static_cast<uint32_t>(std::max(delay, 0));
    if (delay > 0)
        m_delayed.push_back(std::move(info));
    else
        Start(std::move(info));
    return objectId;
}

void CMagicManagerCL::Start(MagicInfo info)
{
    auto prop = CMagicTemplateManagerCL::GetInstance()->GetTemplateByID(info.templateId);
    if (!prop)
        return;
    const auto magic = MakeSmart<CMagicCL>(std::move(info), std::move(prop));
    m_magics[magic->GetInfo().objectId] = magic;
    magic->PlaySound(CMagicNewTemplateCL::kStartSound);
    SetOffChildren(*magic, CMagicNewTemplateCL::kAtStart);
}

// Undelayed children start within this call and set off their own in turn, so the generation limit
// also bounds the recursion.
void CMagicManagerCL::SetOffChildren(const CMagicCL& parent, CMagicNewTemplateCL::Moment moment)
{
    if (parent.GetInfo().generation >= kMaxGenerations)
        return;
    for (const auto& child : parent.GetMagicProp()->GetChildren()) {
        if (child.moment != moment)
            continue;
        MagicInfo info = parent.GetInfo();
        info.templateId = child.templateId;
        ++info.generation;
        if (child.reversed)
            std::swap(info.emitter, info.target);
        AddMagic(std::move(info), child.delay);
    }
}

void CMagicManagerCL::DeleteIf(const auto& matches)
{
    std::erase_if(m_magics, [&](const auto& entry) { return matches(entry.second->GetInfo()); });
    std::erase_if(m_delayed, matches);
}

// The first pass notes the ids it deletes, the second takes whatever has one of them as top
// parent: with 7 go its children and theirs, as all carry 7. Children of a magic with an owner
// carry the owner's number instead.
void CMagicManagerCL::DeleteChainsIf(const auto& matches)
{
    std::set<int> deleted;
    DeleteIf([&](const MagicInfo& info) { return matches(info) && deleted.insert(info.objectId).second; });
    if (!deleted.empty())
        DeleteIf([&](const MagicInfo& info) { return deleted.contains(info.topParentId); });
}

void CMagicManagerCL::DelMagic(int objectId)
{
    DeleteIf([objectId](const MagicInfo& info) { return info.objectId == objectId; });
}

void CMagicManagerCL::DelMagicFromPoint(int templateId, RDPoint point)
{
    DeleteChainsIf([&](const MagicInfo& info) {
        return info.templateId == templateId && !info.target.role && info.target.point == point;
    });
}

void CMagicManagerCL::DelMagicFromRole(int templateId, const RoleCL& role)
{
    DeleteChainsIf(
        [&](const MagicInfo& info) { return info.templateId == templateId && info.target.role.get() == &role; });
}

// Flights towards the role live on and let go of it. Delayed magics aimed at it all go, flying or
// not, so in those that stay only the emitter can still be the role.
void CMagicManagerCL::ClearRoleMagic(const RoleCL& role)
{
    std::erase_if(m_magics, [&](const auto& entry) { return entry.second->RidesOn(role); });
    std::erase_if(m_delayed, [&](const MagicInfo& info) { return info.target.role.get() == &role; });
    for (const auto& [id, magic] : m_magics)
        magic->LetGoOf(role);
    for (MagicInfo& info : m_delayed)
        info.emitter.LetGoOf(role);
}

void CMagicManagerCL::RemoveAllMagic()
{
    m_magics.clear();
    m_delayed.clear();
}

RDSmartPtr<CMagicCL> CMagicManagerCL::GetMagicByID(int objectId) const
{
    const auto found = m_magics.find(objectId);
    return found != m_magics.end() ? found->second : nullptr;
}

// Points into the delayed magics themselves, so it is not to be kept once they change.
const MagicInfo* CMagicManagerCL::GetDelayMagicByID(int objectId) const
{
    const auto found = std::ranges::find(m_delayed, objectId, &MagicInfo::objectId);
    return found != m_delayed.end() ? &*found : nullptr;
}

void CMagicManagerCL::Update()
{
    StartDueMagics();
    // Children only add to the map, which leaves the iterator good.
    for (auto entry = m_magics.begin(); entry != m_magics.end();) {
        CMagicCL& magic = *entry->second;
        if (magic.Update()) {
            ++entry;
            continue;
        }
        // The sound and the children still need the magic, so it is erased last.
        magic.PlaySound(CMagicNewTemplateCL::kEndSound);
        SetOffChildren(magic, CMagicNewTemplateCL::kAtEnd);
        entry = m_magics.erase(entry);
    }
}

void CMagicManagerCL::StartDueMagics()
{
    for (auto info = m_delayed.begin(); info != m_delayed.end();) {
        // The signed difference stays right when the tick counter wraps: start 0xFFFFFFF0 and now
        // 5 differ by 21, so the magic is due.
        if (static_cast<int32_t>(RDGetTickCount() - info->startTick) < 0) {
            ++info;
            continue;
        }
        Start(std::move(*info));
        info = m_delayed.erase(info);
    }
}

void CMagicManagerCL::Render(const GameSence& scene)
{
    for (const auto& [id, magic] : m_magics)
        magic->Show(scene);
}
