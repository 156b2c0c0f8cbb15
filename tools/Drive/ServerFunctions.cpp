// The practice server, the short cuts into the world, and second players.
#include "tools/Drive/Driver.h"

#include "Network/Protocol/Catalogue.h"
#include "Network/Protocol/Messages/MoveMessages.h"
#include "Network/Protocol/Messages/SessionMessages.h"
#include "tests/Classes/Support/SpawnedServer.h"
#include "tools/PracticeServer/Payment/PayGateRules.h"
#include "tools/PracticeServer/PracticeBot.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <csignal>

namespace {

constexpr uint8_t kWalk = 1;

/// The gate numbered by the argument at `position`, from 1 as in the server list; the first by default.
PracticeServer& Gate(Driver& driver, const CLuaValue& arguments, int position)
{
    const int gate = arguments[position].Or(1);
    if (gate < 1)
        throw StepFailure("gates are numbered from 1");
    // Scenarios count gates from 1 and the client from 0, so gate 2 is Server(1).
    return driver.Client().Server(gate - 1);
}

// Serves the actions that take no argument and report nothing; Start stands apart because its
// result has to be checked.
template <void (PracticeServer::*Action)()>
CLuaValue OnServer(Driver& driver, const CLuaValue& arguments)
{
    (Gate(driver, arguments, 1).*Action)();
    return {};
}

CLuaValue Start(Driver& driver, const CLuaValue& arguments)
{
    if (!Gate(driver, arguments, 1).Start())
        throw StepFailure("the practice server cannot listen again");
    return {};
}

// Turns the client's index into a gate number that the other functions accept: index 1 is returned
// as 2.
CLuaValue Add(Driver& driver, const CLuaValue&)
{
    return static_cast<int>(driver.Client().AddServer() + 1);
}

// The time comes first and the gate second, so `server_delay(500)` sets gate 1 to 500 ms. The
// option stays as it is until it is set again.
CLuaValue Delay(Driver& driver, const CLuaValue& arguments)
{
    Gate(driver, arguments, 2).GetOptions().replyDelayMs = arguments[1].As<uint32_t>();
    return {};
}

// Takes its arguments in the same order as server_delay, but sets the pause between bytes instead
// of the one before a reply.
CLuaValue Trickle(Driver& driver, const CLuaValue& arguments)
{
    Gate(driver, arguments, 2).GetOptions().byteIntervalMs = arguments[1].As<uint32_t>();
    return {};
}

// Repeats the range check of Gate because RestartServer wants an index, not a server: gate 2 is
// passed as 1.
CLuaValue Restart(Driver& driver, const CLuaValue& arguments)
{
    const int gate = arguments[1].Or(1);
    if (gate < 1)
        throw StepFailure("gates are numbered from 1");
    driver.Client().RestartServer(gate - 1);
    return {};
}

// Takes no gate and goes to the client's default server. The bytes pass through no message codec
// here, so a scenario can send what is not a well-formed message.
CLuaValue SendBytes(Driver& driver, const CLuaValue& arguments)
{
    driver.Client().Server().SendBytesToAll(arguments[1].GetString());
    return {};
}

/// The code of the payment gate's last text message, as a player would read it on the phone.
CLuaValue LastCode(Driver& driver, const CLuaValue& arguments)
{
    const std::string& code = Gate(driver, arguments, 1).GetRules<Practice::PayGateRules>().GetLastCode();
    // Fails at this line, rather than let the scenario go on with an empty code.
    if (code.empty())
        throw StepFailure("the payment gate has sent no code");
    return code;
}

CLuaValue Command(Driver& driver, const CLuaValue& arguments)
{
    std::vector<std::string> words{arguments[1].GetString()};
    // The server's commands are made of words, so a number is written out in decimal:
    // `server("give", 5)` sends "give" and "5". It is read as 64 bits so that a value such as
    // 3000000000 keeps its digits.
    for (int index = 2; index <= arguments.Length(); ++index)
        words.push_back(arguments[index].Or(std::to_string(arguments[index].GetInt64())));
    return driver.Client().RunCommand(words);
}

CLuaValue Spawn(Driver& driver, const CLuaValue& arguments)
{
    const std::string world = arguments[1]["world"].Or(std::string());
    // A missing field reads as an empty text, so one test covers both cases.
    if (world.empty())
        throw StepFailure("server_spawn needs {world = FILE}");
    driver.Client().SpawnServer(world);
    return {};
}

CLuaValue Kill(Driver& driver, const CLuaValue& arguments)
{
    SpawnedServer* spawned = driver.Client().GetSpawnedServer();
    // Covers a server that was never spawned as well as one that has already ended.
    if (!spawned || !spawned->IsRunning())
        throw StepFailure("no practice server runs in a process of its own");
    // The default, SIGTERM, is a signal that a process can handle in order to end in good order;
    // `server_kill(9)` gives it no such chance.
    spawned->Kill(arguments[1].Or(SIGTERM));
    return {};
}

// Searches module by module and gives the first match. The reference is to the catalogue's own
// entry, so nothing is copied.
const Proto::MessageCodec& MessageNamed(const std::string& name)
{
    for (const Proto::ModuleCodec* module : Proto::AllModules()) {
        for (const Proto::MessageCodec& message : module->messages) {
            // An entry may have no name, and comparing a null pointer with a string is undefined,
            // so the pointer is tested first.
            if (message.name && message.name == name)
                return message;
        }
    }
    throw StepFailure("no message is named " + name);
}

// The message name comes first and the gate second. The gate counts by message header, whereas a
// bot counts by name.
CLuaValue Received(Driver& driver, const CLuaValue& arguments)
{
    return Gate(driver, arguments, 2).CountReceived(MessageNamed(arguments[1].GetString()).header);
}

// Each field falls back on its own, so a scenario names only those that matter to it.
TestRole RoleOf(const CLuaValue& fields, const TestRole& defaults)
{
    return {
        .name = fields["name"].Or(defaults.name),
        .job = fields["job"].Or(defaults.job),
        .gender = fields["gender"].Or(defaults.gender),
        .account = fields["account"].Or(defaults.account),
        .password = fields["password"].Or(defaults.password),
    };
}

// Uses only the account and the password; a name, job or gender in the table has no effect here.
CLuaValue QuickLogIn(Driver& driver, const CLuaValue& arguments)
{
    const TestRole role = RoleOf(arguments[1], {});
    driver.Client().LogIn(role.account, role.password);
    return {};
}

CLuaValue QuickEnter(Driver& driver, const CLuaValue& arguments)
{
    return driver.Client().EnterWorld(RoleOf(arguments[1], {}));
}

// The default account is built from the name, so "Anna" gets "bot_Anna" and bots of different
// names do not share one. Fields of the second argument replace these defaults. Returns the GUID,
// which other functions take to address a player.
CLuaValue BotEnter(Driver& driver, const CLuaValue& arguments)
{
    const std::string name = arguments[1].GetString();
    return driver.Client().AddBot(RoleOf(arguments[2], {.name = name, .account = "bot_" + name})).Guid();
}

// Sends a single move request and does not step the client, so the scenario must let frames pass
// before it looks for the effect.
CLuaValue BotStep(Driver& driver, const CLuaValue& arguments)
{
    auto step = MakeMessage<Proto::MoveReq>();
    step.moveFlag = kWalk;
    step.x = arguments[2].As<uint16_t>();
    step.y = arguments[3].As<uint16_t>();
    driver.Client().Bot(arguments[1].GetString()).Send(step);
    return {};
}

CLuaValue BotReceived(Driver& driver, const CLuaValue& arguments)
{
    // The name is looked up first even though the count goes by name: a misspelt one then fails
    // the scenario instead of counting as 0.
    return driver.Client().Bot(arguments[1].GetString()).CountReceived(MessageNamed(arguments[2].GetString()).name);
}

CLuaValue BotLeave(Driver& driver, const CLuaValue& arguments)
{
    TestClient& client = driver.Client();
    client.Bot(arguments[1].GetString()).Send(MakeMessage<Proto::ExitGSReq>());
    // Gives the exit request a step to go out before the bot that sent it is removed.
    client.Step();
    client.RemoveBot(arguments[1].GetString());
    return {};
}

// Only the Lua names must be unique across the folder. The C++ names are local to their file, so
// this Restart and the client's own can both exist, as "server_restart" and "restart".
const DriverFunctions kFunctions = {
    {"server", Command},
    {"server_start", Start},
    {"server_add", Add},
    {"server_stop", OnServer<&PracticeServer::Stop>},
    {"server_drop", OnServer<&PracticeServer::DropLinks>},
    {"server_silence", OnServer<&PracticeServer::SilenceLinks>},
    {"server_delay", Delay},
    {"server_trickle", Trickle},
    {"server_restart", Restart},
    {"server_send_bytes", SendBytes},
    {"server_last_code", LastCode},
    {"server_received", Received},
    {"server_spawn", Spawn},
    {"server_kill", Kill},
    {"quick_log_in", QuickLogIn},
    {"quick_enter", QuickEnter},
    {"bot_enter", BotEnter},
    {"bot_step", BotStep},
    {"bot_received", BotReceived},
    {"bot_leave", BotLeave},
};

}  // namespace
