// A node as large as the screen. Scenes and their planes derive from it.
#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Window.h"

namespace Engine {

class Layer : public Node {
public:
    Layer() { SetContentSize(Window::Get().GetDesignSize()); }
};

}  // namespace Engine
