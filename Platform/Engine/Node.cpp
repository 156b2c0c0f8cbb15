/*
 * Keeps the tree of nodes, its draw order, and the notices and timers tied to it. Adding and
 * removing children update the parent link, the tag index and the running state together, while a
 * change of order only marks the parent's list for the next sort. Visit walks down the tree and
 * combines each node's transform and opacity with what its parent hands it. Actions live in the
 * scheduler, so cleanup cancels them there.
 */
#include "Platform/Engine/Node.h"

#include "Platform/Engine/Action.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace Engine {
namespace {

/// Up to here, looking at every child is quicker than hashing.
constexpr size_t kChildrenWithoutIndex = 8;
/// Children that need more moves than this each are not nearly sorted.
constexpr size_t kInsertionSortMoves = 8;

uint64_t NextInsertionOrder()
{
    static uint64_t order = 0;
    return ++order;
}

bool DrawnBefore(const RefPtr<Node>& a, const RefPtr<Node>& b)
{
    if (a->GetZOrder() != b->GetZOrder())
        return a->GetZOrder() < b->GetZOrder();
    return a->GetInsertionOrder() < b->GetInsertionOrder();
}

// Accepts null for `found`, so a search can start with nothing.
Node* Earlier(Node* found, Node* candidate)
{
    return found && found->GetInsertionOrder() <= candidate->GetInsertionOrder() ? found : candidate;
}

// Rounds down: 128 faded by 128 gives 64, and 255 leaves the other value as it was.
uint8_t Fade(uint8_t opacity, uint8_t by)
{
    return opacity * by / 255;
}

}  // namespace

// Siblings may share a tag, hence the multimap. The pointers own nothing; m_children keeps the
// nodes alive.
struct Node::TagIndex : std::unordered_multimap<int, Node*> {};

Node::Node()
{
    ++GetCounters().nodesAlive;
    ++GetCounters().nodesCreated;
}

Node::~Node()
{
    Scheduler::Get().CancelAll(this);
    StopAllActions();
    // A child that someone else still holds outlives this node and must not point back to it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    --GetCounters().nodesAlive;
}

void Node::AddChild(RefPtr<Node> child)
{
    if (child)
        AddChild(child, child->m_zOrder);
}

void Node::AddChild(RefPtr<Node> child, int z)
{
    if (child)
        AddChild(child, z, child->m_tag);
}

void Node::AddChild(RefPtr<Node> child, int z, std::string_view name)
{
    if (!child)
        return;
    child->SetName(name);
    AddChild(std::move(child), z);
}

void Node::AddChild(RefPtr<Node> child, int z, int tag)
{
    if (!child)
        return;
    // A node below itself would make every walk of the tree endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (child == ancestor) {
            LogError("The node \"%s\" cannot be added below itself", child->m_name.c_str());
            return;
        }
    }
    // Without cleanup, actions and timers survive the move to a new parent. The parameter keeps
    // the child alive once the old parent lets go.
    child->RemoveFromParent(Cleanup::No);
    child->m_parent = this;
    child->m_zOrder = z;
    child->m_tag = tag;
    child->m_insertionOrder = NextInsertionOrder();
    // Comparing with the last child is enough: if the list was sorted and the new child does not
    // come before the last, it still is.
    if (!m_children.empty() && DrawnBefore(child, m_children.back()))
        m_childrenSorted = false;
    m_children.push_back(child);

    // Does nothing until there is an index. The ninth child creates it, and the loop then enters
    // all the children, this one included, so the two steps must stay in this order.
    IndexTag(*child);
    if (!m_tagIndex && m_children.size() > kChildrenWithoutIndex) {
        m_tagIndex = std::make_unique<TagIndex>();
        for (const auto& each : m_children)
            IndexTag(*each);
    }
    child->SetRunning(m_running);
}

