// One feature of the practice server. Its constructor registers for messages and commands; Rules.cpp lists them all.
#pragma once

#include <cstdint>

class PracticeServer;

namespace Practice {

class Role;

class Rules {
public:
    explicit Rules(PracticeServer& server) : m_server(server) {}
    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;
    virtual ~Rules() = default;

    /// EnterGSAck has just been sent. Called in the order of the list.
    virtual void OnEnter(Role&) {}
    /// The role's connection is lost; it waits for a relogin, and for `OnResume` or `OnLeave`.
    virtual void OnLinkLost(Role&) {}
    /// The role is back on a new connection, and has missed whatever was sent meanwhile.
    virtual void OnResume(Role&) {}
    /// Called in the reverse order of the list.
    virtual void OnLeave(Role&) {}
    /// Once per pump, with the time in milliseconds.
    virtual void OnTick(uint32_t /*now*/) {}
    /// Once, when all features stand: takes up what the world's file keeps of this one.
    virtual void OnLoad() {}
    /// Once per pump, before its answers leave: puts all that this feature keeps into its tables (Store/Database.h).
    virtual void OnKeep() {}

protected:
    PracticeServer& m_server;
};

void AddAllRules(PracticeServer& server);

}  // namespace Practice
