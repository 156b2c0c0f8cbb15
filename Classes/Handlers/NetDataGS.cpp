#include "Classes/Handlers/NetDataGS.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/Connection/CProtocolMgr.h"

namespace {

/// Lowers the flag again even when a handler throws.
struct HeroPackageScope {
    HeroPackageScope() { CNetMgr::GetInstance()->SetHeroPackage(true); }
    ~HeroPackageScope() { CNetMgr::GetInstance()->SetHeroPackage(false); }
};

}  // namespace

void NetDataGS::OnRecv_DummyPackage(Proto::DummyPackage& message)
{
    // A wrapper inside a wrapper lies in the very area that its content would be decoded into.
    if (CNetMgr::GetInstance()->IsHeroPackage())
        return;
    const HeroPackageScope scope;
    CProtocolMgr::GetInstance()->HandleDummyPkg(message);
}
