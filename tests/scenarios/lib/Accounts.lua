-- What the scenarios of the account and payment services share.

-- The keys of the starter tree's Setting/Keys.xml: none may reach the client's log.
function forbid_keys()
    for _, key in ipairs {
        "sample-saved-password-key-0123456",
        "sample-pay-socket-key-0123456789-0123456789-012345",
        "sample-agent-key-key-0123456789-0123456789-0123456",
        "sampleaccountsignkey0123456789ab",
        "sample-form-check-key-0123456789",
    } do
        forbid_in_log(key)
    end
end

-- The code of the payment gate's next text message, once it differs from `previous`; it is then kept out of the log.
function await_code(previous)
    local code = wait_until(function()
        local ok, last = pcall(server_last_code)
        return ok and last ~= previous and last
    end, nil, "a new code")
    forbid_in_log(code)
    return code
end
