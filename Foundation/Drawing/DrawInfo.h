// The drawing state that the world scene, the actors and the canvas share: zoom, screen and grid size, switches.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <array>
#include <cstdint>
#include <string>

class DrawInfo : public T_Singleton<DrawInfo> {
public:
    /// The size of a map cell in pixels; it depends on the map angle mode.
    static inline int32_t m_GridWidth = 64;
    static inline int32_t m_GridHeight = 32;
    static inline std::array<uint8_t, 4> m_RandmColor{};

    DrawInfo();
    static void InitRandomColor();
    void CollectSysInfo() {}

    void SetScale(float x, float y);
    float GetXScale() const { return m_xScale; }
    float GetYScale() const { return m_yScale; }
    /// Each schedules a few zoom steps, which UpDataScale plays one per frame. The argument is not read.
    void AddScale(int n);
    void MinusScale(int n);
    void UpDataScale();
    void SetActionZoomFlag(bool zooming) { m_zooming = zooming; }
    bool GetActionZoomFlag() const { return m_zooming; }

    void SetCenter(int x, int y);
    int GetXCenter() const { return m_xCenter; }
    int GetYCenter() const { return m_yCenter; }

    void SetScreenInfo(int width, int height);
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }

    void SetCurSenceName(std::string name) { m_sceneName = std::move(name); }
    const std::string& GetCurSeceName() const { return m_sceneName; }

    // Switches that are only kept here for their readers.
    void SetScenceChangeFlag(bool sceneChanged) { m_sceneChanged = sceneChanged; }
    bool GetScenceChangeFlag() const { return m_sceneChanged; }
    void SetZoomFreeFlag(bool zoomFree) { m_zoomFree = zoomFree; }
    bool GetZoomFreeFlag() const { return m_zoomFree; }
    void SetWeapHaloFlag(bool weaponHalo) { m_weaponHalo = weaponHalo; }
    bool GetWeapHaloFlag() const { return m_weaponHalo; }
    void SetRenderFlag(bool render) { m_render = render; }
    bool GetRenderFlag() const { return m_render; }
    void SetWindowActiveFlag(bool windowActive) { m_windowActive = windowActive; }
    bool GetActiveFlag() const { return m_windowActive; }
    void SetBackWindowFlag(bool backWindow) { m_backWindow = backWindow; }
    bool GetBakcWindowFlag() const { return m_backWindow; }
    void SetCurTime(int time) { m_time = time; }
    int GetCurTime() const { return m_time; }
    void SetUseLight(bool useLight) { m_useLight = useLight; }
    bool GetLightFlag() const { return m_useLight; }
    void SetEnableLight(bool enableLight) { m_enableLight = enableLight; }
    bool GetEnableLightFlag() const { return m_enableLight; }
    void SetDrawAvatalEdge(bool drawAvatarEdge) { m_drawAvatarEdge = drawAvatarEdge; }
    bool GetDrawAvatalEdge() const { return m_drawAvatarEdge; }
    void SetLampEnable(bool lampEnabled) { m_lampEnabled = lampEnabled; }
    bool GetLampEnable() const { return m_lampEnabled; }
    void SetUseDirtyFlag(bool useDirtyRect) { m_useDirtyRect = useDirtyRect; }
    bool GetUseDirtyRect() const { return m_useDirtyRect; }
    void SetRecordFlag(bool record) { m_record = record; }
    bool GetRecordFlag() const { return m_record; }
    void SetIsFullScreen(bool fullScreen) { m_fullScreen = fullScreen; }
    bool GetIsFullScreen() const { return m_fullScreen; }
    void SetCamaraMode(int cameraMode) { m_cameraMode = cameraMode; }
    int GetCamaraMode() const { return m_cameraMode; }
    void SetSenceShderType(int sceneShaderType) { m_sceneShaderType = sceneShaderType; }
    int GetSenceShaderType() const { return m_sceneShaderType; }
    void SetPlayerTextureSkip(int playerSkip) { m_playerSkip = playerSkip; }
    int GetPlayerTextureSkip() const { return m_playerSkip; }
    void SetMonsterTextureSkip(int monsterSkip) { m_monsterSkip = monsterSkip; }
    int GetMonsterTextureSkip() const { return m_monsterSkip; }
    void SetNPCTextureSkip(int npcSkip) { m_npcSkip = npcSkip; }
    int GetNPCTextureSkip() const { return m_npcSkip; }
    void SetMagicTextureSkip(int magicSkip) { m_magicSkip = magicSkip; }
    int GetMagicTextureSkip() const { return m_magicSkip; }

private:
    enum class Zoom { kIn = 6, kOut = 7, kNone = 8 };

    void StartZoom(Zoom direction, float step, bool hasRoom);

    float m_xScale = 1;
    float m_yScale = 1;
    bool m_zooming = false;
    Zoom m_zoomDirection = Zoom::kNone;
    float m_zoomStep = 0;
    int m_zoomStepsLeft = 0;
    int m_xCenter = 0;
    int m_yCenter = 0;
    uint16_t m_screenWidth = 0;
    uint16_t m_screenHeight = 0;
    std::string m_sceneName;

    bool m_sceneChanged = false;
    bool m_zoomFree = false;
    bool m_weaponHalo = false;
    bool m_render = false;
    bool m_windowActive = true;
    bool m_backWindow = false;
    int m_time = 0;
    bool m_useLight = true;
    bool m_enableLight = true;
    bool m_drawAvatarEdge = true;
    bool m_lampEnabled = false;
    bool m_useDirtyRect = false;
    bool m_record = true;
    bool m_fullScreen = false;
    int m_cameraMode = 0;
    int m_sceneShaderType = 0;
    int m_playerSkip = 1;
    int m_monsterSkip = 1;
    int m_npcSkip = 1;
    int m_magicSkip = 1;
};
