#pragma once

#include <cstdint>
#include <map>

namespace DATA {

/// The live records of a table that scripts hold by handle. A handle is a counter value that is never given out again,
/// so one from before a reload finds nothing, even if a new record has taken the old address.
template <class Record>
class RecordRegistry {
public:
    void Enter(Record* record)
    {
        m_handles[record] = ++m_lastHandle;
        m_records[m_lastHandle] = record;
    }

    void Erase(const Record* record)
    {
        m_records.erase(HandleOf(record));
        m_handles.erase(record);
    }

    /// 0 for anything but a live record.
    uint32_t HandleOf(const Record* record) const
    {
        const auto found = m_handles.find(record);
        return found == m_handles.end() ? 0 : found->second;
    }

    Record* Find(uint32_t handle) const
    {
        const auto found = m_records.find(handle);
        return found == m_records.end() ? nullptr : found->second;
    }

    size_t Count() const { return m_records.size(); }

private:
    std::map<const Record*, uint32_t> m_handles;
    std::map<uint32_t, Record*> m_records;
    uint32_t m_lastHandle = 0;
};

}  // namespace DATA
