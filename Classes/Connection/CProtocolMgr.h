// Joins the codec to the connection: offers received bodies to the four handlers, and encodes what is sent.
#pragma once

#include "Classes/Handlers/NetDataCS.h"
#include "Classes/Handlers/NetDataDB.h"
#include "Classes/Handlers/NetDataGL.h"
#include "Classes/Handlers/NetDataGS.h"
#include "Foundation/Core/T_Singleton.h"
#include "Network/Protocol/Message.h"

#include <string_view>

class CProtocolMgr final : public T_Singleton<CProtocolMgr> {
public:
    CProtocolMgr();

    /// False when no module accepts the body.
    bool HandlePkg(std::string_view body);
    /// Handles the game or global message inside.
    bool HandleDummyPkg(const Proto::DummyPackage& package);

    /// The body, valid until the next call; empty for a global message or one that cannot be encoded.
    std::string_view BuildPkg(const Proto::Message& message);
    /// Wraps a game message, valid until the next call; null when it cannot be encoded or is too long.
    const Proto::DummyPackage* BuildDummyPkg(const Proto::Message& message, uint64_t id);

private:
    NetDataGS m_game;
    NetDataCS m_social;
    NetDataDB m_login;
    NetDataGL m_global;
    Proto::RecordMemory m_decodeArea;
    Proto::RecordMemory m_innerDecodeArea;  // the wrapper still occupies the first
    Proto::RecordMemory m_encodeBuffer;
    Proto::HeapMessage<Proto::DummyPackage> m_wrapper;
};
