// The requests of the pay service for the game's own accounts: the recharge bonus tiers and the pay orders. Each is
// signed with the agent key, which the game server sends once the player is in the world and which is never sent.
#pragma once

#include "Classes/Account/PayRegisterNet.h"

#include <cstdint>
#include <memory>
#include <string>

class Payment : public PayRegisterNet {
public:
    explicit Payment(IPayListener& owner);

    /// Replaces the agent key with the one deciphered from the game server's text.
    static void decodeKey(const std::string& text);
    /// Empty until the first key arrives, or when it was enciphered wrongly.
    static const std::string* GetAgentKey() { return m_AgentKey.get(); }
    /// Forgets the key, as a new process would.
    static void ForgetAgentKey() { m_AgentKey.reset(); }

    void queryBonus();
    bool buyProductUseAli(uint32_t amount);
    bool buyProductUseWechat(uint32_t amount);
    /// Nothing in the game calls it: there is no app store on these platforms.
    bool buyProductUseAppStore(uint32_t amount, const std::string& receipt);
    void release() {}

private:
    /// `payPair` is the pair that names the pay type in the text, `payType` the name that the signature covers.
    bool BuyProduct(const char* payPair, const char* payType, uint32_t amount);
    /// False, and logged, when an order cannot be made.
    static bool CanOrder();

    static std::unique_ptr<std::string> m_AgentKey;
};
