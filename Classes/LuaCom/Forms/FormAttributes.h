// The attributes of one element of a form. Each reading is empty when the attribute is absent.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class FormAttributes {
public:
    void Set(const std::string& name, const std::string& value) { m_values[name] = value; }

    std::optional<std::string> Text(std::string_view name) const;
    /// Also empty for anything but "1", "true", "0" and "false".
    std::optional<bool> Truth(std::string_view name) const;
    std::optional<int> Number(std::string_view name) const;
    /// A position or a size. Forms come from the server too, so it is kept small enough for sums not to overflow.
    std::optional<int> Distance(std::string_view name) const;
    std::optional<uint32_t> Image(std::string_view name) const;
    std::optional<RDColor> Color(std::string_view name) const;
    /// The pieces between commas, without blanks and without the empty ones.
    std::vector<std::string> List(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};
