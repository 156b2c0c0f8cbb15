#pragma once

class RDWndBaseCL;

/// Marks a stretch in which handlers run. A handler may delete any window, also one that the callers below it are
/// still working on; such a window leaves the tree at once, but is freed only when the UI manager is back at rest.
class DispatchScope {
public:
    DispatchScope() { ++s_depth; }
    ~DispatchScope() { --s_depth; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    static bool IsOpen() { return s_depth > 0; }
    static void FreeLater(RDWndBaseCL* window);
    /// Does nothing inside a scope.
    static void FreeDeferred();

private:
    static inline int s_depth = 0;
};
