// The market's small dialogs: each may take a background picture, and then takes that picture's size.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class ImageSizedDialog : public GameWnd {
public:
    using GameWnd::GameWnd;

    /// Without a texture for the id, the dialog forgets its picture and keeps its size.
    void SetImageID(uint32_t imageId) override;
    uint32_t GetBackImage() const { return m_nBackImage; }
    bool DrawM(ICanvas* canvas) override;

    /// Sets up the children that all three share, after the script has built them.
    void PrepareDialog();

protected:
    uint32_t m_nBackImage = 0;
};
