// Other players' names come from the server as the players chose them. Before one joins a line that the chat or a
// message window reads as markup, its codes are dropped, so that a name cannot colour, link or open anything.
#pragma once

#include <string>
#include <string_view>

/// GBK in, GBK out.
std::string PlainPlayerName(std::string_view name);
