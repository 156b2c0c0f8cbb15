// What the characters say and offer, the server's message box, and travel without walking. Texts are UTF-8.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class TalkRules final : public WorldRules {
public:
    using Handler = std::function<void(Player&, const Entity& npc)>;

    explicit TalkRules(PracticeServer& server);

    /// Adds an option to the first page of the character with that key name. `line` is what the client sends for it.
    /// An option that is not `listed` is answered all the same, from a page that links to its line.
    void AddOption(const std::string& npcKey, const std::string& line, const std::string& label, Handler handler,
                   bool listed = true);
    /// Shows a page of talk markup, or a form. The line "main" leads back to the first page.
    void Say(Player& player, const Entity& npc, const std::string& talk);
    /// Asks in a box with the buttons `yes` and "Cancel". A later question voids the earlier.
    void Ask(Player& player, const std::string& question, const std::string& yes, std::function<void(Player&)> onYes);

private:
    struct Option {
        std::string npcKey;
        std::string line;
        std::string label;
        Handler handler;
        bool listed;
    };

    void AddStarterTalks();
    void AddJourney(const std::string& npcKey, const std::string& place, const std::string& mapKey, Cell cell);

    void OnSelect(Player& player, const Proto::NpcSelect& request);
    void OnChoose(Player& player, const Proto::NpcTalkReq& request);
    void OnAnswer(Player& player, const Proto::MsgDlgAck& answer);
    void OnSign(Player& player, const Proto::SubmitForm& form);
    void OnTeleport(Player& player, const Proto::SubmitForm& form);

    const Entity* FindNpcInView(const Player& player, uint64_t guid) const;
    std::string MakeFirstPage(const std::string& npcKey) const;
    void Travel(Player& player, const std::string& mapKey, Cell cell);

    std::vector<Option> m_options;
};

}  // namespace Practice
