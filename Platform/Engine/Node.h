// One element of the retained scene tree. A plain node draws nothing and groups its children. Main thread only.
#pragma once

#include "Platform/Engine/Geometry.h"
#include "Platform/Engine/RefPtr.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Action;
class Renderer;

/// What a node hands down to its children while the tree is drawn.
struct DrawState {
    Transform transform;  ///< from the node's space to the screen's
    uint8_t opacity = 255;
};

/// A node's space has its origin at the bottom left of its content box, with y up. The anchor is the point of that
/// box (0 to 1 on each axis) that sits at the node's position, and about which the node scales and turns.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;
    /// Whether a removed subtree also loses its actions and the scheduled callbacks that its nodes own.
    enum class Cleanup { No, Yes };

    Node();

    /// Takes the child from its present parent, if any. The first form keeps its z order, the second its tag.
    void AddChild(RefPtr<Node> child);
    void AddChild(RefPtr<Node> child, int z);
    void AddChild(RefPtr<Node> child, int z, int tag);
    void AddChild(RefPtr<Node> child, int z, std::string_view name);
    void RemoveChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void RemoveChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { RemoveChild(GetChildByTag(tag), cleanup); }
    void RemoveChildByName(std::string_view name) { RemoveChild(GetChildByName(name)); }
    void RemoveAllChildren(Cleanup cleanup = Cleanup::Yes);
    /// Destroys the node when the parent was its only holder.
    void RemoveFromParent(Cleanup cleanup = Cleanup::Yes);

    Node* GetParent() const { return m_parent; }
    /// In the order of adding, until SortChildren (which every plain visit calls) has run.
    const std::vector<RefPtr<Node>>& GetChildren() const { return m_children; }
    /// Constant time. Of several children with one tag, the first in insertion order.
    Node* GetChildByTag(int tag) const;
    /// Null also when the child is of another kind.
    template <class T>
    T* GetChildByTag(int tag) const
    {
        return dynamic_cast<T*>(GetChildByTag(tag));
    }
    Node* GetChildByName(std::string_view name) const;
    /// By z order, then by insertion order. Free when nothing has changed, and cheap when little has.
    void SortChildren();

    int GetTag() const { return m_tag; }
    void SetTag(int tag);
    void SetName(std::string_view name) { m_name = name; }
    /// Children with a negative z order are drawn behind their parent.
    int GetZOrder() const { return m_zOrder; }
    void SetZOrder(int z);
    /// Breaks ties of z order. Adding a node, or changing its z order, makes it the latest.
    uint64_t GetInsertionOrder() const { return m_insertionOrder; }
    void SetInsertionOrder(uint64_t order);
    /// Drawn after the siblings of its z order, as if it had just been added.
    void BringToFront();

    Vec2 GetPosition() const { return m_position; }
    void SetPosition(Vec2 position) { m_position = position; }
    void SetPosition(float x, float y) { m_position = {x, y}; }
    Vec2 GetAnchor() const { return m_anchor; }
    void SetAnchor(Vec2 anchor)
    {
        if (m_anchor == anchor)
            return;
        m_anchor = anchor;
        UpdateShape();
    }
    Size GetContentSize() const { return m_contentSize; }
    void SetContentSize(Size size)
    {
        if (m_contentSize == size)
            return;
        m_contentSize = size;
        UpdateShape();
    }
    Vec2 GetScale() const { return m_scale; }
    void SetScale(float x, float y)
    {
        if (m_scale == Vec2{x, y})
            return;
        m_scale = {x, y};
        UpdateShape();
    }
    void SetScale(float scale) { SetScale(scale, scale); }
    /// In degrees, clockwise.
    float GetRotation() const { return m_rotation; }
    void SetRotation(float degrees);

    /// From this node's space to its parent's.
    Transform GetTransform() const;
    Transform GetWorldTransform() const;
    Vec2 ToWorld(Vec2 point) const { return GetWorldTransform().Apply(point); }
    Vec2 FromWorld(Vec2 point) const { return GetWorldTransform().Inverse().Apply(point); }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// The tint of the node's own drawing; its alpha is the opacity.
    void SetColor(Color color) { m_color = color; }
    uint8_t GetOpacity() const { return m_color.a; }
    void SetOpacity(uint8_t opacity) { m_color.a = opacity; }
    /// Makes the opacity fade the whole subtree. Off at first.
    void SetCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }

    void RunAction(Action action);
    void StopAllActions();
    bool HasActions() const;

    /// Whether the node is part of the scene on show.
    bool IsRunning() const { return m_running; }

    /// Draws the node and its subtree, which must not gain or lose nodes meanwhile.
    virtual void Visit(Renderer& renderer, const DrawState& parent);

protected:
    ~Node() override;

    /// The node has joined, or is leaving, the scene on show.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Draws the node alone; `tint` is its colour with the inherited opacity.
    virtual void Draw(Renderer& /*renderer*/, const Transform& /*toScreen*/, Color /*tint*/) {}
    /// For a Visit of one's own: the state to visit the children with.
    DrawState StateForChildren(const DrawState& parent) const;

private:
    friend class MainLoop;
    struct TagIndex;

    DrawState ChildrenState(const DrawState& parent) const;
    void SetRunning(bool running);
    void StopSubtree();
    void LeaveTree(Cleanup cleanup);
    void IndexTag(Node& child);
    void UnindexTag(Node& child);
    void UpdateShape()
    {
        m_upright = m_sine == 0 && m_cosine == 1 && m_scale == Vec2{1, 1};
        m_anchorPoint = {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
    }

    // What a visit reads of every node comes first, to share the object's first cache line.
    int m_zOrder = 0;
    Color m_color;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_childrenSorted = true;
    /// Neither scaled nor turned, so that its transform only shifts.
    bool m_upright = true;
    std::vector<RefPtr<Node>> m_children;
    Vec2 m_position;
    Vec2 m_anchorPoint;  ///< the anchor in the node's space
    // What the visit of a scaled or turned node reads too.
    float m_sine = 0;
    float m_cosine = 1;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_tag = kNoTag;
    uint32_t m_actionsStarted = 0;  ///< its address owns the node's actions in the scheduler
    bool m_running = false;
    uint64_t m_insertionOrder = 0;
    std::unique_ptr<TagIndex> m_tagIndex;  ///< only with many children
    Node* m_parent = nullptr;
    std::string m_name;
};

}  // namespace Engine
