#include "tools/ResourceBuilder/Builder.h"

#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

namespace Resources {
namespace {

constexpr void (*kSteps[])(BuildContext&) = {
    BuildTree, BuildTexts, BuildMaps, BuildArt, BuildScripts, BuildSounds,
};

/// Stands for the sources and this program without reading them, which keeps an idle run short.
std::string DigestInputs(const fs::path& sources)
{
    std::vector<fs::path> files = ListFiles(sources);
    files.emplace_back("/proc/self/exe");
    std::string listing;
    for (const auto& file : files) {
        listing += file.native();
        AppendRecord(listing, fs::file_size(file));
        AppendRecord(listing, fs::last_write_time(file).time_since_epoch().count());
    }
    return Digest(listing);
}

}  // namespace

int Build(const fs::path& sources, const fs::path& target, const Cache& cache)
{
    if (!fs::is_directory(sources))
        throw BuildError({sources}, "no such folder");
    OutputTree output(target);
    const std::string inputDigest = DigestInputs(sources);
    if (output.IsCurrent(inputDigest))
        return 0;

    BuildContext context{sources, output, cache};
    for (const auto step : kSteps)
        step(context);
    cache.Prune();
    return output.Finish(inputDigest);
}

}  // namespace Resources
