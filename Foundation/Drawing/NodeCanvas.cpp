/*
 * Holds the settings that textures read while they draw, and the table of animation intervals by
 * pack. Init fills that table from the settings file and then creates the fonts. An id's pack key,
 * the id divided by kIdsPerPackKey, picks its interval, and 0 means a still picture.
 */
#include "Foundation/Drawing/NodeCanvas.h"

#include "Foundation/Core/FileBase.h"
#include "Foundation/Drawing/DrawInfo.h"
#include "Foundation/Resources/XmlRows.h"
#include "Platform/Engine/Window.h"

#include <algorithm>

namespace {

// For rows that name a pack but give no "Elipse".
constexpr int kDefaultFrameInterval = 100;
constexpr int64_t kFirstFileImageID = 2'000'000'000;

std::string WorkPath()
{
    return FileBase::GetInstance()->GetCurWorkPath();
}

}  // namespace

NodeCanvas::NodeCanvas(int width, int height) : m_frameIntervals(kPackKeyCount), m_screenSize{width, height} {}

void NodeCanvas::Init(bool)
{
    // Both calls are virtual, so a derived canvas's versions run here, which they would not from
    // the constructor.
    LoadAnimateData();
    CreateFont();
}

void NodeCanvas::GetOffset(int& x, int& y) const
{
    x = m_offset.x;
    y = m_offset.y;
}

void NodeCanvas::SetScreenSize(int width, int height)
{
    // Negative sizes are stored as 0, and DrawInfo gets the corrected values. GetScreenSize does
    // not report these but the window's design size.
    m_screenSize = {std::max(width, 0), std::max(height, 0)};
    DrawInfo::GetInstance()->SetScreenInfo(m_screenSize.width, m_screenSize.height);
}

void NodeCanvas::GetScreenSize(int& width, int& height) const
{
    width = GetDeviceWidth();
    height = GetDeviceHeight();
}

int NodeCanvas::GetDeviceWidth() const
{
    return static_cast<int>(Engine::Window::Get().GetDesignSize().width);
}

int NodeCanvas::GetDeviceHeight() const
{
    return static_cast<int>(Engine::Window::Get().GetDesignSize().height);
}

void NodeCanvas::SetScaleAndAngle(float width, float height, float angle)
{
    SetScale(width, height);
    SetAngle(angle);
}

void NodeCanvas::LoadAnimateData()
{
    ReplaceAnimateData(WorkPath() + "res/Setting/AnimSetting.xml");
}

void NodeCanvas::ReplaceAnimateData(const std::string& path)
{
    RDLog("%s", path);
    // Clears first, so that a pack the new file leaves out becomes still and does not keep its old
    // interval.
    std::ranges::fill(m_frameIntervals, 0);
    LoadAnimConfigFile(path);
}

void NodeCanvas::LoadAnimConfigFile(const std::string& path)
{
    ForEachXmlRow(path, "AnimSetting", [this](const XmlRow& row) {
        SetAnimateData(row.Int32("ID"), row.Int32("Elipse", kDefaultFrameInterval));
    });
}

void NodeCanvas::SetAnimateData(int packKey, int interval)
{
    // Rows with a key outside the table are dropped without a message.
    if (packKey >= 0 && packKey < kPackKeyCount)
        m_frameIntervals[static_cast<size_t>(packKey)] = interval;
}

int NodeCanvas::GetElapseTime(int64_t id) const
{
    const int64_t packKey = id / kIdsPerPackKey;
    return packKey >= 0 && packKey < kPackKeyCount ? m_frameIntervals[static_cast<size_t>(packKey)] : 0;
}

std::string NodeCanvas::GetSettingFilePath() const
{
    return Format("res/%sSetting/", WorkPath());
}

bool NodeCanvas::IsFileImageID(int64_t id) const
{
    // The range is half open and exactly one pack key wide.
    return id >= kFirstFileImageID && id < kFirstFileImageID + kIdsPerPackKey;
}

const std::string& NodeCanvas::GetIntImageFileName(int64_t)
{
    // Built at the first call and kept; the id plays no part, so every id gets the same path.
    if (m_imageFileName.empty())
        m_imageFileName = WorkPath() + "/image";
    return m_imageFileName;
}
