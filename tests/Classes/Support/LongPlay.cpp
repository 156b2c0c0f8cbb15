/*
 * Keeps a client busy for minutes on end with fights, drops, notices, buffs and chat, and can
 * bring it back to a quiet state. Play fetches a second player, a bot with a stall, and then
 * repeats a fixed minute of events. The bot stays after Play until EndCompany, and StandInSquare
 * clears the field and lets the traces fade.
 */
#include "tests/Classes/Support/LongPlay.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/DataMgr/CChatRecord.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/ChatMessages.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Classes/Support/TestClient.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

namespace {

using Words = std::vector<std::string>;

constexpr char kSelf[] = "Hero";
constexpr char kMap[] = "village";
constexpr int kSquareX = 20;
constexpr int kSquareY = 20;
/// Long enough for the dead to leave, the numbers to fade and the bubbles to end.
constexpr int kSettleMs = 20'000;
// Twelve beats of 5 seconds fill the minute, so the two constants belong together.
constexpr int kBeatMs = 5'000;
constexpr int kBeatsPerMinute = 12;

}  // namespace

LongPlay::LongPlay(TestClient& client) : m_client(client) {}

void LongPlay::StandInSquare()
{
    PracticeServer& server = m_client.Server();
    // Stops the fighting that PlayMinute switched on.
    if (const auto self = GameSence::GetInstance()->GetPlayerSelf())
        self->SetAutoAttac(false);
    server.RunCommand("clear_monsters", Words{kMap});
    server.RunCommand("place", Words{kSelf, kMap, std::to_string(kSquareX), std::to_string(kSquareY)});
    m_client.Wait(kSettleMs);
}

void LongPlay::BringCompany()
{
    // Play calls this each time, so a bot that is already there is kept and not added twice.
    if (m_hasCompany)
        return;
    m_client.AddBot({.name = kSecondPlayer, .account = std::string("bot_") + kSecondPlayer});
    PracticeServer& server = m_client.Server();
    server.RunCommand("place", Words{kSecondPlayer, kMap, std::to_string(kSquareX + 3), std::to_string(kSquareY)});
    server.RunCommand("stall", Words{kSecondPlayer, "open", "Wares", "8", "40"});
    m_hasCompany = true;
}

void LongPlay::EndCompany()
{
    if (!m_hasCompany)
        return;
    m_client.Bot(kSecondPlayer).Send(MakeMessage<Proto::ExitGSReq>());
    // Gives the exit request a turn before the bot is removed.
    m_client.Step();
    m_client.RemoveBot(kSecondPlayer);
    m_hasCompany = false;
}

void LongPlay::Play(int minutes)
{
    BringCompany();
    for (int minute = 0; minute < minutes; ++minute)
        PlayMinute(minute);
}

// One minute of play. The minute number decides the rarer events: drops come in minutes 0, 3, 6
// and so on, the announcement and the buff in minutes 0, 5, 10.
void LongPlay::PlayMinute(int minute)
{
    PracticeServer& server = m_client.Server();
    PracticeBot& bot = m_client.Bot(kSecondPlayer);
    for (int i = 0; i < 3; ++i) {
        // A boar at x 18, a slime at 20 and a boar at 22, three cells from the hero's row.
        server.RunCommand("spawn", Words{i % 2 == 0 ? "boar" : "slime", kMap, std::to_string(kSquareX - 2 + 2 * i),
                                         std::to_string(kSquareY + 3)});
    }
    if (const auto self = GameSence::GetInstance()->GetPlayerSelf())
        self->SetAutoAttac(true);
    if (minute % 3 == 0)
        server.RunCommand("drop", Words{"iron_ore", kMap, std::to_string(kSquareX + 1), std::to_string(kSquareY + 1)});
    if (minute % 5 == 0) {
        server.RunCommand("announce", Words{"News", "The market opens at minute " + std::to_string(minute)});
        server.RunCommand("buff", Words{kSelf, "might", "30000"});
    }
    static constexpr int kChannels[] = {kChannelNear, kChannelMap, kChannelSpeaker};
    for (int beat = 0; beat < kBeatsPerMinute; ++beat) {
        // The number runs on over the minutes, so no line repeats within one Play: minute 2, beat
        // 3 says 27.
        const std::string words = "Fine wares, going cheap " + std::to_string(minute * kBeatsPerMinute + beat);
        // The channels take turns, so each gets 4 of the 12 lines. The speaker has a request of
        // its own.
        const int channel = kChannels[beat % std::size(kChannels)];
        if (channel == kChannelSpeaker) {
            auto line = MakeMessage<Proto::SpeakerMsgReq>();
            line.text = StringHelper::convertUTF8ToGBK(words);
            bot.Send(line);
        } else {
            auto line = MakeMessage<Proto::RelationChatReq>();
            line.channel = static_cast<uint8_t>(channel);
            line.text = StringHelper::convertUTF8ToGBK(words);
            bot.Send(line);
        }
        // Beats 0, 4 and 8, so three times a minute.
        if (beat % 4 == 0)
            server.RunCommand("hurt", Words{kSelf, "2"});
        // The only wait in the minute: the events above play out during these beats.
        m_client.Wait(kBeatMs);
    }
}
