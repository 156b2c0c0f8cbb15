/*
 * Writes a few small magic and skill templates, loads them, and checks how magics fly, chain,
 * wait, are deleted and look to scripts. Skills, roles and scripts all put their magics into one
 * manager, which the fixture updates and renders after each scene frame. Most tests then compare
 * the live magics with a list of templates and targets, and the lengths of play are chosen to fall
 * between two events in the templates' timing.
 */
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/Magic/CMagicManagerCL.h"
#include "Classes/Magic/CMagicTemplateManagerCL.h"
#include "Classes/Magic/CSkillCL.h"
#include "Foundation/Text/Gbk.h"
#include "Platform/Engine/Counters.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Node.h"
#include "tests/Classes/Support/ActorStage.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Classes/Support/TestLua.h"

#include <gtest/gtest.h>

namespace {

// The values are the IDs in kMagics, so the two must change together.
enum : int { kFlash = 1, kBolt, kAura, kEcho, kEndless, kOverlong };

// Template 1 lasts 4 frames of 100 ms, so 400 ms. Template 2 flies 640 pixels a second and lists
// three children, of which ChildCount admits two. A LifeTime of -1 keeps 3 and 4 alive until they
// are deleted.
constexpr std::string_view kMagics = R"(<Root>
  <Magic ID="1" Name="火光" Image="1000100400" Frames="4" FrameTime="100" Field27="-7" Field28="1" Field175="a,,c"/>
  <Magic ID="2" Image="1000100300" Speed="640" ChildCount="2" ChildIDs="1,1,9" ChildDelays="0,200" ChildPlaces="0,1"/>
  <Magic ID="3" Image="4000000000" LifeTime="-1" ChildCount="1" ChildIDs="4" ChildMoments="1"/>
  <Magic ID="4" LifeTime="-1"/>
  <Magic ID="5" ChildCount="3" ChildIDs="5,5,5" ChildMoments="1,1,0"/>
  <Magic ID="6" ChildCount="1000"/>
</Root>)";
constexpr std::string_view kSkills = R"(<Root>
  <Skill ID="1"><Magic ID="2"/></Skill>
  <Skill ID="2"><Magic ID="1"/><Magic ID="4" On="FirstTarget"/><Magic ID="4" On="Caster" Delay="50"/></Skill>
</Root>)";

class Magic : public testing::Test, public ActorStage {
protected:
    // The base and the members are set up before this body runs, so the scene, the local player
    // and the monster are already there when the templates load.
    Magic()
    {
        const std::string root = Engine::FileSystem::GetWritablePath() + "templates/";
        for (const auto& [folder, text] : {std::pair("Magic", kMagics), std::pair("Skill", kSkills)}) {
            Engine::FileSystem::CreateDirectories(root + folder);
            Engine::FileSystem::WriteFile(root + folder + "/Test.xml", Gbk(text));
        }
        CMagicTemplateManagerCL::GetInstance()->Load(root);
    }

    void Play(int milliseconds)
    {
        // Rounds up to whole frames: Play(100) runs 6 of them, which is 102 ms.
        for (int time = 0; time < milliseconds; time += kFrameTime) {
            RunFrame();
            // The magics are moved after the scene, so they follow the roles' positions of the
            // same frame.
            magics.Update();
            magics.Render(Scene());
        }
    }

    /// Of each live magic, its template and the role it is aimed at (0 for a point).
    using Aims = std::vector<std::pair<int, uint64_t>>;
    Aims Live() const
    {
        Aims aims;
        for (const auto& [id, magic] : magics.GetActiveMagics()) {
            const MagicInfo& info = magic->GetInfo();
            aims.emplace_back(info.templateId, info.target.role ? info.target.role->GetID() : 0);
        }
        return aims;
    }

    CMagicManagerCL& magics = *CMagicManagerCL::GetInstance();
    RDSmartPtr<RoleCL> self{&Self()};
    RDSmartPtr<RoleCL> monster = AddMonster(kMonsterId, 1, {25, 20});  // 320 pixels away
};

