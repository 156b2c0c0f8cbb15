// scripts/: Lua scripts and layouts are checked and go into the two archives.
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/ZipWriter.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>

namespace Resources {
namespace {

// Name of the event script inside the archive. BuildScripts also uses it to spot a source file
// that would clash with the generated one.
constexpr char kEventScript[] = "GameEventDefine.lua";

// Returns the script unchanged once Lua has compiled it. The chunk is loaded but not called, so no
// script code runs during the build. The unique_ptr closes the Lua state on the throwing path too.
std::string ReadCheckedScript(const fs::path& path)
{
    const std::string script = ReadFile(path);
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    if (luaL_loadbuffer(lua.get(), script.data(), script.size(), "=") == 0)
        return script;

    // Without a chunk name the message reads ":line: what".
    const std::string message = lua_tostring(lua.get(), -1);
    // For ":12: unexpected symbol", skipping the first colon lets atoi read 12 and stop at the
    // next colon; the text after the first blank becomes the message.
    throw BuildError({path, std::atoi(message.c_str() + 1)}, message.substr(message.find(' ') + 1));
}

std::string MakeImageNamesScript(const std::map<std::string, int64_t>& names)
{
    std::string script = "-- Made by tarnix-resources from the names in res/art.\n";
    std::string openTable;
    for (const auto& [name, id] : names) {
        // The map is sorted, so names with one prefix are adjacent and each table is opened once.
        // "Icons.Sword" first yields "Icons = Icons or {}", which keeps a table that already
        // exists.
        if (const std::string table = name.substr(0, name.find('.')); table != openTable) {
            script += "\n" + table + " = " + table + " or {}\n";
            openTable = table;
        }
        script += name + " = " + std::to_string(id) + "\n";
    }
    return script;
}

// Keeps the order of `names`. Long brackets spare the file names any escaping.
std::string MakeLibraryListScript(const std::vector<fs::path>& names)
{
    std::string script = "-- Made by tarnix-resources: the library scripts that run at start-up.\nLibraryList = {\n";
    for (const fs::path& name : names)
        script += "    [[" + name.string() + "]],\n";
    return script + "}\n";
}

/// GameEventId from the rows of the header's `enum class LuaEvent`: its comments too, and nothing else.
std::string MakeEventScript(const fs::path& header)
{
    // regex_match must cover the whole line, so "kLogin = 3, // who" passes, while a computed
    // value or a missing comma is refused. Such a row is valid in a Lua table as it stands.
    static const std::regex kRow(R"(\s*\w+ = \d+,\s*(//.*)?)");
    static const std::regex kComment(R"(\s*(//.*)?)");
    std::string script = "-- Made by tarnix-resources from " + header.filename().string() +
                         ": the numbers of the game's events, with their arguments.\n\nGameEventId = {\n";
    std::istringstream lines(ReadFile(header));
    bool inside = false;
    // Counts the lines before the enum too, so that an error points at the right line of the
    // header.
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!inside) {
            // The opening brace has to stand on this line: a line holding only "{" would match
            // neither pattern below.
            inside = line.starts_with("enum class LuaEvent ");
            continue;
        }
        if (line.starts_with("};"))
            return script + "}\n";
        if (!std::regex_match(line, kRow) && !std::regex_match(line, kComment))
            throw BuildError({header, number}, "expected 'Name = number,' with a comment or none");
        // Turns the C++ comment into a Lua one. Only the first "//" is replaced, as the rest of
        // the line is then already comment.
        if (const size_t comment = line.find("//"); comment != line.npos)
            line.replace(comment, 2, "--");
        script += line + "\n";
    }
    throw BuildError({header}, "no complete 'enum class LuaEvent'");
}

}  // namespace

// Has to run after BuildArt, which fills context.imageNames; before it, ImageNames.lua would be
// written without any names.
void BuildScripts(BuildContext& context)
{
    const fs::path folder = context.sources / "scripts";
    ZipWriter layouts;
    ZipWriter libraries;
    libraries.Add("ImageNames.lua", MakeImageNamesScript(context.imageNames), {context.sources / "art"});

    std::vector<fs::path> startLibraries;
    for (const auto& path : ListFiles(folder, ".lua")) {
        // A hand-written event script is accepted only when no header was given, as otherwise two
        // entries would bear the same name.
        if (path.filename() == kEventScript && !context.luaEvents.empty())
            throw BuildError({path}, "the event numbers come from " + context.luaEvents.string());
        const fs::path relative = path.lexically_relative(folder);
        // Compares whole path components: "Lib/Ui/a.lua" is a library, "MyLib/a.lua" is not. The
        // archives keep just the file name, so folders serve only to sort the scripts.
        const bool isLibrary = std::ranges::count(relative, fs::path("Lib")) > 0;
        (isLibrary ? libraries : layouts).Add(path.filename(), ReadCheckedScript(path), {path});
        // Libraries below an OnDemand folder are packed but left out of the start-up list.
        if (isLibrary && std::ranges::count(relative, fs::path("OnDemand")) == 0)
            startLibraries.push_back(path.filename());
    }
    if (!context.luaEvents.empty()) {
        libraries.Add(kEventScript, MakeEventScript(context.luaEvents), {context.luaEvents});
        startLibraries.emplace_back(kEventScript);
    }
    // Written after the loop and the event script, because only now is the list complete.
    libraries.Add("LibraryList.lua", MakeLibraryListScript(startLibraries), {folder});
    for (const auto& path : ListFiles(folder, ".lay"))
        layouts.Add(path.filename(), BuildXmlFile(path), {path});

    if (!layouts.IsEmpty())  // the zip reader takes an archive without entries for a damaged one
        context.output.Put("GUILayout.zip", layouts.Finish(), {folder});
    // Needs no check for emptiness: ImageNames.lua and LibraryList.lua are always in it.
    context.output.Put("GUIScript.zip", libraries.Finish(), {folder});
}

}  // namespace Resources
