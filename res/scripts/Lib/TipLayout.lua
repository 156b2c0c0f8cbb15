-- Writing the JSON that a tip lays out.

Import("Widgets")

TipLayout = {}

--- A number, or a text with its control characters, quotes and backslashes escaped.
function TipLayout.Json(value)
    if type(value) ~= "string" then
        return string.format("%.0f", value)
    end
    return '"' .. value:gsub('[%c"\\]', function(character)
        return string.format("\\u%04x", character:byte())
    end) .. '"'
end

--- A tip at least `width` wide of lines of text one below the other, each a table of the text and its colour.
function TipLayout.Lines(width, lines)
    local Json = TipLayout.Json
    local parts = { '{"type":"all","width":' .. width .. '}' }
    for _, line in ipairs(lines) do
        parts[#parts + 1] = '{"type":"set","offy":4}'
        parts[#parts + 1] = '{"type":"text","font":"system","autoline":1,"info":' .. Json(line[1]) .. ',"color":'
            .. Json(line[2] or Widgets.Color.text) .. '}'
        parts[#parts + 1] = '{"type":"text","info":"\\n"}'
    end
    return "[" .. table.concat(parts, ",") .. "]"
end
