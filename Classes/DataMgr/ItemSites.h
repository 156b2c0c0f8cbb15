// Where an own item lies, as the server numbers it. The slot models of the windows use the same numbers.
#pragma once

#include "Network/Protocol/Records/StallRecords.h"

// A run of `count` numbers from `first`: {22, 200} covers 22 to 221. IndexOf and SiteOf do not
// check the range, so ask Contains before relying on an index.
struct SiteRange {
    int first;
    int count;

    constexpr int Last() const { return first + count - 1; }
    constexpr bool Contains(int site) const { return site >= first && site <= Last(); }
    constexpr int IndexOf(int site) const { return site - first; }
    constexpr int SiteOf(int index) const { return first + index; }
};

inline constexpr SiteRange kEquipSites{1, 21};
inline constexpr SiteRange kPackageSites{22, 200};
// Starts at 22 like the package above, so the number alone does not tell whose package a site
// belongs to.
inline constexpr SiteRange kHeroPackageSites{22, 40};
inline constexpr SiteRange kWareHouseSites{222, 40};
inline constexpr SiteRange kAdvWareHouseSites{262, 144};
inline constexpr SiteRange kPackToolSites{406, 5};
inline constexpr SiteRange kMoreEquipSites{411, 43};

constexpr bool IsEquipSite(int site)
{
    // The equipment sites come in two runs, 1 to 21 and 411 to 453.
    return kEquipSites.Contains(site) || kMoreEquipSites.Contains(site);
}

// The 200 package sites make five such pages.
inline constexpr int kPackagePageSize = 40;

// Positions that only the windows know.
inline constexpr SiteRange kSkillBarPositions{100000, 30};
inline constexpr SiteRange kShopPositions{110000, 480};
// Shares its numbers with the shop, as the two skill ranges below share theirs; the window must be
// known to tell them apart.
inline constexpr SiteRange kSecondHandPositions{110000, 40};
inline constexpr SiteRange kRoleSkillPositions{200000, 150};
inline constexpr SiteRange kHeroSkillPositions{200000, 30};
inline constexpr SiteRange kOwnStallPositions{300100, static_cast<int>(Proto::kStallGoods)};
inline constexpr SiteRange kVisitedStallPositions{300200, static_cast<int>(Proto::kStallGoods)};
