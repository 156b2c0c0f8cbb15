// The state of the one tracked pointer. The game's instance is a MouseManagerCL.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

class ItemGUIData;

class MouseManager {
public:
    /// Always the game's own manager.
    static MouseManager* GetInstance();

    virtual ~MouseManager() = default;

    /// A move that a window has taken leaves the scene position alone.
    void OnMouseMove(RDPoint point, bool takenByWindow);
    void OnLBtnDown(RDPoint) { m_bLBtnDown = true; }
    void OnLBtnUp(RDPoint) { m_bLBtnDown = false; }
    void OnRBtnDown(RDPoint) { m_bRBtnDown = true; }
    void OnRBtnUp(RDPoint) { m_bRBtnDown = false; }
    /// An item has been let go over the world.
    virtual void GameSenceOnLBtnUp(const ItemGUIData*) {}

    /// Where the pointer last moved to or went down.
    void SetMousePos(int x, int y) { m_ptMouse = {x, y}; }
    RDPoint GetMousePos() const { return m_ptMouse; }
    RDPoint GetMousePosInScreen() const { return m_ptScreen; }
    RDPoint GetMouseScenePos() const { return m_ptScene; }
    /// In map pixels; (-1, -1) without a local player.
    RDPoint GetMousePosInWorld() const;

private:
    bool m_bLBtnDown = false;
    bool m_bRBtnDown = false;
    RDPoint m_ptScreen{-1, -1};
    RDPoint m_ptScene;
    RDPoint m_ptMouse;
};
