#include "Foundation/Core/RDSmartPointBaseCL.h"

void RDSmartPointBaseCL::Release() const
{
    if (m_refCount-- <= 1)
        delete this;
}
