#include "Classes/LuaCom/LuaBinder.h"

// LuaTopics.inc is written by the build, with one FOR_TOPIC per file of Classes/LuaCom/Api.
#define FOR_TOPIC(file) LUA_TOPIC(file);
#include "Classes/LuaCom/LuaTopics.inc"
#undef FOR_TOPIC

const LuaMembers& LuaMembers::Get()
{
    // Never destroyed, since a state that outlives main still points at its members.
    static const LuaMembers* const members = [] {
        auto* all = new LuaMembers;
#define FOR_TOPIC(file) Bind##file(all->ui, all->gui, all->cl);
#include "Classes/LuaCom/LuaTopics.inc"
#undef FOR_TOPIC
        return all;
    }();
    return *members;
}

void LuaBinder::DefIgnored(std::string name, Where where)
{
    Def(
        std::move(name), [] {}, where);
    m_members.back().takesAnyArguments = true;
}

std::shared_ptr<const void> LuaBinder::Keep(const void* target, void (*destroy)(const void*))
{
    return {target, destroy};
}

std::shared_ptr<const void> LuaBinder::KeepFunction(AnyFunction function)
{
    return std::make_shared<AnyFunction>(function);
}

void LuaBinder::AddMember(std::string name, std::initializer_list<LuaType> parameters, LuaType result,
                          LuaMember::Invoker invoke, std::shared_ptr<const void> target, Where where)
{
    name.erase(0, name.rfind(':') + 1);  // LUA_BIND of a static member
    m_members.push_back({std::move(name), parameters, result, invoke, std::move(target), where});
}

void LuaBinder::AllowNil(std::initializer_list<bool> allowed)
{
    for (size_t i = 0; i < allowed.size(); ++i)
        m_members.back().takesNil |= uint32_t{allowed.begin()[i]} << i;
}
