// The lines that are no chat: the developers' commands, the access lock, the scripts' commands and the game masters'.
#include "Classes/Windows/Social/ChatWindow.h"

#include "Classes/Actors/AvatarCL.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/App/CHotKeyHandle.h"
#include "Classes/App/GameMain.h"
#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CChatDataMgr.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Crypto/KeySettings.h"
#include "Foundation/Crypto/MD5Manager.h"
#include "Foundation/Text/CVarTypeCvt.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Platform/Engine/MainLoop.h"

namespace {

void SwitchDebugDisplay(ChatWindow&)
{
    GameSence::GetInstance()->SwitchDebugMode();
    GameMain::GetInstance()->OnMemoryWarning();
    Engine::MainLoop::Get().SetShowStatistics(true);
}

// Shows three system lines for a file: its name, its time and size, and its digest.
void ListArchiveDigests(ChatWindow&)
{
    MD5Manager digests;
    digests.CalcDirMD5(FileBase::GetInstance()->GetCurWorkPath() + "zip", "zip");
    for (const FileData& file : digests.m_vecFileData) {
        Tools::AddTempSystemInfo(file.m_strName);
        Tools::AddTempSystemInfo(file.m_strTime + " " + file.m_strSize);
        Tools::AddTempSystemInfo(file.m_strMD5);
    }
}

// A client line of the family channel, which shows under that channel's label and closes with it.
void ShowVersion(ChatWindow& window)
{
    CChatRecord record(kChannelFamily, kLineClient, "Version:", "-------092100000");
    window.AddChatContent(record, true);
}

// Makes a table entry out of a function without parameters. The window is used after Action
// returns, so an action put here must leave it alive.
template <void (*Action)()>
void RunAndHide(ChatWindow& window)
{
    Action();
    window.SetVisibleM(false);
}

// Names are compared whole and with their case, so "@re" does not catch "@reload" and the order of
// the entries does not matter.
constexpr std::pair<std::string_view, void (*)(ChatWindow&)> kCommands[] = {
    {"@dg", SwitchDebugDisplay},
    {"@ptinwnd", [](ChatWindow&) { RDWnd2DBaseCL::PTINWINDOW_TEST = !RDWnd2DBaseCL::PTINWINDOW_TEST; }},
    {"@md5", ListArchiveDigests},
    {"@reload", RunAndHide<CHotKeyHandle::HkcbhReloadLuaFilesMethod>},
    {"@exit", RunAndHide<CHotKeyHandle::HkcbhBackToLoginMethod>},
    {"@re", RunAndHide<CHotKeyHandle::HkcbhReloadLuaFilesAndBackToLoginMethod>},
    {"@version", ShowVersion},
    {"@relogin", [](ChatWindow&) { GameMain::GetInstance()->OnEnterForeGround(); }},
};

constexpr std::pair<std::string_view, AvatarSlot> kAvatarCommands[] = {
    {"@showweapon", kSlotWeapon}, {"@showclose", kSlotClothes}, {"@showhair", kSlotHair},
    {"@showwing", kSlotWing},     {"@showmount", kSlotMount},
};

// Member pointers, so the digests are read from KeySettings when a line is tested. The first two
// entries set and clear one flag, the next two another, and the last flips a third.
constexpr std::pair<std::string KeySettings::*, void (*)(GameStatus&)> kAccessLocks[] = {
    {&KeySettings::m_chatLockDigest1, [](GameStatus& status) { status.m_debugTrace = true; }},
    {&KeySettings::m_chatLockDigest2, [](GameStatus& status) { status.m_debugTrace = false; }},
    {&KeySettings::m_chatLockDigest3, [](GameStatus& status) { status.m_debugFlagB = true; }},
    {&KeySettings::m_chatLockDigest4, [](GameStatus& status) { status.m_debugFlagB = false; }},
    {&KeySettings::m_chatLockDigest5, [](GameStatus& status) { status.m_debugFlagC = !status.m_debugFlagC; }},
};

bool RunAvatarCommand(std::string_view command, const std::string& value)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    for (const auto& [name, slot] : kAvatarCommands) {
        // Without a role or its avatar the command does not count as handled, and the line goes on
        // to the later checks.
        if (name == command && player && player->GetAvatar()) {
            player->GetAvatar()->SetAvatarPart(slot, StringHelper::stringToInt(value));
            return true;
        }
    }
    return false;
}

