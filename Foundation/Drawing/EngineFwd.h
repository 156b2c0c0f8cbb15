// The engine classes that drawing headers name without needing their definitions.
#pragma once

namespace Engine {
class ClipNode;
class Node;
class Program;
class Sprite;
class SpriteFrame;
class Texture;
}  // namespace Engine
