// Starting the client in the arena mode, by the flag file of its data folder.
#include "tools/Drive/Driver.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr char kFlagFile[] = "ArenaMode";

CLuaValue ArenaMode(Driver& driver, const CLuaValue& arguments)
{
    const std::filesystem::path flag = driver.Client().DataPath() + kFlagFile;
    if (arguments[1].GetBool())
        std::ofstream(flag) << "on\n";
    else
        std::filesystem::remove(flag);
    return {};
}

const DriverFunctions kFunctions = {
    {"arena_mode", ArenaMode},
};

}  // namespace
