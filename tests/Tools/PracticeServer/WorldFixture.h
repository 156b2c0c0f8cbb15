// A practice server on the starter content and the stepped clock, and bots that believe only what it sends them.
#pragma once

#include "GameData/Roles/RoleAttr.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "tests/GameData/Support/TableFiles.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/World/Cell.h"

#include <functional>
#include <gmock/gmock.h>
#include <list>

/// A bot, and the picture that a client would have made of its messages.
struct Visitor {
    struct Seen {
        Practice::Cell cell;
        uint16_t templateId = 0;
        bool dead = false;
        // A player's looks: the hat or hair, and the clothes.
        uint32_t hair = 0;
        uint16_t clothes = 0;
    };
    struct Held {
        uint16_t id, site, count;
        uint64_t owner;
        int durability = 0;
        // From the equipment block.
        int refineLevel = 0;
        int refineType = 0;
        int identified = 0;             ///< properties
        std::map<RoleAttr, int> added;  ///< by the identified properties
    };

    Visitor(uint16_t port, const Practice::Role& role) : bot(port, role.account, role.Guid()) {}

    void Learn(const Proto::Message& message);
    uint64_t Guid() const { return bot.Guid(); }
    Practice::Cell Cell() const { return inView.at(Guid()).cell; }
    int Attribute(RoleAttr id) { return attributes[Guid()][id]; }
    /// The GUID of the first stack of an item; 0 when there is none.
    uint64_t FindItem(uint16_t id) const;
    int CountItems(uint16_t id) const;
    /// What the server last told in a box, without the box's buttons, or as an error line; empty when none came.
    std::string LastBox();
    std::string LastError();

    PracticeBot bot;
    std::string map;
    std::map<uint64_t, Seen> inView;
    std::map<uint64_t, std::map<RoleAttr, int>> attributes;
    std::map<RoleExtAttr, int64_t> wealth;
    std::map<uint64_t, Held> items;
    std::multiset<uint16_t> skills;

private:
    void LearnOfWorld(const Proto::Message& message);
    void LearnOfNumbers(const Proto::Message& message);
    void LearnOfItems(const Proto::Message& message);
};

/// Runs `pass` until `done` holds, as many passes as the sockets take however slow the machine; false only after a
/// minute of them, which is a hang.
bool PassUntil(const std::function<bool()>& done, const std::function<void()>& pass);
/// A script form as the client submits it, with `texts` as its text parameters, in order.
Proto::HeapMessage<Proto::SubmitForm> FormOf(std::string_view name, const std::vector<std::string>& texts,
                                             std::string_view function = "main");

class WorldFixture : public testing::Test {
protected:
    /// On a world that ends with the test, or in the file named.
    explicit WorldFixture(const std::string& world = std::string(Practice::Store::Database::kInMemory));
    ~WorldFixture() override;

    /// Each name is a role on an account of its own, made at first use.
    Visitor& Enter(const std::string& name, uint8_t job = kJobWarrior);
    void Settle();
    /// Settles until `done` holds, waiting for the sockets in between; a burst can take many passes to drain. False
    /// only after a minute.
    bool SettleUntil(const std::function<bool()>& done);
    void Wait(int milliseconds);
    void Send(Visitor& visitor, const Proto::Message& message);
    /// Does what `act` does, and gives what the server told `listener` meanwhile: the text of its one new box or error
    /// line, or a note of how many came.
    std::string ToldAfter(Visitor& listener, const std::function<void()>& act);
    /// A server command with its words, as one line.
    std::string Run(const std::string& line);
    uint64_t RunForGuid(const std::string& line) { return std::stoull(Run(line)); }

    /// These tell whether the server accepted.
    bool Move(Visitor& visitor, Practice::Cell to, bool run = false);
    bool Cast(Visitor& visitor, uint16_t skillId, uint64_t target = 0);

    StarterTables m_tables;
    PracticeServer m_server;
    std::list<Visitor> m_visitors;
};
