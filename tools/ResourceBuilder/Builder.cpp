/*
 * Runs the build steps in a fixed order over one shared context, unless the digest of the inputs
 * shows that the output tree is current. An exception from a step leaves before Finish, so the
 * tree is then not recorded as complete.
 */
#include "tools/ResourceBuilder/Builder.h"

#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

namespace Resources {
namespace {

// The order carries data: the maps go from the map step to the art step, and the image names from
// there to the later steps.
constexpr void (*kSteps[])(BuildContext&) = {
    BuildTree, BuildTexts, BuildMaps, BuildArt, BuildScripts, BuildSounds,
};

/// Stands for the sources and this program without reading them, which keeps an idle run short.
std::string DigestInputs(const fs::path& sources, const fs::path& luaEvents)
{
    std::vector<fs::path> files = ListFiles(sources);
    // On Linux this leads to the running program, so a rebuilt tool also causes a new build.
    files.emplace_back("/proc/self/exe");
    if (!luaEvents.empty())
        files.push_back(luaEvents);
    std::string listing;
    for (const auto& file : files) {
        listing += file.native();
        AppendRecord(listing, fs::file_size(file));
        AppendRecord(listing, fs::last_write_time(file).time_since_epoch().count());
    }
    return Digest(listing);
}

}  // namespace

int Build(const fs::path& sources, const fs::path& target, const Cache& cache, const fs::path& luaEvents)
{
    if (!fs::is_directory(sources))
        throw BuildError({sources}, "no such folder");
    if (!luaEvents.empty() && !fs::is_regular_file(luaEvents))
        throw BuildError({luaEvents}, "no such file");
    OutputTree output(target);
    // Taken before the steps run, so that a source edited during the build differs from the
    // recorded digest next time.
    const std::string inputDigest = DigestInputs(sources, luaEvents);
    if (output.IsCurrent(inputDigest))
        return 0;

    BuildContext context{.sources = sources, .output = output, .cache = cache, .luaEvents = luaEvents};
    for (const auto step : kSteps)
        step(context);
    cache.Prune();
    return output.Finish(inputDigest);
}

}  // namespace Resources