TEST_F(Magic, FliesAfterItsTargetHitsChainsAndEnds)
{
    Play(100);
    // The baseline is taken after some frames, so that nodes made by those frames do not look like
    // leftovers of the magic at the end.
    const auto nodes = Engine::GetCounters().nodesAlive;
    CSkillCL::UseSkill(1, self, {monster});
    const int boltId = magics.GetActiveMagics().begin()->first;

    Play(250);
    // 640 pixels a second for 250 ms makes 160. The slack of 12 is just over one frame's flight,
    // about 11 pixels.
    EXPECT_NEAR(magics.GetMagicByID(boltId)->GetCurPos().x - self->GetCurPos().x, 160, 12);
    EXPECT_EQ(Scene().GetEffectLayer()->GetChildren().size(), 1u);

    // Five cells were 320 pixels, so seven are 448 and the flight takes 700 ms instead of 500.
    // After 600 ms the bolt would have hit at the old place but must still be under way here.
    monster->PlaceAt({27, 20});
    Play(350);
    EXPECT_EQ(Live(), (Aims{{kBolt, kMonsterId}})) << "the way has grown";
    // Now past 700 ms, the bolt is gone and its first child plays on the monster. The second child
    // has a delay of 200 ms and is not yet live.
    Play(130);
    ASSERT_EQ(Live(), (Aims{{kFlash, kMonsterId}}));
    EXPECT_EQ(magics.GetActiveMagics().begin()->second->GetInfo().topParentId, boltId);
    // At about 950 ms the second child has started on the caster, while the first, begun at about
    // 700 ms, still has some of its 400 ms left.
    Play(200);
    EXPECT_EQ(Live(), (Aims{{kFlash, kMonsterId}, {kFlash, kSelfId}}));
    // Both flashes are over by about 1300 ms, and this runs past 1400. No magic data and no
    // additional node may remain.
    Play(450);
    EXPECT_EQ(CMagicCL::data_magic_map.Count(), 0u);
    EXPECT_EQ(Engine::GetCounters().nodesAlive, nodes);
}

TEST_F(Magic, ASkillChoosesItsTargets)
{
    // The null target is skipped, so the monster counts as the first one. Magic 1 has no On and
    // goes to both remaining targets, the role and the point.
    CSkillCL::UseSkill(2, self, {nullptr, monster, MakeSmart<AttacAbleObject>(Engine::Vec2(5, 5))});
    // No skill has the ID 99, so this must add nothing to the list below.
    CSkillCL::UseSkill(99, self, {monster});
    // Long enough for the echo on the caster, which waits 50 ms.
    Play(60);
    EXPECT_EQ(Live(), (Aims{{kFlash, kMonsterId}, {kFlash, 0}, {kEcho, kMonsterId}, {kEcho, kSelfId}}));
}

TEST_F(Magic, ARoleThatLeavesTakesItsMagicsButNotThoseInFlight)
{
    monster->PlayMagic(kAura);
    // Still waiting when the monster goes. It would show up during the play below if only live
    // magics were taken away.
    magics.AddMagicToRole(kEcho, monster, 0, 100);
    CSkillCL::UseSkill(1, self, {monster});
    Scene().DelMonsterByID(kMonsterId, false);
    // The aura and its echo go with the role, while the bolt flies on towards a point, hence the
    // 0.
    EXPECT_EQ(Live(), (Aims{{kBolt, 0}}));
    Play(550);
    ASSERT_EQ(Live(), (Aims{{kFlash, 0}}));
    // The fixture's own pointer keeps the monster readable after the scene has dropped it, so its
    // last position can be compared.
    EXPECT_EQ(magics.GetActiveMagics().begin()->second->GetCurPos(), monster->GetCurPos());
}

