/*
 * Passes received bodies to the module handlers and encodes outgoing messages with the module that
 * their moduleId names. The decode areas, the encode buffer and the wrapper are members that later
 * calls reuse, so results must be used before the next call of the same kind.
 */
#include "Classes/Connection/CProtocolMgr.h"

#include "Network/Protocol/Messages/HeroMessages.h"

namespace {

template <class... Handlers>
bool Offer(std::string_view body, Proto::RecordMemory& area, Handlers&... handlers)
{
    // The fold stops at the first handler that accepts, so the argument order is the order of
    // trying.
    return (handlers.HandleProtocol(body.data(), static_cast<int>(body.size()), area.Get()) || ...);
}

}  // namespace

CProtocolMgr::CProtocolMgr() = default;

bool CProtocolMgr::HandlePkg(std::string_view body)
{
    return Offer(body, m_decodeArea, m_game, m_social, m_login, m_global);
}

bool CProtocolMgr::HandleDummyPkg(const Proto::DummyPackage& package)
{
    return Offer(package.innerBody.Chars(package.innerLength), m_innerDecodeArea, m_game, m_global);
}

std::string_view CProtocolMgr::BuildPkg(const Proto::Message& message)
{
    const auto encodeWith = [&](const auto& module) {
        const int length = module.BuildProtocol(&message, m_encodeBuffer.Get(), Proto::kMaxMessageSize);
        // A negative length becomes 0, so a failed encoding gives an empty view rather than a huge
        // size.
        return std::string_view(m_encodeBuffer.Get(), std::max(length, 0));
    };
    switch (message.moduleId) {
    case Proto::kLoginModule:
        return encodeWith(m_login);
    case Proto::kSocialModule:
        return encodeWith(m_social);
    case Proto::kGameModule:
        return encodeWith(m_game);
    default:
        return {};
    }
}

const Proto::DummyPackage* CProtocolMgr::BuildDummyPkg(const Proto::Message& message, uint64_t id)
{
    Proto::DummyPackage& package = *m_wrapper;
    package.param1 = id;
    package.innerLength =
        m_game.BuildProtocol(&message, reinterpret_cast<char*>(package.innerBody.data()), package.innerBody.kCapacity);
    // A length of 0 or less gives null, so no wrapper without a body is handed out.
    return package.innerLength > 0 ? &package : nullptr;
}
