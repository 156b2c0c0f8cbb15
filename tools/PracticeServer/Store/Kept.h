// A feature's shared state that the world's file keeps, such as the mailboxes: taken for change, its tables are put
// again at the next keep, and only then. Reading it marks nothing, and it changes through `Change` alone: the compiler
// finds every writer, as long as the state holds no pointer to what it does not own. Its tables are shared ones
// (`Rows::Shared`).
#pragma once

#include "tools/PracticeServer/Store/KeptTable.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Practice::Store {

template <class T>
class Kept {
public:
    /// The shared tables that hold it; a table of roles' rows or of rows each on its own is std::logic_error, since
    /// its rows are put again by role or by row, not whole.
    Kept(std::initializer_list<KeptTable*> tables) : m_tables(tables)
    {
        for (KeptTable* table : m_tables) {
            if (!table->IsShared())
                throw std::logic_error("The kept table " + table->GetName() +
                                       " is not shared, and cannot be in a Kept");
            table->HeldInKept(&m_changed);
        }
    }
    // Its tables hold its mark.
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    /// To change; all of its tables are put again at the next keep, none of their rows if none is put.
    T& Change()
    {
        if (!m_changed) {
            m_changed = true;
            for (KeptTable* table : m_tables)
                table->Restate(int64_t{0});
        }
        return m_value;
    }

    /// For `Rules::OnKeep`: whether it was taken for change since the last keep, when its rows are to be put.
    bool TakeChanged() { return std::exchange(m_changed, false); }

private:
    std::vector<KeptTable*> m_tables;
    T m_value{};
    bool m_changed = false;
};

}  // namespace Practice::Store
