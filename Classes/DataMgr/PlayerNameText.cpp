/*
 * Filters a copy of the name in place, so the caller's text stays as it was.
 */
#include "Classes/DataMgr/PlayerNameText.h"

#include "Classes/App/Tools.h"

std::string PlainPlayerName(std::string_view name)
{
    std::string plain(name);
    Tools::RichEditLinkFilter(plain, 0, Tools::kAllCodes);
    return plain;
}
