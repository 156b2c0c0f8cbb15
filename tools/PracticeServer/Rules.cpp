#include "tools/PracticeServer/Rules.h"

#include "tools/PracticeServer/LoginRules.h"
#include "tools/PracticeServer/PracticeServer.h"
#include "tools/PracticeServer/RoleRules.h"

void Practice::AddAllRules(PracticeServer& server)
{
    server.AddRules<LoginRules>();
    server.AddRules<RoleRules>();
}
