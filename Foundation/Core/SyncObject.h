// The foundation's mutex, which is not recursive, and the scoped lock that takes it.
#pragma once

#include <memory>

/// What a platform provides for a SyncObject.
class SyncObjectImpl {
public:
    virtual ~SyncObjectImpl() = default;
    virtual void SynchronizeStart() = 0;
    virtual void SynchronizeEnd() = 0;
};

class SyncObject {
public:
    SyncObject();
    virtual ~SyncObject() = default;

    void SynchronizeStart() { m_impl->SynchronizeStart(); }
    void SynchronizeEnd() { m_impl->SynchronizeEnd(); }

private:
    const std::unique_ptr<SyncObjectImpl> m_impl;
};

class AutoSync {
public:
    [[nodiscard]] explicit AutoSync(SyncObject& sync) : m_sync(sync) { m_sync.SynchronizeStart(); }
    ~AutoSync() { m_sync.SynchronizeEnd(); }
    AutoSync(const AutoSync&) = delete;
    AutoSync& operator=(const AutoSync&) = delete;

private:
    SyncObject& m_sync;
};
