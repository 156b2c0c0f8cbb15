// The markup of a talk: runs of rich text, and between them options such as <@line *Label>. Texts are GBK.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Written between two stars as "image#x#y#width#height".
struct NpcButton {
    int64_t image = 0;  ///< 0: the option is a plain link
    int param1 = 0;
    int param2 = 0;
    int width = 0;  ///< 0 by 0 is the image's size
    int height = 0;
};

struct CNPCScriptItem {
    enum Kind : int { kText = 0, kOption = 1 };

    Kind kind = kText;
    std::string text;           ///< the run, or the option's label
    std::string function = "";  ///< what the server is sent for the option
    NpcButton button = {};
};

class CNPCScript {
public:
    /// Appends the items of the markup.
    void ParseScript(std::string_view markup);
    void Clear() { m_items.clear(); }

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when out of range.
    const CNPCScriptItem* GetItem(int index) const;
    /// The first option with that label, or null.
    const CNPCScriptItem* GetItem(std::string_view label) const;

    static bool IsTextItem(std::string_view text) { return text.find_first_of("<>") == text.npos; }
    // The parts of a tag, which is given without its brackets.
    static std::string GetFunction(std::string_view tag);
    static NpcButton GetNpcButton(std::string_view tag);
    static std::string GetText(std::string_view tag);

private:
    // Both empty the run.
    void AddTextItem(std::string& run);
    void AddFuncItem(std::string& run);

    std::vector<CNPCScriptItem> m_items;
};
