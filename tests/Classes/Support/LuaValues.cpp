/*
 * Compares two Lua values by type, then by content, and prints them for failed expectations; both
 * functions run again for the entries of a table, so nested tables are followed down.
 */
#include "tests/Classes/Support/LuaValues.h"

#include "Classes/LuaCom/CLuaState.h"

#include <gtest/gtest.h>

bool operator==(const CLuaValue& one, const CLuaValue& other)
{
    if (one.GetType() != other.GetType())
        return false;
    switch (one.GetType()) {
    case LuaType::Boolean:
        return one.GetBool() == other.GetBool();
    // Numbers are compared exactly: 0.1 + 0.2 does not equal 0.3, and NaN does not equal itself.
    case LuaType::Number:
        return one.GetDouble() == other.GetDouble();
    case LuaType::String:
        return one.GetString() == other.GetString();
    case LuaType::LightUserData:
        return one.GetPointer() == other.GetPointer();
    case LuaType::Table:
        return one.GetTable() == other.GetTable();
    // Nil and the other types without a case above are judged by their type alone, so nil equals
    // nil.
    default:
        return true;
    }
}

void PrintTo(const CLuaValue& value, std::ostream* out)
{
    switch (value.GetType()) {
    case LuaType::Boolean:
        *out << (value.GetBool() ? "true" : "false");
        break;
    case LuaType::Number:
        *out << testing::PrintToString(value.GetDouble());
        break;
    case LuaType::String:
        *out << '"' << value.GetString() << '"';
        break;
    case LuaType::Table:
        *out << "{ ";
        for (const auto& [key, entry] : value.GetTable())
            *out << '[' << testing::PrintToString(key) << "] = " << testing::PrintToString(entry) << ", ";
        *out << '}';
        break;
    default:
        *out << CLuaState::toString(value.GetType());
    }
}
