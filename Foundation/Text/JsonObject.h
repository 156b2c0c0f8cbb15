#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// A flat JSON object of text members, in the order given and without spaces: {"key":"value",...}. Every key and
/// value is escaped by the JSON library, so that no quote, backslash or control character can end a member early.
/// Bytes from 0x80 up pass unchanged (UTF-8 and GBK alike). Every JSON text that the client puts into a request goes
/// through this.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members);
