// The place of a web page in the scene. No browser is embedded: it is a blank page that shows its address.
#pragma once

#include "Platform/Engine/Label.h"

namespace Engine {

class WebView : public Node {
public:
    WebView();

    void LoadUrl(std::string_view url) { m_address->SetText(url); }

protected:
    void Draw(Renderer& renderer, const Transform& toScreen, Color tint) override;

private:
    RefPtr<Label> m_address;
};

}  // namespace Engine
