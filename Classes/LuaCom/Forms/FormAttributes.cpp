#include "Classes/LuaCom/Forms/FormAttributes.h"

#include "Classes/App/Tools.h"
#include "Classes/LuaCom/ScriptWindows.h"
#include "Foundation/Text/StringHelper.h"

std::optional<std::string> FormAttributes::Text(std::string_view name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<bool> FormAttributes::Truth(std::string_view name) const
{
    const auto text = Text(name);
    if (text == "1" || text == "true")
        return true;
    return text == "0" || text == "false" ? std::optional(false) : std::nullopt;
}

std::optional<int> FormAttributes::Number(std::string_view name) const
{
    const auto text = Text(name);
    return text ? std::optional(StringHelper::stringToInt(*text)) : std::nullopt;
}

std::optional<int> FormAttributes::Distance(std::string_view name) const
{
    const auto number = Number(name);
    return number ? std::optional(ToPixels(*number)) : std::nullopt;
}

std::optional<uint32_t> FormAttributes::Image(std::string_view name) const
{
    const auto text = Text(name);
    return text ? std::optional(StringHelper::stringToUint(*text)) : std::nullopt;
}

std::optional<RDColor> FormAttributes::Color(std::string_view name) const
{
    const auto text = Text(name);
    return text ? std::optional<RDColor>(Tools::GetColor(*text)) : std::nullopt;
}

std::vector<std::string> FormAttributes::List(std::string_view name) const
{
    std::vector<std::string> pieces;
    StringHelper::split_by(Text(name).value_or(""), pieces, ',', true);
    StringHelper::erase_empty_str(pieces);
    return pieces;
}
