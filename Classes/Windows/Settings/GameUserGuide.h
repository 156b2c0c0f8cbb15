// The help book of the settings dialog: a tree of topics and their entries from the user-guide store, and the text
// of what is chosen.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"

#include <map>

class RDWnd2DTreeCtrlCL;

class GameUserGuide final : public GameWnd {
public:
    GameUserGuide(const std::string& name, RDWndBaseCL* parent);

    /// Rebuilds the tree from the store.
    void UpdataUserGuideData();
    /// Shows every entry of the topic of that title (GBK).
    void InitUserGuideData(const std::string& topic);

private:
    void Tree_OnClick();
    void Tree_OnTopChange();
    void Tree_OnScrollChange();
    RDWnd2DTreeCtrlCL* Tree() const;
    int HiddenLines() const;
    void ShowText(const std::string& name, const std::string& markup);

    std::map<std::string, std::string> m_descriptions;  // of the entries, by their ids
};
