/*
 * Fills the node's content area with an untextured rectangle and keeps a label at its middle.
 */
#include "Platform/Engine/WebView.h"

#include "Platform/Engine/Renderer.h"

namespace Engine {
namespace {

constexpr int kAddressFontSize = 20;
constexpr Color kAddressColor{64, 64, 64};

}  // namespace

WebView::WebView() : m_address(MakeRef<Label>("", "", kAddressFontSize))
{
    m_address->SetTextColor(kAddressColor);
    AddChild(m_address);
}

void WebView::Draw(Renderer& renderer, const Transform& toScreen, Color tint)
{
    const auto [width, height] = GetContentSize();
    const TexturedRect page{.right = width, .top = height};
    renderer.DrawRects({&page, 1}, toScreen, tint, {});
    // Placed again on each draw, so that the label stays centred when the content size has
    // changed.
    m_address->SetPosition(width / 2, height / 2);
}

}  // namespace Engine
