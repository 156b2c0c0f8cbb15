// A test screen with a working screen canvas over the test's own copy of the built content.
#pragma once

#include "Foundation/Drawing/ICanvas.h"
#include "tests/Foundation/Support/FakeResourceHost.h"
#include "tests/Foundation/Support/TestPacks.h"
#include "tests/Platform/Support/TestScreen.h"

/// Lays a built tree out under a work path as the client expects it: all of it in "res/", the packs in "downres/".
void InstallBuiltTree(const std::string& builtTree, const std::string& workPath);

struct CanvasOptions {
    int width = 1280;
    int height = 720;
    /// Pictures of the test's own. They come as a server's overlay, so they add to the content and replace its ids.
    TestPacks pictures;
    std::string builtTree = ContentDir();
    /// Makes the screen canvas; a NodeCanvas when not set.
    std::function<std::unique_ptr<ICanvas>(int width, int height)> makeCanvas;
};

/// Singletons are reset when it is made and when it goes, so declare it before whatever uses them.
/// As in the game, the first request for a picture only loads its pack: draw twice, or call Load first.
class CanvasFixture : public TestScreen {
public:
    explicit CanvasFixture(const CanvasOptions& options = {});
    ~CanvasFixture();

    ICanvas& Canvas() const;
    FakeResourceHost& Host() { return m_host; }
    /// A node at the top left of the screen to draw under.
    Engine::Node* Parent() const { return m_parent.Get(); }

    /// The texture of a picture, loaded now; empty when it cannot be had.
    RDSmartPtr<ITexture> Load(int64_t id);
    /// Waits for the reads and decodes that run in the background and hands their results over.
    void FinishLoads();

private:
    FakeResourceHost m_host;
    Engine::RefPtr<Engine::Node> m_parent;
};
