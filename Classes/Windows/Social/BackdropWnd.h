// A social window that may draw a picture of its own as its background. The picture gives the window its size; an
// unknown picture takes the background away and gives the window back the size that its controls made.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class BackdropWnd : public GameWnd {
public:
    using GameWnd::GameWnd;

    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;

protected:
    /// After building: the size without a background.
    void KeepOwnSize() { m_sizeWithoutImage = GetSizeM(); }

private:
    RDSize m_sizeWithoutImage;
};
