/*
 * Opens a form for a player who talks to the elder, reads the name submitted in it, and puts the
 * question to the player of that name in a second form. The question text doubles as the key:
 * OnAsk files the pending question under it on the asked role, and OnAnswer finds it again by the
 * text that the form brings back. A yes writes the bond into the role's Proposals state, from
 * which BondOf reads and which OnKeep and OnLoad carry to and from the kept table. Since time
 * passes between question and answer, OnAnswer checks the bonds once more before it writes.
 */
#include "tools/PracticeServer/Social/ProposalRules.h"

#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tools/PracticeServer/Accounts.h"
#include "tools/PracticeServer/FormRules.h"
#include "tools/PracticeServer/Quests/TalkRules.h"

namespace Practice {

namespace {

// Compared with the raw first byte of the answer, so it is the byte 1 and not the digit: the text
// "1" begins with 0x31 and would count as a no.
constexpr uint8_t kAccept = 1;

/// A question that a player has yet to answer, by the text that it was asked with.
struct Pending {
    ProposalRules::Bond bond;
    uint64_t from;
};

// State of one role. A question is filed with the one who is asked, a master with the apprentice,
// and a marriage with both spouses.
struct Proposals {
    std::map<std::string, Pending> asked;  // by the GBK text of the question
    std::map<ProposalRules::Bond, std::string> bonds;
};

// A parameter that the form did not bring reads as an empty string, so handlers need no count
// check of their own. OnAnswer takes an empty answer as a no.
std::string ParamOf(const Proto::SubmitForm& form, size_t index)
{
    const auto params = form.params.View(form.paramCount);
    return index < params.size() ? params[index].paramValue.Str() : std::string();
}

// The form's name is converted to GBK here, but the payload goes out as it is, so callers must
// pass text that is GBK already.
void OpenForm(World& world, Player& player, const char* formName, const std::string& payload = {})
{
    auto form = MakeMessage<Proto::ShowFormNtf>();
    form.formName = Gbk(formName);
    form.data.Assign(form.dataLength, payload);
    world.Tell(player, form);
}

}  // namespace

ProposalRules::ProposalRules(PracticeServer& server)
    : WorldRules(server),
      m_kept(server.GetStore().Keep("bonds", {"role", "bond"}, {"partner"}, Store::Rows::OfRole("role")))
{
    Get<TalkRules>().AddOption("elder", "master", "Ask someone to be my master",
                               [this](Player& player, const Entity&) { OpenForm(m_world, player, "拜师表单"); });
    Get<TalkRules>().AddOption("elder", "marry", "Propose to someone",
                               [this](Player& player, const Entity&) { OpenForm(m_world, player, "求婚表单"); });
    Get<FormRules>().OnForm("拜师表单", [this](Player& p, const auto& form) { OnAsk(p, form, Bond::kMaster); });
    Get<FormRules>().OnForm("求婚表单", [this](Player& p, const auto& form) { OnAsk(p, form, Bond::kMarriage); });
    Get<FormRules>().OnForm("结婚表单", std::bind_front(&ProposalRules::OnAnswer, this));

    m_server.AddCommand("bond", [this](PracticeServer::Arguments words) -> std::string {
        if (words.size() != 2 || (words[1] != "master" && words[1] != "spouse"))
            throw std::runtime_error("usage: bond WHO master|spouse");
        const Player* player = Online(StringHelper::convertUTF8ToGBK(words[0]));
        if (!player)
            throw std::runtime_error("nobody of that name is in the world");
        return StringHelper::convertGBKToUTF8(BondOf(*player, words[1] == "master" ? Bond::kMaster : Bond::kMarriage));
    });
}

void ProposalRules::OnLoad()
{
    // Values are read in the column order given to Keep: role, bond, partner. The bond is kept as
    // the enumerator's number, 0 for a master and 1 for a marriage, so reordering Bond would
    // change the meaning of rows already written. Rows with an unknown role or another number are
    // skipped.
    for (const Store::Row& row : m_kept.Load()) {
        Store::RowReader read(m_kept, row);
        Role* role = m_server.GetAccounts().FindRole(read.As<uint64_t>());
        const auto bond = read.As<Bond>();
        if (role && (bond == Bond::kMaster || bond == Bond::kMarriage))
            role->State<Proposals>().bonds[bond] = read.Blob();
    }
}

void ProposalRules::OnKeep()
{
    // Only the bonds are written; pending questions stay in memory.
    for (const Role* role : m_server.GetAccounts().Changed<Proposals>()) {
        m_kept.Restate(static_cast<int64_t>(role->Guid()));
        for (const auto& [bond, partner] : role->State<Proposals>().bonds)
            m_kept.Put({static_cast<int64_t>(role->Guid()), static_cast<int64_t>(bond)}, {Store::Bytes{partner}});
    }
}

// Null both for a name that no role has and for a role that is not in the world.
Player* ProposalRules::Online(std::string_view name) const
{
    const Role* role = m_server.GetAccounts().FindRole(name);
    return role ? m_world.Find<Player>(role->Guid()) : nullptr;
}

std::string ProposalRules::BondOf(Role& role, Bond bond) const
{
    const auto& bonds = role.State<Proposals>().bonds;
    const auto found = bonds.find(bond);
    return found != bonds.end() ? found->second : std::string();
}

void ProposalRules::OnAsk(Player& player, const Proto::SubmitForm& form, Bond bond)
{
    Player* other = Online(ParamOf(form, 0));
    if (!other || other == &player)
        return m_world.TellError(player, "Nobody of that name is in the world.");
    // Only the asker's side is checked, because the bond is stored with the apprentice: one master
    // may have several. Marriage binds both, so both must be free.
    if (bond == Bond::kMaster && !BondOf(player, bond).empty())
        return m_world.TellError(player, "You have a master already.");
    if (bond == Bond::kMarriage && (!BondOf(player, bond).empty() || !BondOf(*other, bond).empty()))
        return m_world.TellError(player, "One of you is wed already.");
    const std::string question =
        player.name + (bond == Bond::kMaster ? " asks you to be their master." : " asks you to marry them.");
    // Asking the same player the same thing again yields the same text and replaces the earlier
    // entry instead of adding a second.
    other->role->State<Proposals>().asked[question] = {bond, player.guid};
    OpenForm(m_world, *other, "结婚表单", question);
}

void ProposalRules::OnAnswer(Player& player, const Proto::SubmitForm& form)
{
    auto& asked = player.role->State<Proposals>().asked;
    const auto question = asked.find(ParamOf(form, 0));
    if (question == asked.end())
        return;
    // Copied before the erase, which invalidates the iterator. Erasing ahead of the checks below
    // means that a question is used up by its first answer, whatever comes of it.
    const Pending pending = question->second;
    asked.erase(question);
    Player* asker = m_world.Find<Player>(pending.from);
    if (!asker)
        return m_world.TellError(player, "They have left the world.");
    const std::string answer = ParamOf(form, 1);
    if (answer.empty() || static_cast<uint8_t>(answer[0]) != kAccept) {
        m_world.TellError(*asker, player.name + " said no.");
        return m_world.TellError(player, "You said no to " + asker->name + ".");
    }
    // Another answer may have bound them since the question was asked.
    if (pending.bond == Bond::kMaster && !BondOf(*asker, Bond::kMaster).empty())
        return m_world.TellError(player, asker->name + " has a master already.");
    // For example, if A proposes to B and to C and B accepts first, a later yes from C ends here,
    // as A is wed by then.
    if (pending.bond == Bond::kMarriage &&
        (!BondOf(*asker, Bond::kMarriage).empty() || !BondOf(player, Bond::kMarriage).empty()))
        return m_world.TellError(player, "One of you is wed already.");
    if (pending.bond == Bond::kMaster) {
        asker->role->State<Proposals>().bonds[Bond::kMaster] = player.name;
        m_world.TellError(*asker, player.name + " is now your master.");
        return m_world.TellError(player, asker->name + " is now your apprentice.");
    }
    asker->role->State<Proposals>().bonds[Bond::kMarriage] = player.name;
    player.role->State<Proposals>().bonds[Bond::kMarriage] = asker->name;
    m_world.TellError(*asker, player.name + " and you are married.");
    m_world.TellError(player, asker->name + " and you are married.");
}

}  // namespace Practice
