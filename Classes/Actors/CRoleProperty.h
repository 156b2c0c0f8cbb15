// The property record that every role owns for its lifetime.
#pragma once

#include "Classes/Actors/SRoleProp.h"
#include "Foundation/Core/RDSmartPointBaseCL.h"

class CRoleProperty : public RDSmartPointBaseCL {
public:
    /// Copies the look, job, sex and name, and nothing else.
    void UpdataAppearData(const SRoleProp& source);

    SRoleProp prop;
    int32_t moveSpeed = 440;  ///< milliseconds a step
};