TEST_F(Magic, DeletingByTemplateTakesTheChainAndByIdOnlyOne)
{
    self->PlayMagic(kAura);
    monster->PlayMagic(kAura);
    // Takes the echo along with the aura, but only on this role.
    self->StopMagic(kAura);
    EXPECT_EQ(Live(), (Aims{{kAura, kMonsterId}, {kEcho, kMonsterId}}));
    magics.RemoveAllMagic();

    const int kept = magics.AddMagicToPoint(kAura, {1, 2});
    magics.AddMagicToPoint(kAura, {3, 4});
    // Waits 50 ms, so the play below would reveal it if the deletion missed magics that have not
    // started.
    magics.AddMagicToPoint(kAura, {3, 4}, 0, 50);
    magics.DelMagicFromPoint(kAura, {3, 4});
    // By ID only the aura itself goes, and the echo that it set off stays.
    magics.DelMagic(kept);
    Play(100);
    EXPECT_EQ(Live(), (Aims{{kEcho, 0}}));
}

TEST_F(Magic, ATemplateThatSetsItselfOffComesToAnEnd)
{
    // Template 5 names itself as a child three times, so its chain would feed itself without a
    // limit.
    magics.AddMagicToPoint(kEndless, {1, 1});
    Play(500);
    EXPECT_EQ(Live(), Aims{});
}

TEST_F(Magic, ScriptsReadTemplates)
{
    TestLua lua;
    const auto field = [&](int id, int index) {
        return lua.Ret("UI:Lua_GetMagicTemplatePropByID(" + std::to_string(id) + ", " + std::to_string(index) + ")");
    };
    EXPECT_EQ(field(kFlash, 27), CLuaValue(-7));
    EXPECT_EQ(field(kFlash, 28), CLuaValue(true));
    // Above the largest signed 32-bit number, so it must reach Lua unsigned.
    EXPECT_EQ(field(kAura, 1), CLuaValue(4000000000u));
    EXPECT_EQ(field(kFlash, 31), CLuaValue(Gbk("火光")));
    EXPECT_EQ(field(kFlash, 32), CLuaValue());
    EXPECT_EQ(field(kFlash, 111), CLuaValue::EmptyTable());
    // The third ID in the template, 9, lies beyond ChildCount and is dropped.
    EXPECT_EQ(field(kBolt, 111), LuaList(1, 1));
    // The list is held to 16 entries although ChildCount, read as it stands on the next line, says
    // 1000.
    EXPECT_EQ(field(kOverlong, 159).Length(), 16);
    EXPECT_EQ(field(kOverlong, 30), CLuaValue(1000));
    // The empty middle entry of "a,,c" keeps its place, so "c" stays third.
    EXPECT_EQ(field(kFlash, 175)[3], CLuaValue("c"));
    EXPECT_EQ(field(kFlash, 239).Length(), 16);
    EXPECT_EQ(field(99, 0), CLuaValue());

    lua.Run("UI:Lua_GetMagicTemplateHandleByName('火光') handle = LuaRet");
    EXPECT_EQ(lua.Ret("UI:Lua_GetMagicTemplatePropByHandle(handle, 0)"), CLuaValue(1));
    EXPECT_EQ(lua.Ret("UI:Lua_GetMagicEntityPropByHandle(handle, 0)"), CLuaValue()) << "another kind's handle";
}

