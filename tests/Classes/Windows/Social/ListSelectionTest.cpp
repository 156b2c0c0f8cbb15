/*
 * Opens five windows, gathers the list boxes beneath them and compares their highlight colours.
 * The first list found is the yardstick for the chosen and the touched row alike, so a list that
 * differs is reported under its own ID.
 */
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Social/FamilyWnd.h"
#include "Classes/Windows/Social/FriendWindow.h"
#include "Classes/Windows/Social/MailListWnd.h"
#include "Classes/Windows/Social/RankWnd.h"
#include "Classes/Windows/Trade/DealerWnd.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

// Appends to lists, so one vector can serve several windows. It looks at descendants and not at
// the window passed in, and goes on below a list it has found.
void CollectLists(const RDWndBaseCL& window, std::vector<const RDWnd2DListBoxCL*>& lists)
{
    for (const RDWndBaseCL* child : window.GetAllChildren()) {
        if (const auto* list = dynamic_cast<const RDWnd2DListBoxCL*>(child))
            lists.push_back(list);
        CollectLists(*child, lists);
    }
}

TEST(ListSelection, EveryListMarksItsChosenAndItsTouchedRowInOneColour)
{
    TestClient client;
    client.EnterWorld();
    std::vector<const RDWnd2DListBoxCL*> lists;
    for (const RDWndBaseCL* window :
         std::initializer_list<const RDWndBaseCL*>{ShowWnd<FamilyWnd>(), ShowWnd<FriendWindow>(),
                                                   ShowWnd<MailListWnd>(), ShowWnd<RankWnd>(), ShowWnd<DealerWnd>()}) {
        ASSERT_NE(window, nullptr);
        CollectLists(*window, lists);
    }
    // Keeps the loop from passing on too few lists, and makes front() valid.
    ASSERT_GT(lists.size(), 10u);  // the market's sorting list, which drops down, among them
    for (const RDWnd2DListBoxCL* list : lists) {
        SCOPED_TRACE(list->GetIDM());
        EXPECT_EQ(list->GetSelBackColor(), lists.front()->GetSelBackColor());
        EXPECT_EQ(list->GetMouseOnBackColor(), lists.front()->GetSelBackColor());
    }
}

}  // namespace
