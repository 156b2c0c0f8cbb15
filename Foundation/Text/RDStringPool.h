// Ready-made RDStrings for temporary results. Main thread only.
#pragma once

#include "Foundation/Core/PooledList.h"
#include "Foundation/Core/T_Singleton.h"
#include "Foundation/Text/RDString.h"

class RDStringPool : public T_Singleton<RDStringPool> {
public:
    RDStringPool();
    static RDStringPool* getInstance() { return GetInstance(); }

    /// An empty string, which is the caller's until it is returned.
    RDString* getStringItem();
    void returnStringItem(RDString* item);

private:
    TinyMemeoryAlloctor m_nodes;
    CPP_Algorithm::list<std::unique_ptr<RDString>> m_idle{m_nodes};
};
