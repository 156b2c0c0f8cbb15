// The shared records, as X(name), and the one message of the module that is their home.
#pragma once

// Feeds each name to whatever macro the includer passes as X, so one entry here yields a forward
// declaration in MessageIds.h and an encoder and decoder pair under Codec/. A name added to the
// shared list therefore needs a struct with a `Fields` member, or the coder definitions do not
// compile. Shared records carry no id, so their order sets no number on the wire. The message list
// passes an id as well: DataInfoDoNotUse gets the header {15, 0} through PROTO_DECLARE_DATA_INFO.
#define PROTO_DATA_INFO_MESSAGES(X) X(0, DataInfoDoNotUse)

// clang-format off
#define PROTO_SHARED_RECORDS(X) \
    X(KEY_VALUE_PAIR) \
    X(PARAM_INFO) \
    X(PARAM_INFO2) \
    X(IntData) \
    X(StrData) \
    X(BlobData) \
    X(ROLE_DATA_INFO) \
    X(CUSTOM_INFO) \
    X(ITEM_INFO) \
    X(EQUIP_INFO) \
    X(CHAT_MSG) \
    X(ROLE_BRIEF_INFO) \
    X(DUMMY_BRIEF_INFO) \
    X(SKILL_INFO) \
    X(BUFF_INFO) \
    X(QUICK_BAR_INFO) \
    X(TEAM_MEMBER) \
    X(TEAM_INFO) \
    X(FRIEND_INFO) \
    X(FRIEND_DETAIL) \
    X(FRIEND_LIST) \
    X(FRIEND_RELATION) \
    X(FAMILY_TITLE) \
    X(FAMILY_DETAIL) \
    X(FAMILY_INFO_GS) \
    X(FAMILY_INFO) \
    X(MEMBER_INFO) \
    X(MEMBER_INFO_GS) \
    X(APPLICANTS_INFO) \
    X(FAMILY_APPLY_INFO) \
    X(FAMILY_WAR_INFO) \
    X(FAMILY_ALLY_INFO) \
    X(ROLE_FORBIDTALK_INFO) \
    X(MAIL_HEADER_INFO) \
    X(MAIL_BODY_INFO) \
    X(MAIL_BODY_INFO2) \
    X(TOPLIST_INFO) \
    X(TOPLIST_ITEM_INFO) \
    X(SHOP_ITEM_INFO) \
    X(MALL_ITEM_INFO) \
    X(MALL_ITEM_DETAIL) \
    X(TAOBAO_ITEM_INFO) \
    X(DELEGATE_SELL_ITEM) \
    X(DELEGATE_BUY_ITEM) \
    X(DELEGATE_BUY_ITEM2) \
    X(DELEGATE_INFO) \
    X(VIP_ITEM) \
    X(VIP_LEVEL) \
    X(QUEST_HUNTING_INFO) \
    X(QUEST_HUNTLEVEL_INFO) \
    X(QUEST_ITEM_INFO) \
    X(QUEST_NPC_INFO) \
    X(QUEST_STATE_ITEM) \
    X(QUEST_STATE_INFO) \
    X(GLORY_STATE) \
    X(TITLE_INFO) \
    X(CAMPAIGN_INFO) \
    X(CASTLE_INFO) \
    X(MAP_INFO) \
    X(MAP_REGION_INFO) \
    X(TABLE_INFO) \
    X(SERVANT_INFO) \
    X(CHECK_BUFF) \
    X(MOBA_ROOM_INFO) \
    X(MOBA_ROOM_MEMBER_INFO)
// clang-format on
