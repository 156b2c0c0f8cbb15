/*
 * Brings a client into the world, empties its item store, and then feeds it item notices by
 * calling the network handlers directly. Only the summoning of a hero goes through the practice
 * server.
 */
#include "tests/Classes/Support/ItemStage.h"

#include "Classes/World/GameSence.h"

// The header declares client before self, so the client exists when it enters the world.
ItemStage::ItemStage() : self(client.EnterWorld())
{
    client.Wait(200);
    // After the wait, so that items received on entry are cleared too. Events are recorded only
    // from the end on, without those of the clearing.
    Store().ResetData();
    Store().InvalidateGUIData();
    Store().UpdataItemToUI();
    TestLua::RecordEvents();
}

void ItemStage::Add(uint64_t guid, uint16_t itemId, int site, int count,
                    const std::function<void(Proto::ITEM_INFO&)>& edit)
{
    auto notice = MakeMessage<Proto::ItemAddAck>();
    Proto::ITEM_INFO& item = notice->item;
    item.itemGuid = guid;
    item.itemId = itemId;
    item.itemName = "Thing";
    item.param1 = self;
    item.position = static_cast<uint16_t>(site);
    item.amount = static_cast<uint16_t>(count);
    // Runs last, so a test can override any field set above.
    if (edit)
        edit(item);
    handlers.OnRecv_ItemAddAck(*notice);
}

void ItemStage::Change(uint64_t guid, uint32_t field, int32_t value)
{
    auto notice = MakeMessage<Proto::ItemAttrNtf>();
    notice.itemGuid = guid;
    notice.propertyId = field;
    notice.value = value;
    handlers.OnRecv_ItemAttrNtf(notice);
}

void ItemStage::Destroy(uint64_t guid)
{
    auto notice = MakeMessage<Proto::ItemDestroyAck>();
    notice.itemGuid = guid;
    handlers.OnRecv_ItemDestroyAck(notice);
}

uint64_t ItemStage::SummonHero()
{
    const uint64_t hero = std::stoull(client.Server().RunCommand("hero", std::array{std::to_string(self)}));
    // The server's answer comes before the client knows the hero, so this waits until both agree
    // on the GUID.
    if (!client.WaitUntil([hero] { return GameSence::GetInstance()->GetPlayerHeroGUID() == hero; }))
        throw std::runtime_error("the hero did not come");
    return hero;
}
