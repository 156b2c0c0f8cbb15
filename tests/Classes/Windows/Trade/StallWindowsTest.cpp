#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/ItemWindowBase.h"
#include "Classes/Windows/Trade/GameStall.h"
#include "Classes/Windows/Trade/GameStallLog.h"
#include "Classes/Windows/Trade/StallLog.h"
#include "Classes/Windows/Trade/StallPrice.h"
#include "Classes/Windows/Trade/VisitStallNew.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/TradeMessages.h"
#include "QVGUI/Controls/RDWnd2DCheckCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "tests/Classes/Support/ItemStage.h"

#include <gtest/gtest.h>

namespace {

class StallWindows : public testing::Test, public ItemStage {
protected:
    static std::string TextOf(const GameWnd& window, std::string_view path)
    {
        const RDWndBaseCL* control = window.Child(path);
        return control ? StringHelper::convertGBKToUTF8(control->GetTextM()) : "<missing>";
    }

    GameStall* Ready()
    {
        auto notice = MakeMessage<Proto::TradeStallReadyNtf>();
        notice.playerId = self;
        handlers.OnRecv_TradeStallReadyNtf(notice);
        client.Wait(100);
        return GetWnd<GameStall>();
    }

    /// Puts the package item onto the stall at that price, in gold.
    void Put(GameStall& stall, uint64_t guid, const std::string& price)
    {
        int site = 0;
        ASSERT_TRUE(Store().GetPackagePosByGuid(guid, site));
        stall.MoveItemIn(&Slots().GetPackageData()[kPackageSites.IndexOf(site)]);
        auto* dialog = dynamic_cast<StallPrice*>(RDGetWndDeskTop()->FindChildM(StallPrice::kName));
        ASSERT_TRUE(dialog);
        dialog->Child<RDWnd2DEditCL>("Price")->SetTextM(price);
        dialog->OK_OnLButtonUp();
    }
};

}  // namespace

TEST_F(StallWindows, TheReadyNoticeOpensTheStallAndStartSendsEachPricedItem)
{
    Add(Guid(1), kPotion, kPackageSites.SiteOf(0), 5);
    Add(Guid(2), kSword, kPackageSites.SiteOf(1));
    GameStall* stall = Ready();
    ASSERT_TRUE(stall);
    Put(*stall, Guid(1), "7");
    Put(*stall, Guid(2), "0");  // a price of 0 is allowed
    stall->StartStall_OnLButtonUp();
    const auto sent = TakeSent<Proto::TradeStall>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemCount, 2);
    EXPECT_EQ(sent->itemGuids[0], Guid(1));
    EXPECT_EQ(sent->prices[0], 7u);
    EXPECT_EQ(sent->itemGuids[1], Guid(2));
    EXPECT_EQ(sent->prices[1], 0u);
}
