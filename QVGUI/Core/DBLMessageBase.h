#pragma once

#include "QVGUI/Core/WndHandle.h"

#include <cstdint>

/// Tells a single click from the first half of a double one: for 300 ms the clicked window waits for a second click.
class DBLMessageBase {
public:
    /// The longest wait between the two clicks of a double click.
    static constexpr uint32_t kDoubleClickMs = 300;

    virtual ~DBLMessageBase() = default;

    void DBL_OnLBtnClick(const EventDataD& event);
    void DBL_OnDBLClick();
    /// To be called regularly; ends a wait that has run out.
    void UpdataTick();
    /// The reaction to a click.
    virtual void DBL_DOLBtn(EventDataD) {}

private:
    void EndWait();

    uint32_t m_dwLastClick = 0;
    bool m_bWaitDBL = false;
    WndHandle<> m_sender;
};
