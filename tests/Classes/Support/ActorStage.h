// The world scene with the starter tables, texts and pictures and a local player, without the rest of the client.
#pragma once

#include "Classes/Actors/CMonster.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "tests/Foundation/Support/CanvasFixture.h"

class ActorStage : public CanvasFixture {
public:
    static constexpr uint64_t kSelfId = 1;
    static constexpr uint64_t kOtherId = 2;
    static constexpr uint64_t kMonsterId = 0x2000000000000001;
    static constexpr uint64_t kNpcId = 0x3000000000000001;
    static constexpr uint64_t kItemId = 0x4000000000000001;
    static constexpr TerrainPoint kSelfCell{20, 20};
    static constexpr int kFrameTime = 17;

    explicit ActorStage(const CanvasOptions& options = {});

    static GameSence& Scene() { return *GameSence::GetInstance(); }
    static CPlayer& Self() { return *Scene().GetSelfRole(); }
    /// A level 1 warrior with 100 hit points and the default look.
    static SRoleProp PlayerRecord(uint64_t guid, std::string_view name, TerrainPoint cell);
    static RDSmartPtr<CPlayer> AddPlayer(const SRoleProp& record);
    /// With 100 hit points, at 400 ms a step.
    static RDSmartPtr<CMonster> AddMonster(uint64_t guid, uint32_t templateId, TerrainPoint cell);

    /// Updates and renders the scene, and visits its nodes.
    void RunFrame();
    void RunFor(int milliseconds);
};
