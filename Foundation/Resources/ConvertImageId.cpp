/*
 * Translates ids in one step through a shared lookup. Each public method passes Convert the map
 * that belongs to its kind of id; skill icons and minimaps add a built-in table of runs for ids
 * that the map lacks. Every lookup reads the static maps afresh, so an entry added later counts
 * from the next call on.
 */
#include "Foundation/Resources/ConvertImageId.h"

#include "Foundation/Resources/IResourceHost.h"
#include "Foundation/Resources/ImageId.h"

#include <span>

namespace {

/// `count` ids, `step` apart, whose images follow one another.
struct IdRun {
    uint32_t firstId;
    uint32_t firstImage;
    uint32_t count = 1;
    // With a step of 10 only every tenth id belongs to the run, while the images still follow one
    // another without gaps.
    uint32_t step = 1;
};

// In the run from 1990501030, id 1990501050 lies 20 further on, which is two steps of 10, and so
// gets image 1833700002. The runs do not overlap, so their order does not matter.
constexpr IdRun kSkillIcons[] = {
    {1892000000, 1850200006},         {1892000001, 1850200004},        {1892000002, 1850200003},
    {1892000003, 1850200028},         {1892000004, 1850200010},        {1892000005, 1850200026},
    {1892000007, 1850200031},         {1892000100, 1850200025},        {1892000103, 1850200042},
    {1892000104, 1850200041},         {1892000105, 1850200013},        {1892000106, 1850200000},
    {1892000107, 1850200040},         {1892000108, 1850200008},        {1892000110, 1850200017},
    {1892000112, 1850200024},         {1892000114, 1850200038},        {1892000115, 1850200029},
    {1892000200, 1850200032},         {1892000201, 1850200033},        {1892000202, 1850200005},
    {1892000203, 1850200034},         {1892000204, 1850200030},        {1892000206, 1850200021},
    {1892000207, 1850200035},         {1892000208, 1850200036},        {1892000209, 1850200037},
    {1892000210, 1850200007},         {1892000211, 1850200002},        {1892000212, 1850200022},
    {1990501000, 1833700051, 3, 10},  {1990501030, 1833700000, 6, 10}, {1990502000, 1833700006, 15, 10},
    {1990503000, 1833700021, 16, 10}, {1990504000, 1833700037, 2, 10}, {1990504021, 1833700039, 11},
};

// A run of this length moves a whole pack key and keeps the last five digits: 1924100007 becomes
// 1912200007.
constexpr uint32_t kWholePack = kIdsPerPackKey;

// Some targets are themselves sources of another row. 1910400005 becomes 1912700005 and stops
// there; converting that result again would give 1914500005, so an id must go through only once.
constexpr IdRun kMiniMaps[] = {
    {1924100000, 1912200000, kWholePack},
    {1910400000, 1912700000, kWholePack},
    {1911800000, 1912900000, kWholePack},
    {1912700000, 1914500000, kWholePack},
    {1913500000, 1915500000, kWholePack},
    {1913600000, 1915600000, kWholePack},
    {1913800000, 1915700000, kWholePack},
    {1910200001, 1912400001, 3},
    {1910200004, 1912500001, 3},
    {1910300001, 1912400004, 3},
    {1910300004, 1912500004, 3},
    {1910800002, 1913300002, 6},
    {1913300001, 1915000001, 2},
    {1910700000, 1913400006},
    {1911000005, 1913600000},
    {1911200010, 1913400008},
    {1911900001, 1913500001},
    {1911900002, 1913500002},
    {1912000006, 1919300006},
    {1912100004, 1914000004},
    {1912500004, 1914300004},
    {1912600000, 1912100001},
    {1912800000, 1912100003},
    {1912900000, 1912100007},
    {1913100000, 1912100006},
    {1913200000, 1913900001},
    {1913300000, 1913900002},
    {1913300004, 1915000004},
    {1913300006, 1915000006},
    {1913400000, 1913900003},
    {1913700000, 1917900000},
    {1913900001, 1913400007},
    {1915100000, 1912100008},
    {1915200000, 1912100009},
    {1915300000, 1912100010},
    {1915800005, 1913600001},
    {1916300001, 1913600003},
    {1916300003, 1913600002},
};

// A loaded entry wins over the built-in runs, whatever its value. The lookup uses find, so asking
// for an unknown id adds nothing to the map.
uint32_t Convert(uint32_t id, const ConvertImageId::IdMap& loaded, std::span<const IdRun> builtIn = {})
{
    if (const auto found = loaded.find(id); found != loaded.end())
        return found->second;
    for (const IdRun& run : builtIn) {
        // For an id below the run this unsigned difference wraps round to a large number; the
        // comparison in the next line rejects it.
        const uint32_t distance = id - run.firstId;
        // In the run of 3 from 1990501000, id 1990501005 fails the step test and 1990501030 fails
        // the count test, since 30 / 10 is not below 3. The latter is then caught by the following
        // run.
        if (id >= run.firstId && distance % run.step == 0 && distance / run.step < run.count)
            return run.firstImage + distance / run.step;
    }
    return id;
}

}  // namespace

uint32_t ConvertImageId::GetSkillIconImageID(uint32_t id)
{
    return Convert(id, m_SkillIconImageIDMap, kSkillIcons);
}

uint32_t ConvertImageId::GetMiniMapImageID(uint32_t id)
{
    // The mode is asked on every call, so a change takes effect at once. Without an installed host
    // it is the default one, and ids are converted.
    if (IResourceHost::Get().GetAngleMode() != kAngleModeDefault)
        return id;
    return Convert(id, m_BigMapImageID, kMiniMaps);
}

uint32_t ConvertImageId::ConverClothesID(uint32_t id)
{
    return Convert(id, m_ClothesIDMap);
}

uint32_t ConvertImageId::ConverWeapID(uint32_t id)
{
    return Convert(id, m_WeapIDMap);
}

uint32_t ConvertImageId::ConverMonsterID(uint32_t id)
{
    return Convert(id, m_MonsterIDMap);
}

uint32_t ConvertImageId::ConverBigIconID(uint32_t id)
{
    return Convert(id, m_BigIconIDMap);
}

uint32_t ConvertImageId::ConverDropItemImageID(uint32_t id)
{
    return Convert(id, m_DropItemImageIDMap);
}
