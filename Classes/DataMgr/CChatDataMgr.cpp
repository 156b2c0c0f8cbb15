/*
 * Receives chat lines, lets the scripts rewrite them, stores them and passes them to the windows.
 * AddChatRecord is the main path; in the MOBA lobby it takes a shorter one. Each stored line goes
 * into two lists: m_log, from which the windows' selections are made, and m_pending, which holds
 * what the next save appends to the log file. Marks wait separately until an outgoing line
 * contains their key.
 */
#include "Classes/DataMgr/CChatDataMgr.h"

#include "Classes/App/GameStatus.h"
#include "Classes/App/Tools.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Moba/MOBALobby.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::string_view kLineHook = "OnReciveChatMessage";
constexpr std::string_view kSystemLineHook = "mobile_syschat_to_topwnd";
constexpr std::string_view kMarkEnd = "#COLORCOLOR_WHITE# ";

// The order of the colon-separated parts of a sender; kSenderParts is their number, five.
enum SenderPart : size_t { kName, kLevel, kBadge, kGender, kJob, kSenderParts };

struct LogHeader {
    int32_t version = 1;
    int32_t count = 0;
};
// The header is written to disk as raw memory, so its size and byte order are the file format.
static_assert(sizeof(LogHeader) == 8 && std::endian::native == std::endian::little);

// The view points into the record itself, so the record must outlive it.
std::string_view BytesOf(const auto& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Answers whether the line is the own player's.
bool ReadSender(CChatRecord& record, const std::string& ownName)
{
    const std::vector<std::string> parts = GbkSplit(record.sender, ':');
    // A sender such as "A:10:3:1:2" gives badge 3, gender 1 and job 2. With fewer than five parts,
    // all three take defaults, even those that were present.
    const bool complete = parts.size() >= kSenderParts;
    record.badge = complete ? StringHelper::stringToInt(parts[kBadge]) : 0;
    record.gender = complete ? StringHelper::stringToInt(parts[kGender]) : 1;
    record.job = complete ? StringHelper::stringToInt(parts[kJob]) : 1;
    if (SenderName(record.sender) != ownName)
        return false;
    record.kind = kLineOwn;
    return true;
}

void OfferToScript(CChatRecord& record, bool isOwn)
{
    if (!LuaAux::FunctionExist(kLineHook))
        return;
    const auto replacement =
        CallLua<std::string>(kLineHook, std::string(record.sender), std::string(record.text), isOwn);
    // An empty answer keeps the line as it was, so a script cannot blank a line this way.
    if (!replacement.empty())
        record.SetText(replacement);
}

/// Answers whether the key occurs at all.
bool ApplyMark(std::string& line, const std::string& key, const std::string& colorCode)
{
    const size_t growth = colorCode.size() + kMarkEnd.size();
    size_t at = GbkFind(line, key);
    const bool found = at != std::string::npos;
    // Stops before the line would outgrow a record's text. The key still counts as found then, so
    // its mark is used up.
    while (at != std::string::npos && line.size() + growth <= CChatRecord::kMaxTextBytes) {
        // The end mark goes in first; inserting the colour code first would shift the position
        // behind the key.
        line.insert(at + key.size(), kMarkEnd).insert(at, colorCode);
        // Resumes behind the inserted text, so the same occurrence is not coloured twice. A 4-byte
        // key at 0 with a 10-byte code grows the line by 29, and the search goes on at 33. The
        // minimum of 1 keeps an empty key moving forward.
        at = GbkFind(line, key, at + growth + std::max<size_t>(key.size(), 1));
    }
    return found;
}

}  // namespace

CChatDataMgr::CChatDataMgr()
    : m_summaryFollowsChannels(LuaAux::GetLuaGlobal("ChatExContentShowByChannel", false)),
      m_logFileName(Format("ChatLog%s.dat", Tools::GetCurTimeStr()))
{}

void CChatDataMgr::SetShowChannel(int channel, bool show)
{
    m_shown.Set(channel, show);
    m_showSystem = channel == kChannelSystem && show;
}

void CChatDataMgr::SetShowAllChannel(bool showSystem)
{
    m_shown = {};
    m_showSystem = showSystem;
}

