/*
 * Sets up a screen on which pictures can be drawn from a private copy of the built content, and
 * takes it down again. The constructor goes from clean singletons through file service, search
 * paths and overlay pictures to the resource system and the canvas. Load and FinishLoads turn the
 * background loading into a call that returns when the picture is there or cannot be had.
 */
#include "tests/Foundation/Support/CanvasFixture.h"

#include "Foundation/Core/FileBaseCL.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/CanvasManagerCL.h"
#include "Foundation/Drawing/NodeCanvas.h"
#include "Foundation/Drawing/RDTypes.h"
#include "Foundation/Resources/MPackDataGet.h"
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"
#include "Platform/Engine/TextureCache.h"

#include <array>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr char kOverlayId[] = "test";
/// The palette the game starts with, taken before any test has written to it.
const std::array<RDColor, RDColor::kTableSize> kStartColors = RDColor::COLORTABLE;

}  // namespace

void InstallBuiltTree(const std::string& builtTree, const std::string& workPath)
{
    const fs::path work = workPath;
    fs::copy(builtTree, work / "res", fs::copy_options::recursive);
    // A rename does not create the parent folders of its target, so they are made first. A tree
    // without packs is accepted.
    fs::create_directories(work / "downres/res/resource");
    if (fs::exists(work / "res/resource/tex"))
        fs::rename(work / "res/resource/tex", work / "downres/res/resource/tex");
}

CanvasFixture::CanvasFixture(const CanvasOptions& options)
    : TestScreen(options.width, options.height), m_parent(AddTopLeftNode())
{
    // The base screen, m_host and m_parent already exist here; what is reset are the singletons an
    // earlier test may have left.
    ResetSingletons();
    RDColor::COLORTABLE = kStartColors;
    RDSetTickCount(0);
    FileBaseCL::Install();
    InstallBuiltTree(options.builtTree, Data().Path());
    Engine::FileSystem::SetResourcePath(Data().Path("res"));
    for (const char* folder : {"res", "res/Shader"})
        Engine::FileSystem::AddSearchPath(folder);

    ResourceOptions resources;
    if (!options.pictures.IsEmpty()) {
        // The same id must reach the options, the host's extra path and MPackDataServer, and the
        // pictures are written before SetUpResources runs.
        resources.userResourceId = kOverlayId;
        m_host.extraDataPath = Data().Path("res/extra/") + kOverlayId;
        MPackDataServer::SelectUserResource(kOverlayId);
        options.pictures.Write(Data(), MPackDataServer::GetUserResourceFolder(),
                               MPackDataServer::GetUserResourceMMPKFolder());
    }
    SetUpResources(resources);

    CanvasManagerCL::GetInstance()->SetScreenCanvas(options.makeCanvas
                                                        ? options.makeCanvas(options.width, options.height)
                                                        : std::make_unique<NodeCanvas>(options.width, options.height));
    Canvas().Init(false);
}

CanvasFixture::~CanvasFixture()
{
    // Runs before m_parent, m_host and the screen go, and while the file service is still
    // installed.
    ResetSingletons();
    MPackDataServer::SelectUserResource("");
    FileBase::SetInstance(nullptr);
}

ICanvas& CanvasFixture::Canvas() const
{
    // Valid from SetScreenCanvas in the constructor until the destructor resets the singletons.
    return *CanvasManagerCL::GetInstance()->GetScreenCanvas();
}

RDSmartPtr<ITexture> CanvasFixture::Load(int64_t id)
{
    if (auto texture = Canvas().GetTexture(id))
        return texture;
    FinishLoads();
    return Canvas().GetTexture(id);
}

void CanvasFixture::FinishLoads()
{
    // The order matters: finished reads are handed on by Update, which can start decodes, and the
    // scheduler then delivers what those have left for the next frame.
    MPackDataGet::GetInstance()->WaitForReads();
    MPackDataGet::GetInstance()->Update();
    Engine::TextureCache::Get().WaitForLoads();
    Engine::Scheduler::Get().Update();
}
