// The world scene as the client has it: the part that makes the hero and reaches the windows.
#pragma once

#include "Classes/World/GameSence.h"
#include "Foundation/Core/T_Singleton.h"

class GameSenceCL final : public GameSence, public T_Singleton<GameSenceCL> {
public:
    using T_Singleton::GetInstance;
    using T_Singleton::PeekInstance;

    void CreateHero() override;
    void OnTargetChosen(RoleCL& target) override;

private:
    friend T_Singleton;

    ~GameSenceCL() override;

    void OnMonsterRemoveAfterDie(uint64_t guid) override;
    void FlyItemToPlayer(const SenceItem& item) override;
};
