/*
 * Parses the bonus tiers into two lists of equal length and finds an amount's bonus by its
 * position among the thresholds. A new non-empty text replaces the former tiers.
 */
#include "Classes/DataMgr/DataManager.h"

#include "Foundation/Text/StringHelper.h"

#include <algorithm>

std::unique_ptr<DataManager>& DataManager::Instance()
{
    static std::unique_ptr<DataManager> instance;
    return instance;
}

DataManager* DataManager::getInstance()
{
    std::unique_ptr<DataManager>& instance = Instance();
    if (!instance)
        instance.reset(new DataManager);
    return instance.get();
}

void DataManager::release()
{
    Instance().reset();
}

void DataManager::parseBonusStr(const std::string& text)
{
    if (text.empty())
        return;
    m_thresholds.clear();
    m_bonuses.clear();
    // A tier adds to both lists or to neither, so any index into one is valid in the other.
    for (const std::string& tier : StringHelper::stringSplit(text, '|')) {
        const std::vector<std::string> fields = StringHelper::stringSplit(tier, ',');
        if (fields.size() < 3)
            continue;
        m_thresholds.push_back(static_cast<uint32_t>(StringHelper::stringToInt(fields[0])));
        m_bonuses.push_back(static_cast<uint32_t>(StringHelper::stringToInt(fields[2])));
    }
    std::ranges::sort(m_thresholds);
    std::ranges::sort(m_bonuses);
}

uint32_t DataManager::getBonus(uint32_t amount) const
{
    // With thresholds 100 and 500 and bonuses 5 and 20, an amount of 300 stops at index 1 and
    // takes bonus 0, which is 5; exactly 500 already gives 20.
    const auto reached = std::ranges::upper_bound(m_thresholds, amount);
    if (reached == m_thresholds.begin())
        return 0;
    return m_bonuses[static_cast<size_t>(reached - m_thresholds.begin() - 1)];
}
