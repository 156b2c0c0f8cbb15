// Sharing, the clipboard and the device's state for `CL`, through the channel SDK bridge. Texts stay UTF-8.
#include "Classes/Account/PlatformSDK.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "GameData/Settings/GameServerList.h"
#include "GameData/Settings/GameSettingParse.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/MainLoop.h"

namespace {

constexpr int kTextNoWeChat = 372;
// Every capture uses this one name, so the file holds a picture only until the next capture.
const Engine::FileSystem::GameFile kCaptureFile("tarnixCapture.jpg");

PlatformSDK& Sdk()
{
    return *PlatformSDK::GetInstance();
}

/// False, after saying so, when the device cannot share through WeChat.
bool WeChatAvailable()
{
    // The presence of WeChat payment stands as the sign that WeChat can be used for sharing too.
    if (Sdk().hasPayPlatform(PlatformSDK::kWeChatPay))
        return true;
    MessageBoxCL::Show(Text(kTextNoWeChat));
    return false;
}

void WechatShareCapture(int scene)
{
    LogInfo("GameLuaAPI::WechatShareCapture");
    // Asked before the capture, so a device that cannot share gets the message and no picture is
    // written.
    if (!WeChatAvailable())
        return;
    const std::string path = kCaptureFile.Path();
    // The picture is shared from the callback because the file is not there until the capture
    // reports it. The scene is copied into the lambda, which may run after this function has
    // returned. A capture that fails ends without a message.
    Engine::MainLoop::Get().CaptureToFile(path, [scene](bool saved, const std::string& file) {
        if (!saved)
            return;
        LogInfo("capture success = %s", file.c_str());
        Sdk().wechatShareCapture(scene, file);
    });
}

void WechatShareImage(int scene, const std::string& name)
{
    if (!WeChatAvailable())
        return;
    // The name is relative to the Config folder under the extra data path: "a.png" becomes
    // ".../Config/a.png".
    const std::string path = GameStatus::GetInstance()->GetExteraDataPath() + "/Config/" + name;
    LogInfo("_Path = %s ", path.c_str());
    // A missing file is noted in the log alone; neither the player nor the script hears of it.
    if (Engine::FileSystem::FileExists(path))
        Sdk().wechatShareCapture(scene, path);
    else
        LogInfo("_Path = %s not exist", path.c_str());
}

void OpenInstallReportEffectPoint(const std::string& name, int value)
{
    const GameServerList* servers = GameSettingParse::GetInstance()->GetServerList();
    // Reports go out only when the server list is loaded and switches them on; otherwise the call
    // is dropped silently.
    if (servers && servers->m_IsOpenInstall)
        Sdk().openinstallReportEffectPoint(name, value);
}

}  // namespace

LUA_TOPIC(LuaApi_Device)
{
    // Nothing is returned, so a script cannot tell a refusal from a share; the player sees the
    // message box instead.
    cl.Def("WechatShareText", [](int scene, const std::string& text) {
        if (WeChatAvailable())
            Sdk().wechatShareText(scene, text);
    });
    cl.Def("WechatShareWebpage",
           [](int scene, const std::string& url, const std::string& title, const std::string& description) {
               if (WeChatAvailable())
                   Sdk().wechatShareWebpage(scene, url, title, description);
           });
    cl.Def("WechatShareImage", WechatShareImage);
    cl.Def("WechatShareCapture", WechatShareCapture);
    // The first two texts name the group for people; the key is what joins it.
    cl.Def("JoinQQGroup",
           [](const std::string&, const std::string&, const std::string& key) { return Sdk().joinQQGroup(key); });
    // Two names for the same action, so a change to one has to be made to the other.
    cl.Def("CopyTextToClipBoard", [](const std::string& text) { Sdk().setPasteboardText(text); });
    cl.Def("SetPasteboardText", [](const std::string& text) { Sdk().setPasteboardText(text); });
    cl.Def("BatteryIsCharging", [] { return Sdk().batteryIsCharging(); });
    cl.Def("IsWifi", [] { return Sdk().isWifiConnected(); });
    cl.Def("OpenInstallReportEffectPoint", OpenInstallReportEffectPoint);
    // Read from the game's own status, not asked of the SDK as the two answers above are.
    cl.Def("IsBindPhone", [] { return GameStatus::GetInstance()->m_phoneBound; });
}
