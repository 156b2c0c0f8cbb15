// The icon of one buff on a head panel, with its stack count and the time that it has left.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <optional>

struct RoleBuffState;
namespace DATA {
struct Buff;
}

class BuffInfo : public GameWnd {
public:
    BuffInfo(const std::string& name, RDWndBaseCL* parent);

    /// A head panel's icon "BuffInfo<slot>", where its placeholder "Buff<slot>" stands and, unless `size` is given,
    /// as large; a right click does not end the buff. Null without the placeholder.
    static BuffInfo* CreateAtPlace(RDWnd2DBaseCL& panel, int slot, std::optional<RDSize> size = {});

    /// Null for a buff that the table lacks.
    static const DATA::Buff* FindRecord(const RoleBuffState& state);
    /// Whether the head-up display lists the buff.
    static bool IsShown(const RoleBuffState& state);
    /// Writes the time left, in its largest unit, and gives it in seconds: -1 for a buff without a limit. Once the
    /// time is up, the label, which may be null, keeps its text.
    static int ShowTimeLeft(RDWndBaseCL* label, const DATA::Buff& record, const RoleBuffState& state);

    void UpdataByBuffState(const RoleBuffState& state);
    void SetIconSize(RDSize size);
    /// The owner's mark for an icon that is in use.
    void SetAlive(bool alive) { m_alive = alive; }
    bool GetAlive() const { return m_alive; }
    /// Whether a right click asks the server to end the buff.
    void SetEnableClear(bool enable) { m_clearEnabled = enable; }
    void SetMouseClickEnable(bool enable);

    bool PtInWindowM(int x, int y) override { return m_clicksEnabled && GameWnd::PtInWindowM(x, y); }

private:
    static constexpr int kUnlimited = -1;

    void ReplaceImage();
    void BuffImage_OnRButtonUp();
    void BuffTipInit(EventDataD& event);

    uint16_t m_buffId = 0;
    int m_secondsLeft = kUnlimited;
    bool m_alive = false;
    bool m_clearEnabled = true;
    bool m_clicksEnabled = false;
};
