// Edits the list of players whose chat lines are not shown.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

class RDWnd2DListBoxCL;

class ChatBlockListWnd : public GameWnd {
public:
    explicit ChatBlockListWnd(const std::string& name);

    /// False for the own name and for one that is listed. GBK.
    bool AddToChatBlockList(const std::string& name);

    /// A background, which gives the window its size; an unknown image takes it away again.
    void SetImageID(uint32_t imageId) override;
    bool DrawM(ICanvas* canvas) override;

private:
    RDWnd2DListBoxCL* GetList() const;
    void AddBtn_OnLButtonUp();
    void DeleteBtn_OnLButtonUp();

    RDSize m_sizeWithoutImage;
};
