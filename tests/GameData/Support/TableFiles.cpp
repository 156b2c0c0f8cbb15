#include "tests/GameData/Support/TableFiles.h"

#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

const char* RowName(std::string_view table)
{
    if (table == "jump")
        return "jump";
    return table == "mons_info" || table == "npc_gen" ? "item" : "content";
}

std::string Wrap(const std::string& tag, const std::string& content)
{
    return "<" + tag + ">" + content + "</" + tag + ">";
}

/// From "Name@2:t32".
TableLayout::Field ParseField(const std::string& word)
{
    const size_t at = word.find('@');
    const size_t colon = word.find(':');
    return {word.substr(0, at), StringHelper::stringToUint(word.substr(at + 1)),
            StringHelper::stringToUint(word.substr(colon + 2)), word[colon + 1] == 't'};
}

}  // namespace

StarterTables::StarterTables()
{
    DBManager::GetInstance()->SetDBDataPath(ContentDir() + "DB/");
    DBManager::GetInstance()->LoadData();
}

TableFolder::TableFolder()
{
    for (const char* name : {"npc", "buff", "suit", "icon", "fashion"})
        WriteTable(name, "");
}

std::string TableFolder::WriteTable(const std::string& name, const std::string& rows) const
{
    const std::string content = name == "jump" ? Wrap("jump_region", rows) : rows;
    const bool hasRegions = name == "jump" || name == "region_info";
    const std::string root = hasRegions ? "regions" : name == "mons_info" ? name : "root";
    return Write("res/DB/" + name + ".xml", R"(<?xml version="1.0" encoding="GBK"?>)" + Wrap(root, content));
}

std::vector<TableLayout> TableLayout::All()
{
    std::istringstream text(ReadWholeFile(SourceDir() + "tests/GameData/Support/CacheLayouts.txt"));
    for (std::string comment; text.peek() == '#';)
        std::getline(text, comment);

    std::vector<TableLayout> layouts;
    for (TableLayout layout; text >> layout.name >> layout.recordSize; layout.fields.clear()) {
        for (std::string word; text >> word && word != ";";)
            layout.fields.push_back(ParseField(word));
        layouts.push_back(layout);
    }
    return layouts;
}

TableLayout TableLayout::Of(std::string_view name)
{
    const auto layouts = All();
    return layouts.at(std::ranges::find(layouts, name, &TableLayout::name) - layouts.begin());
}

TableLayout::Row TableLayout::MakeRow(uint32_t seed) const
{
    Row row{std::string("<") + RowName(name), std::string(recordSize, '\0')};
    std::string elementText;
    uint64_t number = seed;
    for (const Field& field : fields) {
        // Two GBK characters whose trail bytes are a backslash and a bar.
        const std::string value = (field.isText ? "\x95\x5C\x96\x7C" : "") + std::to_string(number);
        if (field.attribute == "*")
            elementText = value;
        else
            row.xml += " " + field.attribute + "=\"" + value + "\"";

        if (field.isText)
            value.copy(&row.image[field.offset], field.size - 1);
        else
            std::memcpy(&row.image[field.offset], &number, field.size);
        number += 0x00810101;  // changes every byte, and overflows the narrow fields
    }
    row.xml += ">" + elementText + "</" + RowName(name) + ">\n";
    return row;
}
