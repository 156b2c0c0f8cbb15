#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Node.h"

#include <memory>
#include <string>
#include <vector>

class ICanvas;

/// What one drawing pass hands from item to item.
struct RDWnd2DTreeDrawData {
    ICanvas* canvas = nullptr;
    Engine::Node* holder = nullptr;  // the control's node
    int topPos = 0;                  // the first line in view
    int lineIndex = 0;               // runs on with every line, in view or not
    int lineHeight = 0;
    int visibleLines = 0;
    int contentWidth = 0;
    RDPoint press;

    bool IsInView() const { return lineIndex >= topPos && lineIndex - topPos < visibleLines; }
    int GetLineTop() const { return (lineIndex - topPos) * lineHeight; }
};

/// One entry of a tree control: a title line and, while it is unfolded, its content lines and children. Texts are GBK.
class RDWnd2DTreeCtrlItem {
public:
    static constexpr char kRootID[] = "root";
    /// Any status but kFolded counts as unfolded.
    enum Status { kFolded = 0, kUnfolded = 1 };

    RDWnd2DTreeCtrlItem(int rightEdge, RDWnd2DTreeCtrlItem* parent);
    ~RDWnd2DTreeCtrlItem();
    RDWnd2DTreeCtrlItem(const RDWnd2DTreeCtrlItem&) = delete;
    RDWnd2DTreeCtrlItem& operator=(const RDWnd2DTreeCtrlItem&) = delete;

    /// Answers the child, whose node joins the control when it is first drawn.
    RDWnd2DTreeCtrlItem* AddChild(std::unique_ptr<RDWnd2DTreeCtrlItem> child);
    RDWnd2DTreeCtrlItem* GetChild(int index) const;
    int GetChildCount() const { return static_cast<int>(m_vChildren.size()); }
    RDWnd2DTreeCtrlItem* GetParent() const { return m_pParent; }
    /// Depth first, this item itself first.
    RDWnd2DTreeCtrlItem* FindItem(std::string_view id);
    RDWnd2DTreeCtrlItem* FindSelectItem();
    /// Below every item of this branch, the first child with that id goes.
    void DelItem(std::string_view id);
    void DelItem() { ClearChildM(); }
    void ClearChildM() { m_vChildren.clear(); }
    /// The line is wrapped to the control's width when it is next drawn.
    void AddContent(std::string text);

    void SetStatus(int status) { m_nStatus = status; }
    int GetStatus() const { return m_nStatus; }
    void SetAllStatus(int status);
    bool FoldItem(std::string_view id, int status);
    /// Whether a tap folds and unfolds it.
    void SetEnableChangeStatus(bool enable) { m_bEnableChangeStatus = enable; }
    bool GetEnableChangeStatus() const { return m_bEnableChangeStatus; }
    /// A hidden item leaves its line empty.
    void SetItemIsVisiable(bool visible) { m_bItemVisible = visible; }
    bool GetItemIsVisiable() const { return m_bItemVisible; }
    /// Off draws no fold image, and the title 9 pixels further left.
    void SetItemIsShowReduceImage(bool show) { m_bShowFoldImage = show; }
    /// The fold images of a child of the root, and of a deeper item.
    void SetRootChildBgID(int64_t topUnfolded, int64_t topFolded, int64_t deeperUnfolded, int64_t deeperFolded);
    int GetRightEdge() const { return m_nRightEdge; }
    Engine::Node* GetNode() const { return m_pNode.Get(); }

    /// Whether a title is "#IMAGE" and an image id, which then shows in place of the text.
    static bool IsImage(std::string_view text, int64_t& id);
    /// Hides the whole branch and drops its selection; Draw brings back what is still in view.
    void BeginPass();
    void Draw(RDWnd2DTreeDrawData& pass);

    std::string m_strID;
    std::string m_strParentID;  // from the tree file
    std::string m_strType;      // from the tree file; only kept
    std::string m_strTitle;
    RDColor m_TextColor = kOpaqueWhite;

private:
    struct FoldImages {
        int64_t folded;
        int64_t unfolded;
    };

    void MakeContent(const RDWnd2DTreeDrawData& pass);
    void MakeIsSelect(const RDWnd2DTreeDrawData& pass);
    void DrawTitle(const RDWnd2DTreeDrawData& pass);
    void DrawContent(RDWnd2DTreeDrawData& pass);

    RDWnd2DTreeCtrlItem* m_pParent;
    std::vector<std::unique_ptr<RDWnd2DTreeCtrlItem>> m_vChildren;
    std::vector<std::string> m_vContent;
    bool m_bContentDirty = true;
    int m_nStatus = kFolded;
    bool m_bSelected = false;
    bool m_bItemVisible = true;
    bool m_bShowFoldImage = true;
    bool m_bEnableChangeStatus = true;
    int m_nRightEdge;
    FoldImages m_topImages{1850100008, 1850100012};
    FoldImages m_deeperImages{1850100024, 1850100026};
    Engine::RefPtr<Engine::Node> m_pNode = Engine::MakeRef<Engine::Node>();
};