TEST_F(Magic, ScriptsAddInspectAndDelete)
{
    TestLua lua;
    EXPECT_EQ(lua.Ret("UI:Lua_GetActiveMagicObjIDList()"), CLuaValue::EmptyTable());
    // No role 77 is in the scene: the CL call answers 0, the UI call nil. Role IDs are passed as
    // text, since a Lua number cannot hold every 64-bit ID exactly.
    EXPECT_EQ(lua.Eval("CL:AddMagicToRole(4, '77', 0, 0)"), CLuaValue(0));
    EXPECT_EQ(lua.Ret("UI:Lua_AddMagicToRole(4, '77', 0, 0)"), CLuaValue());
    EXPECT_EQ(lua.Ret("UI:Lua_AddMagicToPoint(99, 1, 1, 0, 0)"), CLuaValue(0));

    // The second magic has the first as its parent and waits 100 ms.
    lua.Run("live = CL:AddMagicToRole(4, '1', 0, 0); waiting = CL:AddMagicToPoint(1, 30, 40, live, 100)");
    EXPECT_EQ(lua.Ret("UI:Lua_GetMagicEntityPropByObjID(live, 5)"), LuaList("0", "1"));
    EXPECT_EQ(lua.Ret("UI:Lua_GetDelayMagicObjIDList()"), LuaList(lua.Eval("waiting")));
    EXPECT_EQ(lua.Ret("UI:Lua_GetDelayMagicPropByObjID(waiting, 0)"), CLuaValue());
    EXPECT_EQ(lua.Ret("UI:Lua_GetDelayMagicPropByObjID(waiting, 3)"), lua.Eval("live"));
    EXPECT_EQ(lua.Ret("UI:Lua_GetDelayMagicPropByObjID(waiting, 4)"), LuaList(LuaList(30, 40), LuaList(30, 40)));

    // The waiting magic starts and keeps its ID, which the script goes on using.
    Play(120);
    EXPECT_EQ(lua.Ret("UI:Lua_GetActiveMagicCount()"), CLuaValue(2));
    lua.Run("UI:Lua_GetMagicEntityHandleByObjID(waiting) handle = LuaRet");
    EXPECT_EQ(lua.Ret("UI:Lua_GetMagicEntityPropByHandle(handle, 1)"), CLuaValue(1));
    // Only the parent is named, but its child goes too. The child is far from the end of its 400
    // ms, so the nil below comes from the deletion.
    lua.Run("CL:DelMagicFromRole(4, '1')");
    EXPECT_EQ(lua.Ret("UI:Lua_GetMagicEntityPropByHandle(handle, 1)"), CLuaValue());
}

TEST_F(Magic, ScriptsReadBuffsSuitsAndAttributes)
{
    TestLua lua;
    // An empty value stands for nil, which is expected for an index out of range or an ID that is
    // not in the table.
    const std::pair<const char*, CLuaValue> cases[] = {
        {"BuffProp(4, 1)", "Wolf Form"}, {"BuffProp(3, 11)", -3},    {"BuffProp(2, 30)", true},
        {"BuffProp(2, 36)", 2031},       {"BuffProp(2, 40)", 33},    {"BuffProp(4, 49)", 1},
        {"BuffProp(4, 50)", 0},          {"BuffProp(4, 51)", {}},    {"BuffProp(4, -1)", {}},
        {"SuitPropByID(1, 2)", 2},       {"SuitPropByID(1, 31)", 0}, {"SuitPropByID(1, 32)", {}},
        {"AttrProp(65538, 0)", 2},       {"AttrProp(2, 4)", {}},     {"AttrProp(9999, 0)", {}},
    };
    for (const auto& [call, value] : cases)
        EXPECT_EQ(lua.Ret(std::string("UI:Lua_Get") + call), value) << call;
}

TEST(SoundMembers, ToggleTheMuteAndNameVoices)
{
    TestClient client;
    for (const bool muted : {true, false}) {
        // The argument is the same both times, so the change from muted to unmuted shows that the
        // call toggles.
        client.Eval("CL:OnSoundMute(1)");
        EXPECT_EQ(CSoundManagerCL::GetInstance()->m_allMute, muted);
    }
    client.Eval("CL:SetGongShaSound(2, 'shout') CL:SetHintSound(1, 'hint')");
    EXPECT_EQ(GameSence::GetInstance()->GetGongShaSound(2), "shout");
    EXPECT_EQ(GameSence::GetInstance()->GetHintSound(1), "hint");
}

}  // namespace
