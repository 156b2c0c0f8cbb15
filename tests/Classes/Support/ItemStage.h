// The client in the world with an empty item store, into which a test feeds the server's notices by hand.
#pragma once

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Handlers/NetDataGS.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "tests/Classes/Support/SentRequests.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"
#include "tools/PracticeServer/PracticeServer.h"

class ItemStage {
public:
    static constexpr uint16_t kPotion = 1;
    static constexpr uint16_t kSword = 101;
    static constexpr uint16_t kUnknownItem = 60000;

    ItemStage();

    /// Far from those that the practice server gives out.
    static constexpr uint64_t Guid(uint64_t number) { return 0x4000'0100'0000'0000 + number; }
    static GameItemData& Store() { return *GameItemData::GetInstance(); }
    static GUIDataManager& Slots() { return *GUIDataManager::GetInstance(); }
    static DATA::Item& Template(uint16_t itemId) { return *DATA::ItemConfig::sm_poInstance->Get(itemId); }

    /// An ItemAddAck for an item of the local player, which `edit` may change first.
    void Add(uint64_t guid, uint16_t itemId, int site, int count = 1,
             const std::function<void(Proto::ITEM_INFO&)>& edit = {});
    void Change(uint64_t guid, uint32_t field, int32_t value);
    void Destroy(uint64_t guid);
    /// Gives its GUID.
    uint64_t SummonHero();

    /// The last request of that type that reaches the server within a moment, if any.
    template <class Request>
    std::optional<Request> TakeSent()
    {
        return ::TakeSent<Request>(client);
    }

    TestClient client{{.sharedContent = true}};
    uint64_t self;
    NetDataGS handlers;
};
