#pragma once

#include "Foundation/Drawing/RDTypes.h"
#include "Platform/Engine/Node.h"

class ICanvas;

/// The one blinking caret. It shows over everything else while the active window asks for it with IsShowCursor.
class RDIMECtrlCL {
public:
    /// The caret's top, on the screen.
    void SetIMEPosM(int x, int y, int height);
    RDPoint GetPosM() const { return {m_nCaretX, m_nCaretY}; }
    void SetCursorColor(RDColor color) { m_CursorColor = color; }
    RDColor GetCursorColor() const { return m_CursorColor; }

    bool DrawM(ICanvas* canvas);

private:
    int m_nCaretX = 0;
    int m_nCaretY = 0;
    int m_nCursorHeight = 20;
    RDColor m_CursorColor = kOpaqueWhite;
    Engine::RefPtr<Engine::Node> m_pRootNode = Engine::MakeRef<Engine::Node>();
};