void Node::RemoveChild(Node* child, Cleanup cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // The list may be the only holder, and the child is still needed for the steps after the
    // erase.
    const RefPtr<Node> held = child;
    m_children.erase(std::find(m_children.begin(), m_children.end(), held));
    UnindexTag(*child);
    child->m_parent = nullptr;
    child->LeaveTree(cleanup);
}

void Node::RemoveAllChildren(Cleanup cleanup)
{
    // Emptied first, so that an OnExit which adds or removes children here does not disturb the
    // loops.
    const auto children = std::exchange(m_children, {});
    m_tagIndex.reset();
    for (const auto& child : children)
        child->m_parent = nullptr;
    for (const auto& child : children)
        child->LeaveTree(cleanup);
}

void Node::RemoveFromParent(Cleanup cleanup)
{
    if (m_parent)
        m_parent->RemoveChild(this, cleanup);
}

void Node::LeaveTree(Cleanup cleanup)
{
    // OnExit runs before the cleanup, so what it schedules for the node is cancelled too.
    SetRunning(false);
    if (cleanup == Cleanup::Yes)
        StopSubtree();
}

void Node::StopSubtree()
{
    Scheduler::Get().CancelAll(this);
    StopAllActions();
    for (const auto& child : m_children)
        child->StopSubtree();
}

void Node::SetRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    // A parent enters before its children and exits after them.
    if (running)
        OnEnter();
    // A copy, since the notices may add and remove children.
    for (const auto& child : std::vector(m_children)) {
        // An earlier notice may have moved this child elsewhere, or changed the state of this
        // node, so both are read afresh.
        if (child->m_parent == this)
            child->SetRunning(m_running);
    }
    if (!running)
        OnExit();
}

Node* Node::GetChildByTag(int tag) const
{
    if (tag == kNoTag)
        return nullptr;
    Node* found = nullptr;
    if (m_tagIndex) {
        for (auto [entry, end] = m_tagIndex->equal_range(tag); entry != end; ++entry)
            found = Earlier(found, entry->second);
        return found;
    }
    // The list may be sorted by z order, so the first match need not be the earliest added.
    for (const auto& child : m_children) {
        if (child->m_tag == tag)
            found = Earlier(found, child.Get());
    }
    return found;
}

Node* Node::GetChildByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_children, [&](const auto& child) { return child->m_name == name; });
    // An empty name finds nothing. Of several children with one name, the first in the present
    // list order wins, which sorting can change.
    return name.empty() || found == m_children.end() ? nullptr : found->Get();
}

void Node::IndexTag(Node& child)
{
    if (m_tagIndex && child.m_tag != kNoTag)
        m_tagIndex->emplace(child.m_tag, &child);
}

void Node::UnindexTag(Node& child)
{
    if (!m_tagIndex || child.m_tag == kNoTag)
        return;
    const auto [first, last] = m_tagIndex->equal_range(child.m_tag);
    // Other children may share the tag, so the entry is found by its pointer. The child must still
    // carry the tag it was indexed under.
    m_tagIndex->erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &child; }));
}

void Node::SetTag(int tag)
{
    if (m_tag == tag)
        return;
    if (m_parent)
        m_parent->UnindexTag(*this);
    m_tag = tag;
    if (m_parent)
        m_parent->IndexTag(*this);
}

void Node::SetZOrder(int z)
{
    if (m_zOrder == z)
        return;
    m_zOrder = z;
    // The node goes behind no sibling of its new z order; this also marks the parent's list as
    // unsorted.
    SetInsertionOrder(NextInsertionOrder());
}

void Node::SetInsertionOrder(uint64_t order)
{
    m_insertionOrder = order;
    if (m_parent)
        m_parent->m_childrenSorted = false;
}

void Node::BringToFront()
{
    SetInsertionOrder(NextInsertionOrder());
}

