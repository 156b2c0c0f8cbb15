/*
 * Builds the server's features in one fixed list. The order is part of how they work: OnEnter runs
 * down the list and OnLeave runs back up it, and a constructor may call on a feature that was
 * added before it. Moving a line can therefore change what a feature finds when a player enters or
 * leaves, even though the code still compiles.
 */
#include "tools/PracticeServer/Rules.h"

#include "tools/PracticeServer/Arena/MobaRules.h"
#include "tools/PracticeServer/Character/CharacterRules.h"
#include "tools/PracticeServer/Character/LockRules.h"
#include "tools/PracticeServer/Character/PlayTimeRules.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Items/GatherRules.h"
#include "tools/PracticeServer/Items/ItemRules.h"
#include "tools/PracticeServer/Items/LootRules.h"
#include "tools/PracticeServer/Items/MagicBoxRules.h"
#include "tools/PracticeServer/Items/QuickBarRules.h"
#include "tools/PracticeServer/Items/RefineRules.h"
#include "tools/PracticeServer/Items/ShopRules.h"
#include "tools/PracticeServer/Items/TradeRules.h"
#include "tools/PracticeServer/Items/UseRules.h"
#include "tools/PracticeServer/Items/VipRules.h"
#include "tools/PracticeServer/LoginRules.h"
#include "tools/PracticeServer/Market/MallRules.h"
#include "tools/PracticeServer/Market/MarketRules.h"
#include "tools/PracticeServer/Market/StallRules.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/Quests/ActivityRules.h"
#include "tools/PracticeServer/Quests/QuestRules.h"
#include "tools/PracticeServer/Quests/QuestionRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"
#include "tools/PracticeServer/RoleRules.h"
#include "tools/PracticeServer/Social/AnnounceRules.h"
#include "tools/PracticeServer/Social/ChatRules.h"
#include "tools/PracticeServer/Social/FamilyRules.h"
#include "tools/PracticeServer/Social/FriendRules.h"
#include "tools/PracticeServer/Social/MailRules.h"
#include "tools/PracticeServer/Social/ProposalRules.h"
#include "tools/PracticeServer/Social/RankRules.h"
#include "tools/PracticeServer/Social/TeamRules.h"
#include "tools/PracticeServer/World/AttributeRules.h"
#include "tools/PracticeServer/World/BuffRules.h"
#include "tools/PracticeServer/World/CombatRules.h"
#include "tools/PracticeServer/World/CommandRules.h"
#include "tools/PracticeServer/World/HeroRules.h"
#include "tools/PracticeServer/World/MonsterRules.h"
#include "tools/PracticeServer/World/MoveRules.h"
#include "tools/PracticeServer/World/ProficiencyRules.h"

// A new feature needs its header above and one line here; without the line its constructor never
// runs, so its messages and commands stay unregistered. To place it, look at what its constructor
// fetches and at what its OnEnter and OnLeave expect from others.
void Practice::AddAllRules(PracticeServer& server)
{
    server.AddRules<LoginRules>();
    server.AddRules<RoleRules>();

    // The features built on WorldRules, such as TalkRules and ChatRules, work through the world,
    // so it goes ahead of them.
    server.AddRules<World>();
    server.AddRules<AttributeRules>();
    server.AddRules<BuffRules>();
    server.AddRules<CombatRules>();
    server.AddRules<ProficiencyRules>();
    server.AddRules<MonsterRules>();
    server.AddRules<ItemRules>();
    server.AddRules<UseRules>();
    server.AddRules<LootRules>();
    server.AddRules<QuickBarRules>();
    server.AddRules<CharacterRules>();
    // Uses TeamRules and FamilyRules, which both come later. That works because it fetches them
    // only when a chat line arrives, not in its constructor.
    server.AddRules<ChatRules>();
    server.AddRules<TeamRules>();
    server.AddRules<FriendRules>();
    server.AddRules<MailRules>();
    server.AddRules<RankRules>();
    // Must stay above TalkRules, whose constructor registers the "GuestBook" and "Hyperlink" forms
    // with it.
    server.AddRules<FormRules>();
    server.AddRules<LockRules>();
    // On entering, the rules above prepare the player; those below find it on its map.
    server.AddRules<MoveRules>();
    // On leaving the order turns round: everything from here down hears OnLeave before MoveRules
    // does, and the features above MoveRules hear it after.
    server.AddRules<FamilyRules>();
    server.AddRules<HeroRules>();
    server.AddRules<QuestRules>();
    // Needs QuestRules only when a player selects a character, but FormRules already while it is
    // being built.
    server.AddRules<TalkRules>();
    server.AddRules<GatherRules>();
    server.AddRules<ShopRules>();
    server.AddRules<RefineRules>();
    server.AddRules<ProposalRules>();
    server.AddRules<ActivityRules>();
    server.AddRules<MagicBoxRules>();
    server.AddRules<QuestionRules>();
    server.AddRules<VipRules>();
    server.AddRules<AnnounceRules>();
    server.AddRules<PlayTimeRules>();
    server.AddRules<TradeRules>();
    server.AddRules<StallRules>();
    server.AddRules<MallRules>();
    server.AddRules<MarketRules>();
    server.AddRules<CommandRules>();
    server.AddRules<PayGateRules>();
    server.AddRules<MobaRules>();
}
