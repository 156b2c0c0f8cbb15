// The files of a small skeleton: a red square, 20 pixels wide, on a hand 100 pixels from the root.
#pragma once

#include "Platform/Engine/Image.h"
#include "Platform/Engine/SkeletonDocument.h"
#include "tests/Support/TestFiles.h"

// `folder` must stay the first data member, because the initialisers of the paths write into it.
struct TestSkeleton {
    // "turn" swings the root, and the hand with it, from 0 to 90 in a second; "reach" holds the
    // hand at 200 instead of 100. The event's name contains an escaped quote.
    static constexpr std::string_view kDocument = R"({
        "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
        "slots": [{"name": "held", "bone": "hand", "picture": "square"}],
        "skins": {"default": {"square": {"region": "red"}}, "cold": {"square": {"region": "blue"}}},
        "animations": {
            "turn": {"timelines": [{"bone": "root", "value": "angle", "keys": [[0, 0], [1, 90]]}],
                     "events": [[0.5, "a\"b"]]},
            "reach": {"timelines": [{"bone": "hand", "value": "x", "keys": [[0, 200], [1, 200]]}]}}})";

    TestSkeleton()
    {
        auto image = Engine::Image::Filled(40, 20, {255, 0, 0, 255});
        // Paints the right half blue: i = 45 gives x = 25, y = 2.
        for (int i = 0; i < 20 * 20; ++i)
            image.At(20 + i % 20, i / 20) = {0, 0, 255, 255};
        folder.Write("page.png", image.EncodePng());
    }

    TempDir folder;
    std::string json = folder.Write("figure.json", kDocument);
    // Packed from the same document, so both formats describe one skeleton.
    std::string binary = folder.Write("figure.skel", Engine::PackSkeleton(kDocument));
    std::string atlas = folder.Write(
        "figure.atlas", R"({"image": "page.png", "regions": {"red": [0, 0, 20, 20], "blue": [20, 0, 20, 20]}})");
};