void CChatDataMgr::AddChatRecord(CChatRecord& record, bool fresh)
{
    // In MOBA mode outside a match, lines go to the lobby window and skip the scripts and the
    // usual windows. Speaker and system lines are not stored there.
    if (MOBAManager::IsOn() && !GameStatus::GetInstance()->m_inMobaMatch) {
        if (MOBALobby* lobby = GetWnd<MOBALobby>())
            lobby->AddChatContent(record);
        if (record.channel != kChannelSpeaker && record.kind != kLineSystem)
            AddRecord(record);
        return;
    }
    if (record.kind == kLineSystem && GameStatus::GetInstance()->m_inGame && LuaAux::FunctionExist(kSystemLineHook)) {
        CallLua(kSystemLineHook, StringHelper::convertGBKToUTF8(record.text, true),
                StringHelper::convertGBKToUTF8(record.sender, true));
    }
    // ReadSender runs before the script is called, so the sender's details and the own-line kind
    // are set even when no script function exists.
    if (const std::string ownName = Tools::GetPlayerSelfName(); fresh && !ownName.empty())
        OfferToScript(record, ReadSender(record, ownName));
    // Stored after the script's rewrite but before the windows get the record, so changes the
    // windows make do not reach the stored copies.
    AddRecord(record);
    ShowInWindows(record, fresh);
}

void CChatDataMgr::AddRecord(const CChatRecord& record)
{
    for (auto* lines : {&m_pending, &m_log}) {
        lines->push_back(record);
        // A loop rather than a single test, because the limit may have been lowered: going from
        // 100 to 50 trims both lists on the next line.
        while (lines->size() > m_recordLimit)
            lines->pop_front();
    }
}

void CChatDataMgr::AddSystemInfo(const std::string& text, RDColor textColor, RDColor fillColor)
{
    if (text.empty())
        return;
    // As GBK, so that the cut falls between characters.
    const std::string gbk = StringHelper::convertUTF8ToGBK(text, true);
    CChatRecord record(kChannelNear, kLineSystem, "", Tools::CutMarkup(gbk, CChatRecord::kMaxReceivedBytes));
    record.textColor = textColor;
    record.fillColor = fillColor;
    AddChatRecord(record, true);
}

CChatDataMgr::Records CChatDataMgr::Select(const std::function<bool(const CChatRecord&)>& test) const
{
    Records selected;
    std::ranges::copy_if(m_log, std::back_inserter(selected), test);
    return selected;
}

CChatDataMgr::Records CChatDataMgr::GetChatLogRecords(int channel) const
{
    // System lines made by AddSystemInfo carry kChannelNear, so without the test of the kind they
    // would appear among that channel's chat.
    return Select([&](const CChatRecord& record) { return record.channel == channel && record.kind != kLineSystem; });
}

CChatDataMgr::Records CChatDataMgr::GetSysChatLogRecords() const
{
    return Select([](const CChatRecord& record) { return record.kind == kLineSystem; });
}

void CChatDataMgr::ParseMarkedString(std::string& line)
{
    // The test itself changes the line: a mark whose key occurs is applied and erased, and the
    // others wait for a later line.
    std::erase_if(m_marks, [&](const auto& mark) { return ApplyMark(line, mark.first, mark.second); });
}

std::string CChatDataMgr::GetChatLogPath() const
{
    // The backslash is an ordinary character of the file's name.
    return Format("%s\\%s%s", GameStatus::GetInstance()->GetExteraDataPath(), Tools::GetPlayerSelfName(),
                  m_logFileName);
}

int CChatDataMgr::SaveChatLogToFile()
{
    // The name comes from the server, and must not lead into another folder.
    const std::string ownName = Tools::GetPlayerSelfName();
    // Nothing is written without a pending line or before the player's name is known. The result
    // is 1 in every case, so it does not tell whether a file was written.
    if (m_pending.empty() || ownName.empty() || ownName.find('/') != std::string::npos)
        return 1;

    const std::string path = GetChatLogPath();
    LogHeader header;
    std::string records;
    if (const auto earlier = ReadDiskFile(path); earlier && earlier->size() >= sizeof header) {
        std::memcpy(&header, earlier->data(), sizeof header);
        const size_t present = (earlier->size() - sizeof header) / sizeof(CChatRecord);
        // The stored count is limited to the whole records that the file holds: a count of 5 with
        // room for 3 keeps 3, and a negative count keeps none. An incomplete record at the end is
        // dropped.
        const size_t kept = std::min<size_t>(std::max(header.count, 0), present);
        records = earlier->substr(sizeof header, kept * sizeof(CChatRecord));
    }
    for (const CChatRecord& record : m_pending)
        records += BytesOf(record);
    // Counted from the bytes gathered, so the header matches the kept and the new records
    // together.
    header.count = static_cast<int32_t>(records.size() / sizeof(CChatRecord));
    // The whole file is written anew, earlier records included. Clearing the pending lines
    // afterwards keeps the next save from appending them twice.
    if (WriteDiskFile(path, std::string(BytesOf(header)) + records))
        m_pending.clear();
    return 1;
}
