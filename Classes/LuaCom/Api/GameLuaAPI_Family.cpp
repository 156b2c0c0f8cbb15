// The members of `CL` that ask the social server for family actions. Texts arrive in UTF-8 and travel in GBK, cut to
// their fields; ids arrive as decimal texts.
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/ProhibitWordCheck.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FamilyMessages.h"

namespace {

using Text = const std::string&;
using Tag = LuaScriptCallbackTag;

constexpr int kTextOnlyLeaderDismisses = 374;
constexpr uint32_t kFullPage = 100;

std::string Gbk(Text utf8)
{
    return StringHelper::convertUTF8ToGBK(utf8, true);
}

uint64_t Id(Text decimal)
{
    // Ids have 64 bits, and a Lua number held as a double is exact only up to 2^53, so larger ids
    // would change if they came as numbers.
    return StringHelper::stringToUint64(decimal);
}

bool Send(const Proto::Message& message)
{
    return CNetMgr::GetInstance()->SendPkg(message) != 0;
}

CFamilyDataMgr& Families()
{
    return *CFamilyDataMgr::GetInstance();
}

void Register(Tag tag, Text key, Text function)
{
    CLuaScriptCallBack::GetInstance()->RegisterScript(tag, key, function);
}

bool FamilyInfoRequest(int kind, Text key, Text function)
{
    // Each kind that scripts may ask for has the tag under which its answer looks for the
    // callback. A kind without an entry is refused before anything is registered or sent.
    static const std::map<int, Tag> kTags = {
        {Proto::kFamilyInfoNotice, Tag::FamilyNotice},         {Proto::kFamilyInfoMessages, Tag::FamilyMessages},
        {Proto::kFamilyInfoTitles, Tag::FamilyTitles},         {Proto::kFamilyInfoRelations, Tag::FamilyInfo16},
        {Proto::kFamilyInfoApplicantCount, Tag::FamilyInfo32}, {Proto::kFamilyInfoBase, Tag::FamilyBaseInfo},
    };
    const auto tag = kTags.find(kind);
    if (tag == kTags.end())
        return false;
    FamilyInfoReqParamD parameters;
    // The notice is a single text and leaves the parameters as they are by default. The other
    // kinds ask for one page that starts at 0 and holds 100 entries.
    if (kind != Proto::kFamilyInfoNotice) {
        parameters.start = 0;
        parameters.count = kFullPage;
    }
    // The callback is registered before the request goes out, so it is in place whenever the
    // answer is handled.
    Register(tag->second, key, function);
    Families().FamilyInfoReqSend(kind, &parameters);
    // The scripts wait for the callback, not for this.
    return false;
}

bool FamilyJoinRequest(Text family)
{
    CFamilyDataMgr::FamilyJoinReqSend(Id(family));
    return true;
}

bool FamilyCancelJoinReq(Text family, Text key, Text function)
{
    auto request = MakeMessage<Proto::CancelFamilyJoinReq>();
    request.familyGuid = Id(family);
    // The result of sending is dropped here: the script gets true even if the request did not go
    // out, and can rely only on its callback.
    Send(request);
    Register(Tag::FamilyCancelJoin, key, function);
    return true;
}

bool FamilyNoticeConfirm(Text notice, Text key, Text function)
{
    CFamilyDataMgr::FamilyNoticeEditReqSend(Gbk(notice));
    // This is the tag that FamilyInfoRequest uses for the notice, so reading and editing it share
    // one tag.
    Register(Tag::FamilyNotice, key, function);
    return true;
}

bool FamilyDismiss(Text key, Text function)
{
    // The title is checked on the client first. Anyone but the leader gets a message box and
    // false, and neither a request nor a callback is left behind.
    if (Families().GetSelfTitleID() != CFamilyDataMgr::kLeaderTitle) {
        // The leading colons are needed because Text alone means the alias for a string parameter
        // in this namespace.
        MessageBoxCL::Show(::Text(kTextOnlyLeaderDismisses));
        return false;
    }
    CFamilyDataMgr::FamilyDestroyReqSend();
    Register(Tag::FamilyDismiss, key, function);
    return true;
}

bool FamilyKick(Text member)
{
    Families().FamilyMemberDelReq(Id(member));
    return true;
}

bool FamilyJoinDenyOrAccept(int decision, Text applicant)
{
    if (applicant.empty())
        return false;
    // The decision is cut to one byte and passed on unchecked, so the script must give a value the
    // server knows.
    Families().FamilyApplierAcceptRefuseReq(Id(applicant), static_cast<uint8_t>(decision));
    return true;
}

bool FamilyQuitRequest(Text words, Text key, Text function)
{
    // An unloaded filter masks every byte.
    std::string masked = words;
    // The filter changes the text in place, hence the copy of the constant parameter. It runs on
    // the UTF-8 text, before the conversion to GBK.
    ProhibitWordCheck::GetInstance()->ReplaceBanChatWord(masked);
    CFamilyDataMgr::FamilyLeaveReqSend(Gbk(masked));
    Register(Tag::FamilyQuit, key, function);
    return true;
}

bool FamilyEntitle(int title, Text member)
{
    // Scripts give the title first and the member second, while the request takes them the other
    // way round.
    CFamilyDataMgr::FamilyTitleAwardReqSend(Id(member), static_cast<uint8_t>(title));
    return true;
}

bool FamilyCreateTitle(Text name, Text key, Text function)
{
    const bool sent = Families().FamilyTitleCreateReq(Gbk(name));
    // The callback is registered even if sending failed. The script has to look at the result,
    // because in that case no answer will come to run the callback.
    Register(Tag::FamilyCreateTitle, key, function);
    return sent;
}

bool FamilyEditTitle(int title, Text name, Text key, Text function)
{
    // The name goes as it came.
    const bool sent = Families().FamilyTitleEditReq(title, name);
    Register(Tag::FamilyEditTitle, key, function);
    return sent;
}

bool FamilyDeleteTitle(int title, Text key, Text function)
{
    Families().FamilyTitleDelReq(title);
    Register(Tag::FamilyDeleteTitle, key, function);
    return true;
}

bool FamilyRepealTitle(Text member, Text key, Text function)
{
    // The title is taken from a member, so a member's id is needed here, unlike in
    // FamilyDeleteTitle, which removes the title itself by its number.
    Families().FamilyTitleRepealReq(Id(member));
    Register(Tag::FamilyRepealTitle, key, function);
    return true;
}

bool FamilyInvite(Text name)
{
    // An invitation goes by the player's name and not by an id, which is why it needs the
    // conversion to GBK.
    CFamilyDataMgr::SendFamilyInvite(Gbk(name));
    return true;
}

}  // namespace

LUA_TOPIC(GameLuaAPI_Family)
{
    LUA_BIND(cl, FamilyInfoRequest);
    LUA_BIND(cl, FamilyJoinRequest);
    LUA_BIND(cl, FamilyCancelJoinReq);
    LUA_BIND(cl, FamilyNoticeConfirm);
    LUA_BIND(cl, FamilyDismiss);
    LUA_BIND(cl, FamilyKick);
    LUA_BIND(cl, FamilyJoinDenyOrAccept);
    LUA_BIND(cl, FamilyQuitRequest);
    LUA_BIND(cl, FamilyEntitle);
    LUA_BIND(cl, FamilyCreateTitle);
    LUA_BIND(cl, FamilyEditTitle);
    LUA_BIND(cl, FamilyDeleteTitle);
    LUA_BIND(cl, FamilyRepealTitle);
    LUA_BIND(cl, FamilyInvite);
}
