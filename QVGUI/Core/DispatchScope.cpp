#include "QVGUI/Core/DispatchScope.h"

#include "QVGUI/Core/RDWndBaseCL.h"

namespace {

std::vector<RDWndBaseCL*> deferredWindows;

}  // namespace

void DispatchScope::FreeLater(RDWndBaseCL* window)
{
    deferredWindows.push_back(window);
}

void DispatchScope::FreeDeferred()
{
    // A destructor's own handlers may defer further windows.
    while (!IsOpen() && !deferredWindows.empty()) {
        for (RDWndBaseCL* window : std::exchange(deferredWindows, {}))
            window->Release();
    }
}
