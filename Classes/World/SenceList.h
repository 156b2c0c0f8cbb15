// The scene's objects of one kind, in order of arrival and by GUID.
#pragma once

#include "Foundation/Core/RDSmartPtr.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class SenceList {
public:
    const std::vector<RDSmartPtr<T>>& All() const { return m_objects; }

    T* Find(uint64_t guid) const
    {
        const auto found = m_byGuid.find(guid);
        return found == m_byGuid.end() ? nullptr : found->second;
    }

    /// Does nothing when the GUID is listed already.
    void Add(uint64_t guid, RDSmartPtr<T> object)
    {
        if (m_byGuid.emplace(guid, object.get()).second)
            m_objects.push_back(std::move(object));
    }

    /// Removes the object and hands it over; null when there is none.
    RDSmartPtr<T> Take(uint64_t guid)
    {
        RDSmartPtr<T> object = Find(guid);
        if (m_byGuid.erase(guid))
            std::erase(m_objects, object);
        return object;
    }

    std::vector<RDSmartPtr<T>> TakeAll()
    {
        m_byGuid.clear();
        return std::exchange(m_objects, {});
    }

private:
    std::vector<RDSmartPtr<T>> m_objects;
    std::unordered_map<uint64_t, T*> m_byGuid;
};
