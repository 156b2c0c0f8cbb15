#pragma once

// The numbers by which the client and its scripts understand each other. Scripts rely on every value.
// The comments list the entries of `LuaParam` in order. Texts are UTF-8 unless marked; a GUID is decimal text.

/// What the Lua function "OnGameLuaEvent" is called with.
enum class LuaEvent : int {
    // Entering and leaving
    EnterGame = 2,
    EnterMap = 4,  // map key name, 0, 0
    QuitGame = 51,
    ScriptsReloaded = 54,
    MainInterfaceBuilt = 64,
    MainInterfaceReady = 88,  // by the map entry that made the main interface
    CustomDataLoaded = 93,

    // The local player
    LevelUp = 1,            // level
    SkillLearned = 5,       // skill id
    AttackModeChanged = 8,  // mode
    BuffAdded = 13,         // buff id
    RideRequested = 57,     // requested state
    ExtAttrChanged = 81,    // absolute change as decimal text, kind, sign (1 or -1)
    PlayerError = 83,       // error code
    ShieldRemoved = 85,
    SkillSwitched = 89,  // the skill's NormalAttackType, switch state

    // Other roles
    PlayerAppeared = 14,  // GUID
    MasterGained = 15,
    LoverGained = 16,
    RoleAttrChanged = 43,  // GUID, attribute id, value
    RoleExtAttrSet = 99,   // GUID, extended attribute id, value
    TargetSelected = 100,  // role kind, GUID, the monster's Type or 0
    TargetLost = 101,
    PlayerInspected = 129,  // job, name, level, gender, family name
    NpcDisappeared = 144,   // GUID
    MonsterServant = 155,   // monster GUID, master name

    // The hero
    HeroCreated = 70,         // GUID
    HeroDestroyed = 71,       // GUID
    HeroStateChanged = 79,    // state
    HeroItemAdded = 80,       // item name, GUID, item id
    HeroExtAttrChanged = 82,  // as ExtAttrChanged
    HeroError = 84,           // error code

    // Items
    ItemAdded = 6,          // item name, GUID, item id, count
    ItemDropped = 7,        // item name, GUID, GUID again
    ItemEquipped = 56,      // item name, GUID, item id, site
    ItemSentToWindow = 59,  // item window kind, slot model
    ItemUpdated = 66,       // GUID
    ItemAttrChanged = 67,   // GUID
    ItemDestroyed = 68,     // GUID
    ItemUnequipped = 73,    // GUID
    ItemCellFilled = 91,
    ItemCellEmptied = 92,

    // Trade, stalls and the mall
    TradeCompleted = 26,
    StallItemSold = 90,    // buyer name, count, item name
    MallListUpdated = 98,  // number of goods
    TradeRequested = 106,  // requester GUID, requester name
    TradeLocked = 107,     // side (1 own, 2 partner), locked (0 or 1)
    StallItemPut = 108,    // item GUID
    StallStarted = 128,    // whether it could start

    // Quests, talks and activities
    QuestAdded = 9,        // quest id
    QuestCompleted = 10,   // quest id
    QuestReady = 11,       // quest id
    QuestDropped = 12,     // quest id
    GuideShown = 55,       // guide id
    NpcTalkShown = 60,     // NPC key name, NPC GUID, talk
    NpcTalkChosen = 61,    // NPC key name, option label
    QuestMapLink = 62,     // map name
    QuestNpcLink = 63,     // NPC key name
    AchieveList = 118,     // table
    QuestPaneShown = 124,  // quest id
    CampaignList = 137,    // table
    NpcTalkHandled = 150,

    // Forms and links
    ServerForm = 52,        // form name, payload
    ServerFormResult = 53,  // form name, result as received
    FormOpened = 58,        // layout or script path, 0
    LinkClicked = 65,       // window name, parameter, link text, handled; an item link has five of its own

    // Family
    FamilyJoined = 17,
    FamilyLeft = 18,
    CastleOwned = 19,
    CastleNotOwned = 20,

