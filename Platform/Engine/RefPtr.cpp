#include "Platform/Engine/RefPtr.h"

namespace Engine {

// Not inline: where the compiler sees two releases of one object, it takes the second for a use after free.
void RefCounted::Release() const
{
    if (--m_refCount == 0)
        delete this;
}

}  // namespace Engine