void Node::SortChildren()
{
    if (std::exchange(m_childrenSorted, true))
        return;
    // Insertion sort suits a nearly sorted list, and this budget bounds it: 100 children may take
    // 799 moves before stable_sort takes over. Up to 16 children never exhaust it, as a reversed
    // list of 16 needs 120 of its 128.
    size_t movesLeft = m_children.size() * kInsertionSortMoves;
    for (size_t i = 1; i < m_children.size(); ++i) {
        for (size_t j = i; j > 0 && DrawnBefore(m_children[j], m_children[j - 1]); --j) {
            if (--movesLeft == 0)
                return std::stable_sort(m_children.begin(), m_children.end(), DrawnBefore);
            std::swap(m_children[j], m_children[j - 1]);
        }
    }
}

void Node::SetRotation(float degrees)
{
    if (m_rotation == degrees)
        return;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    m_rotation = degrees;
    m_sine = std::sin(radians);
    m_cosine = std::cos(radians);
    UpdateShape();
}

Transform Node::GetTransform() const
{
    Transform t{m_cosine * m_scale.x, -m_sine * m_scale.x, m_sine * m_scale.y, m_cosine * m_scale.y};
    const float anchorX = m_anchor.x * m_contentSize.width;
    const float anchorY = m_anchor.y * m_contentSize.height;
    // Shifts so that the anchor lands on the position: a 100 by 40 node anchored at its centre,
    // placed at (200, 100) and upright, gets a shift of (150, 80).
    t.tx = m_position.x - t.a * anchorX - t.c * anchorY;
    t.ty = m_position.y - t.b * anchorX - t.d * anchorY;
    return t;
}

Transform Node::GetWorldTransform() const
{
    return m_parent ? m_parent->GetWorldTransform() * GetTransform() : GetTransform();
}

void Node::RunAction(Action action)
{
    // The running count gives each action a key of its own, so one can end without touching the
    // others.
    const std::string key = std::to_string(++m_actionsStarted);
    Scheduler::Get().Every(&m_actionsStarted, key, 0, [this, key, action](float seconds) mutable {
        const RefPtr<Node> held = this;  // a callback may remove the node
        // Lets Advance notice that a callback has cancelled this very action.
        const auto stopped = [&] { return !Scheduler::Get().IsScheduled(&m_actionsStarted, key); };
        if (action.Advance(*this, seconds, stopped))
            Scheduler::Get().Cancel(&m_actionsStarted, key);
    });
}

void Node::StopAllActions()
{
    if (m_actionsStarted != 0)
        Scheduler::Get().CancelAll(&m_actionsStarted);
}

bool Node::HasActions() const
{
    return Scheduler::Get().HasTimers(&m_actionsStarted);
}

DrawState Node::StateForChildren(const DrawState& parent) const
{
    return ChildrenState(parent);
}

// Visit runs for every node of the scene, so it has this without a call.
inline DrawState Node::ChildrenState(const DrawState& parent) const
{
    // Without cascading, the children get the opacity this node inherited and not its own.
    const uint8_t opacity = m_cascadeOpacity ? Fade(m_color.a, parent.opacity) : parent.opacity;
    if (!m_upright)
        return {parent.transform * GetTransform(), opacity};
    // The product with a shift, without reading the fields that would make it anything more.
    const Transform& t = parent.transform;
    const float x = m_position.x - m_anchorPoint.x;
    const float y = m_position.y - m_anchorPoint.y;
    return {{t.a, t.b, t.c, t.d, t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty}, opacity};
}

void Node::Visit(Renderer& renderer, const DrawState& parent)
{
    if (!m_visible)
        return;
    const DrawState state = ChildrenState(parent);
    if (!m_childrenSorted)
        SortChildren();

    // Sorting has put the negative z orders first, so one index serves both loops, before and
    // after the node's own drawing.
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->Visit(renderer, state);
    Draw(renderer, state.transform, {m_color.r, m_color.g, m_color.b, Fade(m_color.a, parent.opacity)});
    for (; next < m_children.size(); ++next)
        m_children[next]->Visit(renderer, state);
}

}  // namespace Engine
