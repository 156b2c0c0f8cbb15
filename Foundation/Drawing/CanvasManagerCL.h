// Owns the one screen canvas and hands it to every drawing caller.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Drawing/ICanvas.h"

#include <memory>

class CanvasManagerCL : public T_Singleton<CanvasManagerCL> {
public:
    /// Null until the loading scene has made it.
    ICanvas* GetScreenCanvas() const { return m_screenCanvas.get(); }
    void SetScreenCanvas(std::unique_ptr<ICanvas> canvas) { m_screenCanvas = std::move(canvas); }

private:
    std::unique_ptr<ICanvas> m_screenCanvas;
};
