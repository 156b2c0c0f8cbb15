/*
 * Holds chat lines in memory as fixed-size records and stores them on disk as the same raw bytes,
 * one after another. TakeOwnFile decides which player's file is in use, and both LoadFromFile and
 * AddRecord go through it first. SaveToFile writes to the path taken last, so nothing is written
 * before an own player is known.
 */
#include "Classes/DataMgr/CFriendChatRecordMgr.h"

#include "Classes/World/GameSence.h"
#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/Format.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes no terminator, so the field must still be zeroed by its member initialiser. A value of
// 300 bytes keeps its first 255, and the last byte stays 0.
void CopyField(char (&field)[CFriendChatRecord::kFieldBytes], std::string_view value)
{
    const size_t length = std::min(value.size(), CFriendChatRecord::kFieldBytes - 1);
    std::memcpy(field, value.data(), length);
}

}  // namespace

CFriendChatRecord::CFriendChatRecord(std::string_view from, std::string_view to, std::string_view line, int64_t time)
    : timeStamp(time)
{
    CopyField(sender, from);
    CopyField(receiver, to);
    CopyField(text, line);
}

std::string_view CFriendChatRecord::FieldView(const char (&field)[kFieldBytes])
{
    return {field, strnlen(field, kFieldBytes)};
}

CFriendChatRecordMgr::~CFriendChatRecordMgr()
{
    SaveToFile(-1);
}

bool CFriendChatRecordMgr::TakeOwnFile()
{
    const uint64_t own = GameSence::GetInstance()->GetPlayerSelfID();
    if (own == 0 || (own == m_ownerId && !m_path.empty()))
        return false;
    // What the last player said stays in that player's file.
    SaveToFile(-1);
    // Set after the save above, which still needs the former m_path.
    m_ownerId = own;
    // The folder has no separator at its end, so the file lies beside "chat", its name beginning with it.
    const std::string folder = FileBase::GetInstance()->GetCurWorkPath() + "/res/data/friend/chat";
    RDCreateDirectory(folder);
    m_path = Format("%sfriend_chat_%lld", folder, static_cast<long long>(own));
    // m_records still holds the former player's lines here; LoadFromFile clears them.
    return true;
}

void CFriendChatRecordMgr::LoadFromFile()
{
    TakeOwnFile();
    m_records.clear();
    if (m_path.empty())
        return;
    const auto bytes = ReadDiskFile(m_path);
    if (!bytes)
        return;
    for (size_t offset = 0; offset < bytes->size(); offset += sizeof(CFriendChatRecord)) {
        // A short last block is read into a zeroed record, as a whole one.
        CFriendChatRecord record;
        // A file of 1000 bytes gives one whole record of 776 and a rest of 224, which reaches no
        // further than the sender; the check for empty fields then drops it.
        std::memcpy(&record, bytes->data() + offset, std::min(sizeof record, bytes->size() - offset));
        // A field without its terminator would read past itself.
        record.sender[CFriendChatRecord::kFieldBytes - 1] = 0;
        record.receiver[CFriendChatRecord::kFieldBytes - 1] = 0;
        record.text[CFriendChatRecord::kFieldBytes - 1] = 0;
        if (!record.Sender().empty() && !record.Receiver().empty() && !record.Text().empty())
            m_records.push_back(Decrypt(record));
    }
}

void CFriendChatRecordMgr::AddRecord(const CFriendChatRecord& record, bool save)
{
    if (TakeOwnFile())
        LoadFromFile();
    // Added after any load, so the earlier lines stay in front of the new one.
    m_records.push_back(record);
    if (save)
        SaveToFile(kKeptInFile);
}

bool CFriendChatRecordMgr::SaveToFile(int keep)
{
    const size_t count = m_records.size();
    // With 50 records, a `keep` of 20 starts at 30. With 5 records the inner min limits the
    // subtraction to 5, so the unsigned result is 0 and does not wrap. A `keep` of 0 starts at the
    // end and writes nothing.
    const size_t first = keep == -1 ? 0 : count - std::min<size_t>(count, static_cast<size_t>(std::max(keep, 0)));
    if (first >= count || m_path.empty())
        return false;
    std::string bytes;
    bytes.reserve((count - first) * sizeof(CFriendChatRecord));
    for (size_t i = first; i < count; ++i) {
        const CFriendChatRecord stored = Encrypt(m_records[i]);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return WriteDiskFile(m_path, bytes);
}

std::vector<CFriendChatRecord> CFriendChatRecordMgr::GetRecords(const std::string& a, const std::string& b) const
{
    std::vector<CFriendChatRecord> found;
    if (a.empty() || b.empty())
        return found;
    for (const CFriendChatRecord& record : m_records) {
        if ((record.Sender() == a && record.Receiver() == b) || (record.Sender() == b && record.Receiver() == a))
            found.push_back(record);
    }
    return found;
}
