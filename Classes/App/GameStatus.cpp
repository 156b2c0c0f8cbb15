/*
 * Builds the data paths from the work path, the area's folder and the map angle mode, and keeps
 * the scene scale on its steps. The folder getters that end with a slash go through
 * OverlayOrShipped(), which looks at the disk on every call, so an overlay folder that appears
 * later is used from the next call on.
 */
#include "Classes/App/GameStatus.h"

#include "Foundation/Core/FileBase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMinSceneScale = 1.0f;
constexpr float kMaxSceneScale = 2.0f;
constexpr float kSceneScaleStep = 0.25f;

// Callers append "res/..." directly, so the work path has to end with its own separator.
std::string WorkPath()
{
    return FileBase::GetInstance()->GetCurWorkPath();
}

}  // namespace

void GameStatus::SetExteraDataPath(const std::string& areaId)
{
    m_extraDataPath = WorkPath() + "res/extra/" + areaId;
    RDCreateDirectory(m_extraDataPath + "/Config");
}

std::string GameStatus::GetExteraDataPath() const
{
    return m_extraDataPath.empty() ? WorkPath() + "res/extra/" : m_extraDataPath;
}

std::string GameStatus::GetSettingFloderName() const
{
    return m_mapAngleMode == kAngle60 ? "res/Setting61" : "res/Setting";
}

std::string GameStatus::GenSettingFilePath(std::string_view name) const
{
    return GetSettingFloderName() + "/" + std::string(name);
}

std::string GameStatus::GetSettingDataPath() const
{
    return OverlayOrShipped("/Setting/", GetSettingFloderName() + "/");
}

std::string GameStatus::GetDBDataPath() const
{
    return OverlayOrShipped("/db/", "res/DB/");
}

std::string GameStatus::GetTaskPath() const
{
    return OverlayOrShipped("/task/", "res/task/");
}

std::string GameStatus::GetGUILayPath() const
{
    return OverlayOrShipped("/GUILayout/", "res/GUILayout/");
}

std::string GameStatus::GetScriptPath() const
{
    return OverlayOrShipped("/GUIScript/", "res/GUIScript/");
}

void GameStatus::SetSceneScale(float scale)
{
    // 1.3 / 0.25 is 5.2, which rounds to 5 and gives 1.25; 1.4 gives 1.5.
    const float snapped = std::round(scale / kSceneScaleStep) * kSceneScaleStep;
    // NaN is tested apart because std::clamp would return it unchanged; infinity is clamped to 2.
    m_sceneScale = std::isnan(snapped) ? kMinSceneScale : std::clamp(snapped, kMinSceneScale, kMaxSceneScale);
}

std::string GameStatus::OverlayOrShipped(std::string_view overlayFolder, std::string_view shippedFolder) const
{
    const std::string overlay = GetExteraDataPath() + std::string(overlayFolder);
    return RDIsDirExist(overlay) ? overlay : WorkPath() + std::string(shippedFolder);
}
