#pragma once

#include "tests/Foundation/Support/WorkPath.h"

#include <vector>

/// A work path in which the tables of the starter content are loaded.
class StarterTables : public WorkPath {
public:
    StarterTables();
};

/// A work path for tables of the test's own. The tables that must exist start out empty.
class TableFolder : public WorkPath {
public:
    TableFolder();

    /// Writes the XML file of a table with `rows` in the elements that this table expects, and gives its path.
    std::string WriteTable(const std::string& name, const std::string& rows) const;
};

/// The record image of one cached table, as "CacheLayouts.txt" states it independently of our structures.
struct TableLayout {
    struct Field {
        std::string attribute;  // "*" for the element's own text
        size_t offset;
        size_t size;
        bool isText;
    };

    std::string name;
    size_t recordSize;
    std::vector<Field> fields;

    static std::vector<TableLayout> All();
    static TableLayout Of(std::string_view name);

    struct Row {
        std::string xml;
        std::string image;
    };
    /// An element that gives each field a value of its own, the first one `seed`, and the bytes that it must become.
    Row MakeRow(uint32_t seed) const;
};
