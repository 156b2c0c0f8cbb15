// One 256 x 256 picture from its image id to pixels, against zlib's bare inflate of the same block.
#include "Foundation/Resources/MPackDataServer.h"
#include "Foundation/Resources/ResourceSetup.h"
#include "tests/Foundation/Support/TestPacks.h"
#include "tests/Foundation/Support/WorkPath.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

namespace {

constexpr int kSide = 256;
constexpr int64_t kImageId = 1850200006;

/// A shaded, slightly grainy disc on a transparent ground, which compresses about as painted art does.
Engine::Image MakePicture()
{
    std::minstd_rand grain;
    Engine::Image image = Engine::Image::Filled(kSide, kSide, {0, 0, 0, 0});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (std::hypot(x - kSide / 2, y - kSide / 2) < kSide / 2)
                image.At(x, y) = {uint8_t(x / 2 + grain() % 4), uint8_t(y / 2), uint8_t((x + y) / 4), 255};
        }
    }
    return image;
}

void Read(benchmark::State& state)
{
    const WorkPath work;
    TestPacks packs;
    packs.Add(kImageId, MakePicture());
    packs.Write(work);
    SetUpResources({});
    for (auto _ : state) {
        if (!MPackDataServer::GetInstacne()->GetTextureInfo(kImageId))
            state.SkipWithError("The picture was not read");
    }
}

void Inflate(benchmark::State& state)
{
    const Engine::Image picture = MakePicture();
    const std::string block = Deflate(BytesOf(picture));
    std::vector<Bytef> pixels(BytesOf(picture).size());
    for (auto _ : state) {
        uLongf length = pixels.size();
        if (uncompress(pixels.data(), &length, reinterpret_cast<const Bytef*>(block.data()), block.size()) != Z_OK)
            state.SkipWithError("The block did not inflate");
    }
}

BENCHMARK(Read)->Name("Pack/Read")->Unit(benchmark::kMicrosecond);
BENCHMARK(Inflate)->Name("Pack/Inflate")->Unit(benchmark::kMicrosecond);

}  // namespace
