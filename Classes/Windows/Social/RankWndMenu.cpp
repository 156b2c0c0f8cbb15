/*
 * Builds the three-item popup and hands a chosen item to the rank window, which does the work.
 */
#include "Classes/Windows/Social/RankWndMenu.h"

#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "GameData/Texts/MultiLanguageManager.h"

RankWndMenu::RankWndMenu(const std::string& name) : DesktopMenu(name, kItemImage)
{
    // The index is the number RankWnd::OnMenuItemClick switches on, so the order must match there.
    static constexpr WordingKey kTexts[kItemCount] = {WordingKey("复制姓名"), WordingKey("复制行会名称"),
                                                      WordingKey("查看资料")};
    for (int item = 0; item < kItemCount; ++item)
        AddMenuItem(item, Wording(kTexts[item]));
}

void RankWndMenu::OnMenuItemClick(const EventDataD& event)
{
    if (RankWnd* window = GetWnd<RankWnd>())
        window->OnMenuItemClick(static_cast<int>(event.m_lParam));
}