bool TryAccessLock(std::string_view line)
{
    // The whole line is hashed, blanks and case included. The digests are compared as text, so the
    // settings must write them just as GetMD5 does.
    const std::string digest = Tools::GetMD5(line);
    for (const auto& [setting, action] : kAccessLocks) {
        if (KeySettings::GetInstance()->*setting == digest) {
            action(*GameStatus::GetInstance());
            return true;
        }
    }
    return false;
}

}  // namespace

// True means that the line was used up here and must not be sent; DoInputEditEnter asks this
// before anything else.
bool ChatWindow::CheckClientControl(const std::string& text)
{
    std::vector<std::string> words = GbkSplit(text, ' ');
    // Blanks at the ends or doubled leave empty words, which would spoil the counts below. Without
    // them " @dg " is the single word "@dg", and "@showhair  12" is two words.
    std::erase(words, "");
    if (words.size() == 1 && RunDeveloperCommand(words[0]))
        return true;
    // Words after the second are ignored.
    if (words.size() > 1 && RunAvatarCommand(words[0], words[1]))
        return true;
    // Takes the text as typed, not the words, since the blanks are part of what is hashed.
    return TryAccessLock(text);
}

// An unknown name returns false, so a line such as "@foo" goes on and ends as a game master's
// command.
bool ChatWindow::RunDeveloperCommand(std::string_view command)
{
    for (const auto& [name, action] : kCommands) {
        if (name == command) {
            action(*this);
            return true;
        }
    }
    return false;
}

bool ChatWindow::IsClientCommand(std::string_view text)
{
    // More than the bare "@@" is needed, and the scripts must have switched UseClientCommand on.
    // Otherwise a line such as "@@x" falls to IsGMCommand, which accepts it too.
    return text.size() > 2 && text.starts_with("@@") && LuaAux::GetLuaGlobal("UseClientCommand", false);
}

bool ChatWindow::ClientCommandHandler(std::string text)
{
    // By characters, since '@' can be the second byte of one.
    size_t end = 0, position = 0;
    for (const std::string_view character : GbkChars(CVarTypeCvt::trim_left(text, " @"))) {
        position += character.size();
        // `end` stays behind the last character that is neither blank nor '@', which trims the
        // tail while keeping such characters inside: over "go 1 @" it stops at 4. The script's
        // answer says whether the line was handled; a false one lets it go on to the game masters'
        // check.
        if (character != " " && character != "@")
            end = position;
    }
    return CallLua<bool>("ClientCommandHandler", text.substr(0, end));
}

bool ChatWindow::IsGMCommand(std::string_view text)
{
    // With a space, at least four bytes are needed: "@a b" passes and "@a " does not. Without a
    // space, two bytes do, as in "@a".
    return text.size() > 1 && text.starts_with('@') && (text.find(' ') == text.npos || text.size() > 3);
}

void ChatWindow::GMCommandHandler(std::string_view text)
{
    const size_t space = text.find(' ');
    const std::string_view arguments = space != text.npos ? text.substr(space + 1) : std::string_view();
    // "@give 5 3" becomes "give" and "5 3". Without a space the length is npos - 1, which still
    // takes in the whole rest. Both parts are limited to kMaxTextBytes, and GbkPrefix cuts between
    // characters. The text must start with '@', as IsGMCommand has made sure.
    CChatDataMgr::SendGMCommand(std::string(GbkPrefix(text.substr(1, space - 1), CChatRecord::kMaxTextBytes)),
                                std::string(GbkPrefix(arguments, CChatRecord::kMaxTextBytes)));
}
