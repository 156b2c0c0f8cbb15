/*
 * Passes requests to SDL when the window is on a display, and otherwise makes do with the log and
 * memory. Both box functions also record their text, which TakeShownMessages hands over and
 * forgets.
 */
#include "Platform/Engine/Device.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Window.h"

#include <mutex>
#include <utility>

#include <SDL.h>
#include <memory>

namespace Engine {
namespace {

std::mutex g_mutex;
std::vector<std::string> g_shownMessages;
std::string g_headlessClipboard;

}  // namespace

void ShowMessageBox(std::string_view text, std::string_view title)
{
    // A string_view need not end in a zero byte, which both %s and SDL rely on.
    const std::string message(text);
    const std::string caption(title);
    LogWarning("Message box \"%s\": %s", caption.c_str(), message.c_str());
    if (Window::Get().IsOnDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, caption.c_str(), message.c_str(), nullptr);
    // Locked only after the box has closed, so an open modal box keeps no other thread from the
    // list.
    const std::lock_guard lock(g_mutex);
    g_shownMessages.push_back(message);
}

void ShowMessageBoxWithoutWindow(std::string_view text, std::string_view title)
{
    const std::string message(text);
    const std::string caption(title);
    LogError("%s", message.c_str());
    // It needs no window; without a display it fails, and the log has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message.c_str(), nullptr);
    const std::lock_guard lock(g_mutex);
    g_shownMessages.push_back(message);
}

std::vector<std::string> TakeShownMessages()
{
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_shownMessages, {});
}

void SetClipboardText(std::string_view text)
{
    if (Window::Get().IsOnDisplay())
        SDL_SetClipboardText(std::string(text).c_str());
    else
        g_headlessClipboard = text;
}

std::string GetClipboardText()
{
    if (!Window::Get().IsOnDisplay())
        return g_headlessClipboard;
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool OpenUrl(std::string_view url)
{
    // The match is case-sensitive and comes first, so other schemes reach neither the log nor the
    // system.
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return false;
    // The query stays out of the log: it may carry a token.
    LogInfo("Opening %s", std::string(url.substr(0, url.find('?'))).c_str());
    // A headless run reports success without opening anything.
    return !Window::Get().IsOnDisplay() || SDL_OpenURL(std::string(url).c_str()) == 0;
}

}  // namespace Engine
