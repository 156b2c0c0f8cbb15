// The game's screen canvas. It follows the game's data folders, starts the load of a picture that is not ready, and
// draws the two loading screens.
#pragma once

#include "Foundation/Drawing/NodeCanvas.h"

class NodeCanvasCL final : public NodeCanvas {
public:
    using NodeCanvas::NodeCanvas;

    TexturePtr GetInfoTexture(int64_t id) override;
    void DownLoadImage(int64_t id) override;
    void LoadAnimateData() override;
    std::string GetSettingFilePath() const override;

    /// `text` is UTF-8. Drawing ends at the first picture that is missing.
    void DrawProgerssInterFace(int percent, std::string_view text, Node* parent);
    void DrawMOBAProgerssInterFace(int percent, std::string_view text, Node* parent);
    /// Fades the background out once every 15 seconds.
    void UpdataDrawBackInfo();

private:
    struct Picture;

    Picture FindPicture(std::initializer_list<std::string> paths);
    Picture FindBackground();
    Node* DrawBackground(const Picture& picture, RDPoint at, Node* parent);
    /// The x at which the filled part of the bar ends; nothing when the frame or the bar is missing.
    std::optional<int> DrawBar(int percent, int barOffsetY, Node* parent);
    Picture NextEffectFrame(const std::string& folder, int frameCount, Node* parent);
    void DrawEffect(const Picture& picture, int x, int offsetY, Node* parent);
    void DrawCaption(std::string_view text, int offsetY, int tag, Node* parent);
    int GetBaseY() const;

    int m_backAlpha = 255;
    bool m_backFading = false;
    uint32_t m_backPeriodStart = 0;
    int m_effectCounter = 0;
};
