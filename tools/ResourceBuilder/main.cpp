/*
 * Turns the command line into either a contact sheet or a full build, both sharing one cache, and
 * reports the outcome through the exit code.
 */
#include "tools/ResourceBuilder/Art/ContactSheet.h"
#include "tools/ResourceBuilder/Builder.h"

#include <iostream>
#include <vector>

namespace {

constexpr char kUsage[] = "usage: tarnix-resources SOURCE_DIR OUT_DIR [LUA_EVENTS_HEADER]\n"
                          "       tarnix-resources --contact SOURCE_DIR SHEET|ID_PREFIX OUT_PNG\n";

}  // namespace

// Returns 0 on success, 1 when an exception ends the work and 2 for wrong arguments. The try block
// spans the whole body, so a failure to set up the cache is reported too.
int main(int argc, char** argv)
try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Resources::Cache cache(Resources::Cache::UserFolder());
    if (arguments.size() == 4 && arguments[0] == "--contact") {
        Resources::WriteContactSheet(arguments[1], arguments[2], arguments[3], cache);
    } else if ((arguments.size() == 2 || arguments.size() == 3) && !arguments[0].starts_with('-')) {
        // An empty path stands for no header, and BuildScripts then generates no event script.
        const Resources::fs::path luaEvents = arguments.size() == 3 ? arguments[2] : "";
        if (const int changed = Resources::Build(arguments[0], arguments[1], cache, luaEvents))
            std::cout << "Content: " << changed << " files changed\n";
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
