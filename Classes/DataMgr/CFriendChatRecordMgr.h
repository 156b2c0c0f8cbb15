// The one-to-one friend chat lines of the own player. The most recent of them are kept in a file of the player's
// own, so that a chat window can show the earlier conversation with a partner.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

/// One line, the same in memory and in the file. Names and text are GBK, zero-terminated.
struct CFriendChatRecord {
    static constexpr size_t kFieldBytes = 256;

    CFriendChatRecord() = default;
    CFriendChatRecord(std::string_view from, std::string_view to, std::string_view line, int64_t time);

    std::string_view Sender() const { return FieldView(sender); }
    std::string_view Receiver() const { return FieldView(receiver); }
    std::string_view Text() const { return FieldView(text); }

    char sender[kFieldBytes] = {};
    char receiver[kFieldBytes] = {};
    char text[kFieldBytes] = {};
    int64_t timeStamp = 0;

private:
    static std::string_view FieldView(const char (&field)[kFieldBytes]);
};
static_assert(sizeof(CFriendChatRecord) == 776 && offsetof(CFriendChatRecord, timeStamp) == 768);

class CFriendChatRecordMgr : public T_Singleton<CFriendChatRecordMgr> {
public:
    /// How many lines a saving add keeps in the file.
    static constexpr int kKeptInFile = 20;

    ~CFriendChatRecordMgr();

    /// Takes the own player's file, then reads it anew. Needs the own player.
    void LoadFromFile();
    /// Reads the own player's file first when it is not the one in use, so that a saving add keeps earlier lines.
    void AddRecord(const CFriendChatRecord& record, bool save);
    /// Writes the last `keep` records, or all for -1; false when there is none or the file cannot be written.
    bool SaveToFile(int keep);
    /// Both directions of the conversation between `a` and `b`, in the order of arrival; nothing for an empty name.
    std::vector<CFriendChatRecord> GetRecords(const std::string& a, const std::string& b) const;

    const std::string& GetPath() const { return m_path; }
    const std::vector<CFriendChatRecord>& GetAllRecords() const { return m_records; }

    // The file holds the records as they are; these are the places to change that.
    static CFriendChatRecord Encrypt(const CFriendChatRecord& record) { return record; }
    static CFriendChatRecord Decrypt(const CFriendChatRecord& record) { return record; }

private:
    /// Makes the own player's file the one in use; a change of player drops the other player's lines. False when
    /// the file in use stays (also when there is no own player).
    bool TakeOwnFile();

    std::string m_path;
    uint64_t m_ownerId = 0;
    std::vector<CFriendChatRecord> m_records;
};
