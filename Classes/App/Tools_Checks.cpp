/*
 * Matches what the player typed against a pattern and, on a mismatch, shows the complaint in a box
 * before returning false. Callers therefore need no message of their own.
 */
#include "Classes/App/Tools.h"

#include "GameData/Texts/MultiLanguageManager.h"

#include <regex>

namespace {

constexpr int kTextBadVerifyCode = 330;
constexpr int kTextBadPhone = 331;
constexpr int kTextBadPassword = 332;
constexpr int kTextBadAccount = 333;
constexpr int kTextAccountLetters = 141;
constexpr int kTextNoAccount = 143;

bool Check(std::string_view text, const char* pattern, int complaint)
{
    // regex_match accepts only a match of the whole text, so a valid beginning is not enough.
    if (std::regex_match(text.begin(), text.end(), std::regex(pattern)))
        return true;
    Tools::ShowDefaultMessageBox(Text(complaint));
    return false;
}

}  // namespace

bool Tools::CheckAccount(std::string_view text)
{
    return Check(text, "^[@_.0-9A-Za-z]{4,26}$", kTextBadAccount);
}

bool Tools::CheckExistingAccount(std::string_view text)
{
    // The pattern below would refuse an empty text too, but with the complaint about letters.
    if (text.empty()) {
        Tools::ShowDefaultMessageBox(Text(kTextNoAccount));
        return false;
    }
    return Check(text, "^[@_.0-9A-Za-z]+$", kTextAccountLetters);
}

bool Tools::CheckPassword(std::string_view text)
{
    return Check(text, "^[0-9A-Za-z]{6,16}$", kTextBadPassword);
}

bool Tools::CheckPhone(std::string_view text)
{
    // Three digits of prefix, then eight more: 166 is an accepted prefix, 165 is not.
    return Check(text, "^1([358][0-9]|4[579]|66|7[0135678]|9[89])[0-9]{8}$", kTextBadPhone);
}

bool Tools::CheckPhoneVerifyCode(std::string_view text)
{
    return Check(text, "^[0-9]{5}$", kTextBadVerifyCode);
}
