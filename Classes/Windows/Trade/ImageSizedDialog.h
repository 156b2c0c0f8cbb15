// The market's small dialogs: each may take a background picture, and then takes that picture's size.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ImageSizedDialog : public GameWnd {
public:
    using GameWnd::GameWnd;

    /// Without a texture for the id, the dialog forgets its picture and keeps its size.
    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;

    /// Sets up the children that all three share, after the script has built them.
    void PrepareDialog();
    /// For the dialogs that take package items, over the market, which covers the main bar's menu and the bag: opens
    /// the bag, or brings it to the front, at the desktop's right edge, and moves the dialog left of it where the two
    /// would overlap. A bag that the dialog opened closes with it.
    void ShowPackageBeside();
    void CloseM() override;

protected:
    uint32_t m_nBackImage = 0;

private:
    bool m_bOpenedPackage = false;
};
