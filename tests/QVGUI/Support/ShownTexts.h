/*
 * Gathers the labels of a node tree, skipping hidden subtrees and empty texts, and joins them by
 * position.
 */
#pragma once

#include "Platform/Engine/Label.h"

#include <algorithm>

/// The texts that are visible under a node, in reading order and separated by blanks.
inline std::string ShownTexts(const Engine::Node* root)
{
    std::vector<const Engine::Label*> labels;
    // A lambda cannot name itself, so it receives itself as an argument to recurse.
    const auto collect = [&](const auto& self, const Engine::Node* node) -> void {
        if (!node->IsVisible())
            return;
        if (const auto* label = dynamic_cast<const Engine::Label*>(node); label && !label->GetText().empty())
            labels.push_back(label);
        for (const auto& child : node->GetChildren())
            self(self, child.Get());
    };
    collect(collect, root);
    std::ranges::sort(labels, {}, [](const Engine::Label* label) {
        const Engine::Vec2 corner = label->ToWorld({});
        // World y points up, so its negative puts higher labels first; equal heights go from left
        // to right.
        return std::pair(-corner.y, corner.x);
    });
    std::string texts;
    for (const Engine::Label* label : labels)
        texts += (texts.empty() ? "" : " ") + label->GetText();
    return texts;
}
