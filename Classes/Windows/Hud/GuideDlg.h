// A pointer for new players, shown one at a time; further guides wait in a queue. The window is empty: the script that
// handles LuaEvent::GuideShown fills it.
#pragma once

#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <deque>

class GuideDlg : public RDWnd2DBaseCL {
public:
    /// Its place among its siblings. Any other number leaves it where it is.
    enum ZOrder : int { kStays = 0, kToBottom = 1, kKeepOnTop = 2 };

    /// Null when no guide is open.
    static GuideDlg* GetCurrent() { return m_pCurGuide.GetLive(); }
    /// Opens the guide, or queues it behind the open one.
    static void AddGuide(int id);
    /// Closes the guide if it is the open one, else takes it out of the queue.
    static void DelGuide(int id);
    static void DelAllGuideDlg();

    /// Also opens the next guide of the queue that the scripts know.
    void Close();
    int GetGuideId() const { return m_guideId; }
    void SetZOrder(int order) { m_zOrder = order; }
    /// From now on it follows a cell of the map.
    void BindGrid(int x, int y);
    void SetBindOffset(int dx, int dy) { m_bindOffset = {dx, dy}; }

    bool DrawM(ICanvas* canvas) override;

private:
    GuideDlg(int id, const std::string& name, RDWndBaseCL* parent);

    static void Open(int id);
    void FollowGrid();

    static inline WndHandle<GuideDlg> m_pCurGuide;
    static inline std::deque<int> m_GuideArray;

    int m_guideId;
    int m_zOrder = kKeepOnTop;
    RDPoint m_grid;
    RDPoint m_bindOffset;
    bool m_finished = false;
};
