/*
 * Builds a world scene with tables, texts and a local player, and lets tests fill it and drive it
 * frame by frame. Players and monsters enter through the same scene calls that take appearance
 * records, and are then fetched back by GUID. The scene is a shared instance, so the helpers need
 * a constructed stage first.
 */
#include "tests/Classes/Support/ActorStage.h"

#include "Classes/Handlers/NetDataGS.h"
#include "Foundation/Core/SystemUtil.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

/// The local player as far as the scene knows it: it has no will of its own.
class PuppetSelf final : public CPlayer {
public:
    bool IsPlayerSelf() const override { return true; }
};

}  // namespace

ActorStage::ActorStage(const CanvasOptions& options) : CanvasFixture(options)
{
    RDSetTickCount(SystemUtil::getTime());
    // LoadData reads from this path, so it must be set first.
    DBManager::GetInstance()->SetDBDataPath(ContentDir() + "DB/");
    DBManager::GetInstance()->LoadData();
    MultiLanguageManager::GetInstance()->Init();

    Scene().AttachTo(*Root(), 0);
    Scene().SetRoleMapSize(100, 100);
    const auto self = MakeSmart<PuppetSelf>();
    // The scene gets the puppet and its ID before the appearance, whose record bears the same ID.
    Scene().SetPlayer(self);
    Scene().SetPlayerSelfID(kSelfId);
    Scene().OnPlayerAppear(self, PlayerRecord(kSelfId, "Self", kSelfCell), false);
}

SRoleProp ActorStage::PlayerRecord(uint64_t guid, std::string_view name, TerrainPoint cell)
{
    SRoleProp record;
    record.roleId = guid;
    CopyText(record.name, name);
    record.x = static_cast<uint16_t>(cell.x);
    record.y = static_cast<uint16_t>(cell.y);
    record.direction = kDirectionDown;
    record.appearLevel = 1;
    record[RoleAttr::Job] = kJobWarrior;
    record[RoleAttr::Sex] = kSexMan;
    record[RoleAttr::Hp] = record[RoleAttr::MaxHp] = 100;
    // Comes last, because it works on the record filled in above.
    NetDataGS::ConvertPropertyByDB(record);
    return record;
}

RDSmartPtr<CPlayer> ActorStage::AddPlayer(const SRoleProp& record)
{
    // No ready object is passed, unlike for the local player, so the result has to be looked up by
    // its ID.
    Scene().OnPlayerAppear(nullptr, record, false);
    return Scene().GetOtherPlayer(record.roleId);
}

RDSmartPtr<CMonster> ActorStage::AddMonster(uint64_t guid, uint32_t templateId, TerrainPoint cell)
{
    _SMonsterAppear record;
    record.guid = guid;
    record.templateId = templateId;
    record.x = static_cast<uint16_t>(cell.x);
    record.y = static_cast<uint16_t>(cell.y);
    record.hp = record.maxHp = 100;
    record.moveSpeed = 400;
    Scene().OnMonsterAppear(record, false);
    return Scene().GetMonster(guid);
}

void ActorStage::RunFrame()
{
    // The clock is set first, so that update and render work with the time of this frame. The
    // camera is read after the update, which may have moved it.
    RDSetTickCount(SystemUtil::getTime());
    Scene().Update();
    const Engine::Vec2 camera = Scene().GetCameraPos();
    Scene().Render(camera.x, camera.y);
    Step();
}

void ActorStage::RunFor(int milliseconds)
{
    // Rounds up to whole frames: 100 ms takes 6 frames of 17 ms.
    for (int time = 0; time < milliseconds; time += kFrameTime)
        RunFrame();
}
