#pragma once

#include "Foundation/Core/RecordRegistry.h"
#include "GameData/Tables/FieldList.h"
#include "GameData/Tables/TableFile.h"

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

// What all config classes share. Each derives from one of the templates here, by the kind of index that it needs, and
// names its file in `kFile`. All texts are GBK. When keys repeat, an index holds the later record and `records` both.

namespace DATA {

/// Owns the records, and the one instance of `Config`.
template <class Config, class RecordType>
class Table {
public:
    using Record = RecordType;

    /// Null while the table does not exist.
    static inline Config* sm_poInstance = nullptr;

    std::vector<Record*> records;  // in file order

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    ~Table()
    {
        if constexpr (kRegistered) {
            for (const Record* record : records)
                Record::Registry().Erase(record);
        }
    }

    static bool CreateInstance()
    {
        if (!sm_poInstance)
            sm_poInstance = new Config;
        return true;
    }

    static void DestoryInstance() { delete std::exchange(sm_poInstance, nullptr); }

    /// Replaces the instance by an empty one.
    static Config& RecreateInstance()
    {
        DestoryInstance();
        CreateInstance();
        return *sm_poInstance;
    }

    /// Appends the rows of an XML file. `Config::kFile` says whether a bad file gives false or an exception.
    bool Load(const std::string& path)
    {
        return Config::kFile.ReadRows(path, [this](const TiXmlElement& element) {
            Record record{};
            Config::FillData(record, element);
            FillMapping(record);
        });
    }

    static void FillData(Record& record, const TiXmlElement& element)
    {
        FieldList::Of<Record>().ReadElement(element, &record);
    }

    /// Appends a copy of `record`, enters it into the indexes and returns it.
    Record* FillMapping(const Record& record) { return Enter(&m_storage.emplace_back(record)); }

    /// FillMapping of the record that a cache image holds, built in its place.
    Record* FillMappingFromImage(const char* image)
    {
        Record* stored = &m_storage.emplace_back();
        FieldList::Of<Record>().ReadImage(image, stored);
        return Enter(stored);
    }

protected:
    template <class Map, class Key>
    static Record* Find(const Map& index, const Key& key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

private:
    static constexpr bool kRegistered = requires { Record::Registry(); };

    void Index(Record*) {}

    Record* Enter(Record* stored)
    {
        records.push_back(stored);
        if constexpr (kRegistered)
            Record::Registry().Enter(stored);
        static_cast<Config*>(this)->Index(stored);
        return stored;
    }

    std::deque<Record> m_storage;
};

// The number's key type is deduced from a body, so that a text field never names make_unsigned of its array type.
template <class Record, std::integral Field>
auto KeyOfField(Field Record::*)
{
    return std::make_unsigned_t<Field>{};
}
template <class Record, size_t N>
std::string KeyOfField(char (Record::*)[N]);

/// The key type of an index over a field: a string for a text, the unsigned type for a number.
template <auto kField>
using KeyOf = decltype(KeyOfField(kField));

/// Hashes a text as a view of it, so that a look-up by a view makes no string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// Indexed by one field, and by `keyName` where the record has one.
template <class Config, class Record, auto kKey>
class KeyedTable : public Table<Config, Record> {
public:
    using Key = KeyOf<kKey>;

    std::map<Key, Record*> byId;
    /// Hashed: a server looks a row up by its key name at every request that names one, as a purchase names its goods.
    std::unordered_map<std::string, Record*, TextHash, std::equal_to<>> byKeyName;

    Record* Get(const Key& key) const { return this->Find(byId, key); }
    bool Has(const Key& key) const { return byId.contains(key); }
    Record* GetByKeyName(std::string_view keyName) const { return this->Find(byKeyName, keyName); }

private:
    friend Table<Config, Record>;

    void Index(Record* record)
    {
        byId[record->*kKey] = record;
        if constexpr (requires { record->keyName; })
            byKeyName[record->keyName] = record;
    }
};

/// Indexed by one field, then by a second.
template <class Config, class Record, auto kOuter, auto kInner>
class NestedTable : public Table<Config, Record> {
public:
    std::map<KeyOf<kOuter>, std::map<KeyOf<kInner>, Record*>> byId;

    Record* Get(const KeyOf<kOuter>& outer, const KeyOf<kInner>& inner) const
    {
        const auto found = byId.find(outer);
        return found == byId.end() ? nullptr : this->Find(found->second, inner);
    }

private:
    friend Table<Config, Record>;

    void Index(Record* record) { byId[record->*kOuter][record->*kInner] = record; }
};

/// Lists, in file order, the records that share a `GroupKey()`.
template <class Config, class Record>
class GroupedTable : public Table<Config, Record> {
public:
    std::map<std::string, std::vector<Record*>, std::less<>> groups;

    /// Null when no record has that key.
    const std::vector<Record*>* Get(std::string_view key) const
    {
        const auto found = groups.find(key);
        return found == groups.end() ? nullptr : &found->second;
    }

private:
    friend Table<Config, Record>;

    void Index(Record* record) { groups[record->GroupKey()].push_back(record); }
};

}  // namespace DATA
