/*
 * Drives one whisper from a scripted bot through the client and follows it both ways. The
 * automatic answer has to reach the bot, and a line written afterwards has to go to the partner
 * picked before the whisper came in. The bot's last received message proves the first, the
 * server's last received message the second.
 */
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "GameData/Settings/GameAutoChatSetting.h"
#include "GameData/Settings/GameSettingParse.h"
#include "Network/Protocol/Message.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatAuto, ABubbleChatRepliesToTheSenderAloneAndKeepsItsPartner)
{
    TestClient client;
    client.EnterWorld();
    PracticeBot& ann = client.AddBot({.name = "Ann", .account = "alice", .password = "alice123"});
    ChatWindow& chat = *ChatWindow::Find();
    chat.SetBubbleMode(true);
    client.Eval("ChatWindowEX = { AddNamaBtn = function() end }");  // the extended window's script is not loaded
    chat.StartPrivateChat("Bob");
    GameAutoChatSetting& setting = *GameSettingParse::GetInstance()->GetGameAutoChatSetting();
    // Must be set before the bot's line arrives, as its arrival is what triggers the answer.
    setting.m_AutoReply = true;
    setting.m_ReplyWord = "Busy now";

    auto line = MakeMessage<Proto::PrivateChatNtf>();
    line.channel = Proto::kChatPrivate;
    // A line on its way to the server carries its addressee in senderName, as the check for Bob at
    // the end does too.
    line.msg.senderName = "Hero";
    line.msg.text = "Are you there?";
    ann.Send(line);
    // LastReceived stays null until something has come, so this wait also makes the dereference
    // below valid.
    ASSERT_TRUE(client.WaitUntil([&] { return ann.LastReceived<Proto::PrivateChatNtf>() != nullptr; }));
    const auto& reply = *ann.LastReceived<Proto::PrivateChatNtf>();
    EXPECT_EQ(reply.msg.text.View(), "Busy now");
    EXPECT_EQ(chat.GetInputText(), "") << "the typed line is left alone";

    // What the player writes next still goes to the partner chosen before.
    client.Wait(1100);
    ASSERT_TRUE(chat.SendChatReq("see you", kChannelPrivate));
    client.Step(2);
    const auto* sent = client.Server().LastReceived<Proto::PrivateChatNtf>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->msg.senderName.View(), "Bob");
}

}  // namespace