    // Friends, mail and chat
    NewMail = 21,
    FriendAdded = 22,           // name, online, relation
    FriendRemoved = 23,         // name, online, relation
    ChatChannelChanged = 97,    // channel, reset flag
    FriendUpdated = 116,        // name, online, relation; in the MOBA lobby only the list (1 friends, 3 blocked)
    MailList = 121,             // table
    MailOpened = 122,           // table
    MailAttachmentTaken = 123,  // mail id, attachment index
    ShareSucceeded = 151,

    // Team
    TeamJoined = 24,
    TeamLeft = 25,
    TeamInvited = 49,  // inviter name as received
    TeamLeaderChanged = 112,
    TeamJoinRequested = 119,  // requester name
    TeamMemberLeft = 139,
    TeamMemberJoined = 140,
    TeamInvitesEmptied = 152,

    // Main windows; no arguments
    MainInterfaceOpened = 3,
    PackageOpened = 27,
    RoleGUIOpened = 29,
    MailListOpened = 30,
    QuestDlgOpened = 31,
    SystemSetOpened = 32,
    FamilyWndOpened = 33,
    VipWndOpened = 34,
    RankWndOpened = 35,
    FriendWindowOpened = 36,
    BigMapOpened = 37,
    CampaignOpened = 38,
    WareHouseOpened = 39,
    AdvWareHouseOpened = 40,
    GameMallOpened = 41,
    GameSettingDlgOpened = 42,
    QuestDlgClosed = 44,
    PackageClosed = 45,
    RoleGUIClosed = 46,
    RoleSkillClosed = 47,
    HeroGUIOpened = 94,
    HeroPackageOpened = 95,
};

/// The kinds of one-shot callback that a script registers with a request and that the answer runs.
enum class LuaScriptCallbackTag : int {
    CreateTeam = 0,
    NearbyTeams = 1,  // table

    FamilyNotice = 3,          // text
    FamilyMessages = 4,        // text
    FamilyTitles = 5,          // table
    FamilyMembers = 6,         // int, int, int, table
    FamilyInfo16 = 7,          // family request kind 16; no answer runs it
    FamilyInfo32 = 8,          // family request kind 32; no answer runs it
    FamilyBaseInfo = 9,        // unsigned, text, unsigned, text, byte
    FamilyAppliers = 10,       // int, int, int, table
    FamilyList = 11,           // int, int, int, table
    FamilyOnlineMembers = 12,  // int, int, int, table
    FamilyAllMembers = 13,     // int, int, int, table
    FamilyQuit = 14,
    FamilyDismiss = 15,
    FamilyCancelJoin = 16,   // family id, unsigned
    FamilyCreateTitle = 17,  // table
    FamilyEditTitle = 18,    // table
    FamilyDeleteTitle = 19,  // table
    FamilyRepealTitle = 20,  // no answer runs it

    RankList = 21,        // byte, byte, unsigned, table
    CampaignDetail = 22,  // unsigned, three texts

    RoleList = 23,     // table
    DeleteRole = 24,   // GUID, result, text
    RecoverRole = 25,  // no answer runs it

    VoiceRecord = 26,        // success; or success, text, unsigned
    VoicePlay = 27,          // int, success
    VoicePlayFinished = 28,  // clip name

    DelegateSellList = 29,  // table
    DelegateBuyList = 30,   // table
    DelegateMineList = 31,  // table

    ChatCharacterInfo = 32,  // text
    ChatRecordAdded = 33,    // text

    MobaRoomList = 34,     // table
    MobaEnterRoom = 35,    // result
    MobaExitRoom = 36,     // result; nothing when the room was destroyed
    MobaCreateChara = 37,  // no answer runs it
    MobaRoomMembers = 38,  // table, bool, bool
    MobaKickMember = 39,   // GUID
    MobaKicked = 40,
    MobaReady = 41,  // two values that depend on the answer
    MobaViceHost = 42,
    MobaChangeCamp = 43,  // GUID
    MobaRoomInfo = 44,    // the new name, or a result
    MobaCharaSkin = 45,   // GUID, int, int, int
};
