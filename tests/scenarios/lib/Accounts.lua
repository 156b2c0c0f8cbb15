-- What the scenarios of the account and payment services share.

-- The keys of the starter tree's Setting/Keys.xml: none may reach the client's log.
function forbid_keys()
    for _, key in ipairs {
        "sample-saved-password-key-0123456",
        "sample-pay-socket-key-0123456789-0123456789-012345",
        "sample-agent-key-key-0123456789-0123456789-0123456",
        "sampleaccountsignkey0123456789ab",
    } do
        forbid_in_log(key)
    end
end
