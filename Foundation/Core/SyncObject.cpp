#include "Foundation/Core/SyncObject.h"

#include <pthread.h>

namespace {

class PosixSyncObjectImpl final : public SyncObjectImpl {
public:
    ~PosixSyncObjectImpl() override { pthread_mutex_destroy(&m_mutex); }
    void SynchronizeStart() override { pthread_mutex_lock(&m_mutex); }
    void SynchronizeEnd() override { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

}  // namespace

SyncObject::SyncObject() : m_impl(std::make_unique<PosixSyncObjectImpl>()) {}
