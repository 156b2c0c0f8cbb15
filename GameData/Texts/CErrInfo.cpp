/*
 * Fills a table of GBK texts, indexed by result code, before main() and answers look-ups in it.
 * MakeTexts builds the strings from kBlocks and kWordings, and the constructor of g_oErrInfo
 * points the array's entries at them. GetText reads the array alone, while GetWording also passes
 * the text through the wordings of MultiLanguageManager.
 */
#include "GameData/Texts/CErrInfo.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"

#include <map>

namespace {

/// Codes that are in use. One without a wording of its own reads "<topic> error (<code>)".
struct Block {
    // Both ends are included.
    int32_t first;
    int32_t last;
    const char* topic;
};

// The constructor indexes the array without a bounds check, so the highest code here and in
// kWordings must stay below its size: 3612 is the last that fits into 3613 entries.
constexpr Block kBlocks[] = {
    {0, 62, "Account or server"},
    {1000, 1089, "Item"},
    {1100, 1131, "Skill"},
    {1200, 1201, "Buff"},
    {1300, 1318, "Team"},
    {1400, 1401, "Item or skill"},
    {1500, 1503, "Gold storage"},
    {1600, 1613, "Trade"},
    {1620, 1640, "Stall"},
    {1650, 1671, "Character"},
    {1700, 1702, "Instance map"},
    {1800, 1809, "VIP"},
    {1900, 1907, "Hero"},
    {2300, 2327, "Quest"},
    {2400, 2403, "Revival or attack"},
    {2500, 2507, "Shop"},
    {2600, 2602, "Map restriction"},
    {3000, 3006, "Currency"},
    {3100, 3103, "Mail"},
    {3150, 3157, "Market order"},
    {3500, 3530, "Family"},
    {3531, 3534, "Login"},
    {3535, 3537, "Achievement"},
    {3538, 3542, "Server"},
    {3543, 3544, "Command"},
    {3545, 3553, "Data migration"},
    {3554, 3555, "Family"},
    {3600, 3612, "Battle room"},
};

// An empty wording is a text too: it replaces the generic one, so code 3529 reads "" and not
// "Family error (3529)".
constexpr std::pair<int32_t, const char*> kWordings[] = {
    {0, ""},
    {1, "系统错误"},
    {2, "未知错误"},
    {3, "账号已在线"},
    {12, "账号登陆超时"},
    {20, "Game Server不存在"},
    {33, "同一帐号重复登陆"},
    {41, "请不要使用敏感词"},
    {44, "验证码输入有误，请重试"},
    {56, "服务器停止"},
    {62, "暂时关闭创建角色功能"},
    {1000, "物品不足"},
    {1001, "背包已满"},
    {1064, "该装备已精炼到顶级"},
    {1089, "物品禁止进入英雄包裹"},
    {1100, "技能不存在"},
    {1104, "技能还在冷却"},
    {1131, "技能被禁止"},
    {1200, "BUFF不存在"},
    {1201, "BUFF不能取消"},
    {1300, "队伍已存在，队伍创建失败"},
    {1308, "队伍已满"},
    {1311, "对方拒绝组队"},
    {1318, "申请已过期"},
    {1400, "物品不存在"},
    {1401, "技能不存在"},
    {1500, "存金币成功"},
    {1503, "金币不足"},
    {1600, "交易成功"},
    {1611, "交易失败"},
    {1613, "交易双方等级不够"},
    {1620, "摆摊成功"},
    {1640, "摆摊准备冷却时间未到"},
    {1650, "成功"},
    {1663, "请先装备坐骑"},
    {1671, "时装武器耐久不足"},
    {1700, "副本数据找不到"},
    {1702, "副本地图检查失败"},
    {1800, "VIP已经激活"},
    {1802, "元宝不足"},
    {1809, "VIP道具脚本不存在"},
    {1900, "没有控制英雄的权限"},
    {1905, "怒气未满"},
    {1907, "地图禁止召唤英雄"},
    {2300, "任务已满"},
    {2304, "今日可接次数已满"},
    {2327, "任务无法强制完成"},
    {2400, "找不到复活地图"},
    {2403, "无此数据类型"},
    {2500, "商店不存在"},
    {2503, "距离Npc太远"},
    {2507, "只能使用金币购买"},
    {2600, "地图禁止使用此物品"},
    {2602, "地图禁止使用坐骑"},
    {3000, "经验不足"},
    {3001, "元宝不足"},
    {3006, "财产未解锁"},
    {3100, "对方收件箱已满"},
    {3102, "没有这个附件或附件已经领取"},
    {3103, "没有这个玩家"},
    {3150, "委托数量已经到达上限"},
    {3157, "总价格错误"},
    {3500, "对方已经加入过行会了"},
    {3502, "没有加入任何行会"},
    {3529, ""},
    {3530, "道具小喇叭不存在"},
    {3531, "IP禁止登陆"},
    {3545, "同账号上一个数据迁移处理中"},
    {3555, "内功升级失败"},
    {3600, "无可用的房间号"},
    {3604, "房间密码错误"},
    {3612, "此房间已经在游戏中"},
};

/// Owns what the entries point to.
std::map<int32_t, std::string> MakeTexts()
{
    std::map<int32_t, std::string> texts;
    for (const Block& block : kBlocks) {
        for (int32_t code = block.first; code <= block.last; ++code)
            texts[code] = Format("%s error (%d)", block.topic, code);
    }
    // Must follow the blocks, since it overwrites their generic texts. Code 1001 is first "Item
    // error (1001)" and then gets its wording; 1002 has none and stays "Item error (1002)".
    for (const auto& [code, wording] : kWordings)
        texts[code] = Gbk(wording);
    return texts;
}

}  // namespace

// Constant initialization puts the null entries in place before any constructor runs, so nothing
// resets the array after g_oErrInfo has filled it, and an earlier GetText finds null and gives "".
constinit decltype(CErrInfo::m_arryErrInfo) CErrInfo::m_arryErrInfo;
const CErrInfo g_oErrInfo;

CErrInfo::CErrInfo()
{
    // Static, because the entries keep the c_str() pointers: the strings must outlive the
    // constructor and never change.
    static const auto texts = MakeTexts();
    for (const auto& [code, text] : texts)
        m_arryErrInfo[code] = {text.c_str(), code};
}

const char* CErrInfo::GetText(int64_t code)
{
    // The cast lets one comparison refuse both ends: -1 becomes 18446744073709551615, which is as
    // far out of range as 3613. The entry is read only once the index has passed.
    const bool hasText = static_cast<uint64_t>(code) < m_arryErrInfo.size() && m_arryErrInfo[code].text;
    return hasText ? m_arryErrInfo[code].text : "";
}

std::string CErrInfo::GetWording(int64_t code)
{
    // The wordings are looked up by the whole text in UTF-8, hence the conversion there and back.
    // A text that has no wording comes back as it was. The first call may read the wordings file.
    return StringHelper::convertUTF8ToGBK(WordingOfText(StringHelper::convertGBKToUTF8(GetText(code))));
}
