// The steps that the getters and savers of GameSettingParse share.
#pragma once

#include <memory>
#include <string>

/// The setting read from `path`; null when the file is missing or refused.
template <class T>
std::unique_ptr<T> LoadSetting(const std::string& path)
{
    auto setting = std::make_unique<T>();
    return setting->Load(path) ? std::move(setting) : nullptr;
}

/// The setting read from `path`, or else with its initial values.
template <class T>
std::unique_ptr<T> LoadSettingOrInitial(const std::string& path)
{
    auto setting = LoadSetting<T>(path);
    return setting ? std::move(setting) : std::make_unique<T>();
}

/// The held setting, made if there was none, with the members of `source` if there is one.
template <class T>
T& TakeOver(std::unique_ptr<T>& held, const T* source)
{
    if (!held)
        held = std::make_unique<T>();
    if (source && source != held.get())
        *held = *source;
    return *held;
}
