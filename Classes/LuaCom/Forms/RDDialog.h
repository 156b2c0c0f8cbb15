// The "dialog" of forms: a frame with a title and a close button, which may be tied to a character of the world.
#pragma once

#include "QVGUI/Controls/RDWnd2DImageCL.h"

class RDDialog : public RDWnd2DImageCL {
public:
    RDDialog(std::string name, RDWndBaseCL* parent);

    void SetHasCloseButton(bool has);
    /// The dialog closes when the player leaves the character of that key name (UTF-8).
    void TieToNpc(const std::string& name);
    /// A form that is built again no longer centres the dialog.
    void SetSavePos() { m_savePos = true; }
    bool GetSavePos() const { return m_savePos; }

    void SetSizeM(int width, int height) override;
    bool DrawM(ICanvas* canvas) override;
    void UpDatedataM() override;

private:
    void PlaceCloseButton() const;
    bool IsNpcInReach();

    WndHandle<RDWnd2DBaseCL> m_closeButton;
    std::string m_npcName;
    uint64_t m_npcId = 0;
    bool m_savePos = false;
};
