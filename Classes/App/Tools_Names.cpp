/*
 * Splits the GBK text at its commas for the player.
 */
#include "Classes/App/Tools.h"

#include "Classes/Actors/CPlayer.h"
#include "Foundation/Text/Gbk.h"

void Tools::UpdatePlayerCustomNames(CPlayer& player, std::string_view names)
{
    player.SetCustomNames(GbkSplit(names, ','));
}
