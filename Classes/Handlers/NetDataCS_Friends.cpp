// The social server's friend messages, which the friends store applies.
#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Windows/Moba/MOBAFriendManager.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FriendMessages.h"

#include <array>

namespace {

using Answer = Proto::FriendAddReqAck;

/// What the outcome of a friend request says, by its result byte: the texts before and after the name.
struct AnswerLine {
    int before;  // 0: none
    // 0 means no text here as well.
    int after;
};
// Indexed directly by the result byte, so kCannotAddNow has to stay the highest value that gets a
// row. A row set beyond the array would not compile, since the table is built at compile time.
constexpr std::array<AnswerLine, Answer::kCannotAddNow + 1> kAnswerLines = [] {
    std::array<AnswerLine, Answer::kCannotAddNow + 1> lines{};
    // The one outcome with text on both sides: 368, the name, 369.
    lines[Answer::kAdded] = {368, 369};
    lines[Answer::kNotOnline] = {0, 367};
    lines[Answer::kAlreadyFriend] = {0, 366};
    lines[Answer::kBlackListed] = {0, 365};
    lines[Answer::kTooManyFriends] = {0, 364};
    lines[Answer::kListFull] = {363, 0};
    lines[Answer::kRefusesFriends] = {0, 362};
    lines[Answer::kCannotAddNow] = {0, 361};
    return lines;
}();

}  // namespace

void NetDataCS::OnRecv_FriendAddReqVerify(Proto::FriendAddReqVerify& message)
{
    CFriendDataMgr::GetInstance()->RecvAddFriendReq(message);
}

void NetDataCS::OnRecv_FriendAddReqAck(Proto::FriendAddReqAck& message)
{
    // Keeps a result byte from the server inside the table; a higher one shows nothing.
    if (message.result >= kAnswerLines.size())
        return;
    const AnswerLine& texts = kAnswerLines[message.result];
    std::string line = texts.before != 0 ? Text(texts.before) : std::string();
    // A full list concerns the player and not the other side, so its line is text 363 alone,
    // without a name.
    if (message.result != Answer::kListFull)
        line += StringHelper::convertGBKToUTF8(PlainPlayerName(message.roleName.View()), true);
    if (texts.after != 0)
        line += Text(texts.after);
    if (!line.empty())
        Tools::AddTempSystemInfo(line);
}

void NetDataCS::OnRecv_FriendList(Proto::FriendList& message)
{
    // In MOBA mode the handler ends here and the friends store is left untouched.
    if (MOBAManager::IsOn())
        return MOBAFriendManager::GetInstance()->OnRecvFriendList(message);
    const auto entries = message.list.friends.View(message.list.friendCount);
    // An empty list adds nothing and does not clear the friends already stored.
    if (entries.empty())
        return;
    // Sized in advance, because the loop fills the elements in place.
    std::vector<CFriendData> list(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        CFriendDataMgr::FriendInfoToFriendDataItem(entries[i], list[i]);
    CFriendDataMgr::GetInstance()->AddFriendData(list);
}

void NetDataCS::OnRecv_FriendListChg(Proto::FriendListChg& message)
{
    if (MOBAManager::IsOn())
        MOBAFriendManager::GetInstance()->OnFriendListChange(message);
    else
        CFriendDataMgr::GetInstance()->FriendChangeNtf(message);
}

void NetDataCS::OnRecv_FriendDetailAck(Proto::FriendDetailAck& message)
{
    CFriendDetailData detail;
    // Converts the wire record into the store's own type first; the store never sees the message
    // itself.
    CFriendDataMgr::FriendDetailToFriendDetailData(message.detail, detail);
    CFriendDataMgr::GetInstance()->AddFriendDetailData(detail);
}
