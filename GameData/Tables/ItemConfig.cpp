/*
 * Maps XML attribute names to the members of an item record and swaps icon numbers after parsing
 * for one settings set. Item::Describe hands name and member pairs to a FieldList, which
 * LoadXMLData later applies to a record passed to it separately. ItemConfig::FillData first runs
 * the base table's filling and then, under settings set 2, passes three icon numbers through
 * RemapIcon. LoadXMLData builds the cache images from the loaded records, so numbers changed while
 * parsing are written to the cache in their changed form.
 */
#include "GameData/Tables/ItemConfig.h"

namespace DATA {

namespace {

// Compared with sm_settingsSet in FillData; with any other value the icon numbers stay as parsed.
constexpr int kSettingsSetWithOwnIcons = 2;
// Must remain a multiple of kIconCount, because RemapIcon takes the offset within the block by
// remainder, not by subtracting this base.
constexpr uint32_t kStandardIcons = 1890000000;
constexpr uint32_t kOwnIcons = 1930000000;
// Serves both as the width of the source block and as the modulus that extracts the offset, so the
// two uses change together.
constexpr uint32_t kIconCount = 10000000;

// Changes the number in place and leaves one outside the source block alone, 0 included. Results
// run from 1930000000 to 1939999999, outside the source block, so a second pass over the same
// value changes nothing.
void RemapIcon(uint32_t& icon)
{
    // The upper bound is exclusive: 1899999999 becomes 1939999999, while 1900000000 is kept. For
    // 1890012345 the remainder is 12345, which gives 1930012345.
    if (icon >= kStandardIcons && icon < kStandardIcons + kIconCount)
        icon = kOwnIcons + icon % kIconCount;
}

}  // namespace

// Describes the layout and reads no XML itself. The strings are the attribute names in the table
// file and are matched with case, so renaming a member is harmless but changing a string cuts it
// off from its data.
void Item::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("KeyName", keyName);
    field("Type", type);
    field("SubType", subType);
    field("WeaponType", weaponType);
    field("JuJuType", juJuType);
    field("LogicType", logicType);
    field("LogicSubType", logicSubType);
    // The attribute is as short as the member, so a search for a longer name finds neither.
    field("LS2", ls2);
    field("ShopType", shopType);
    field("SaveLog", saveLog);
    field("Color", color);
    field("Quality", quality);
    field("BigIcon", bigIcon);
    field("TipsIcon", tipsIcon);
    field("Icon", icon);
    field("DropIcon", dropIcon);
    field("AvatarMan", avatarMan);
    field("AvatarWomen", avatarWomen);
    field("WingAvatarMan", wingAvatarMan);
    field("WingAvatarWomen", wingAvatarWomen);
    field("ShadowAvatarMan", shadowAvatarMan);
    field("ShadowAvatarWomen", shadowAvatarWomen);
    field("Brief", brief);
    field("Desc", desc);
    field("NaQiSound", naQiSound);
    field("FangXiaSound", fangXiaSound);
    field("ShiYongSound", shiYongSound);
    field("DiaoLuoSound", diaoLuoSound);
    field("CutSound", cutSound);
    field("HitSound", hitSound);
    field("SelfWeight", selfWeight);
    field("Durability", durability);
    field("DurZeroAutoDel", durZeroAutoDel);
    field("Stack", stack);
    field("BindType", bindType);
    field("Tradable", tradable);
    field("SpeDrop", speDrop);
    field("TipDrop", tipDrop);
    field("TipSell", tipSell);
    field("Confirmation", confirmation);
    field("UseCount", useCount);
    field("UseZeroAutoDel", useZeroAutoDel);
    field("Level", level);
    field("Job", job);
    field("Gender", gender);
    field("PhyLimit", phyLimit);
    field("MagLimit", magLimit);
    field("TaoLimit", taoLimit);
    field("Effect", effect);
    field("Dropable", dropable);
    field("Storable", storable);
    field("Repairable", repairable);
    field("Sellable", sellable);
    field("CanAuction", canAuction);
    field("CanPurchase", canPurchase);
    field("CanShortcut", canShortcut);
    field("TimeLimit", timeLimit);
    field("UseAbsTime", useAbsTime);
    field("TimeUpAutoDel", timeUpAutoDel);
    field("Track", track);
    field("Script", script);
    field("Suit", suit);
    field("Identify", identify);
    field("CanUnEquip", canUnEquip);
    field("Drillable", drillable);
    field("MaxDrill", maxDrill);
    field("CanEnhance", canEnhance);
    field("CanRefine", canRefine);
    field("RefineCostDur", refineCostDur);
    field("BagSize", bagSize);
    field("WarehouseSize", warehouseSize);
    field("SkillId", skillId);
    field("HP", hp);
    field("MP", mp);
    // The shared combat block adds its own fields to the same list, so its attributes sit on the
    // item's element beside the others and their names must not clash with those given here.
    combat.Describe(field);
    // The Tao attack pair belongs to Item itself and is described here, outside the combat block.
    field("MaxTaoAtk", maxTaoAtk);
    field("MinTaoAtk", minTaoAtk);
    // Works like the combat block: the nested struct names its own attributes, and a new element
    // bonus is described there.
    element.Describe(field);
    field("Weight", weight);
    field("EquipWeight", equipWeight);
    field("Brawn", brawn);
    field("Hit", hit);
    field("Miss", miss);
    field("MagMiss", magMiss);
    field("Burst", burst);
    field("LC", lc);
    field("MoveSpeed", moveSpeed);
    field("AttackSpeed", attackSpeed);
    field("Poison", poison);
    field("HPRec", hpRec);
    field("MPRec", mpRec);
    field("Intensity", intensity);
    field("SuckHp", suckHp);
    field("SuckHpPct", suckHpPct);
    field("SuckMaxHpPct", suckMaxHpPct);
    field("SuckMp", suckMp);
    field("SuckMpPct", suckMpPct);
    field("SuckMaxMpPct", suckMaxMpPct);
    field("RefPhy", refPhy);
    field("RefPhyPct", refPhyPct);
    field("RefMag", refMag);
    field("RefMagPct", refMagPct);
    field("ImmMag", immMag);
    field("ImmMagPct", immMagPct);
    field("ImmPhy", immPhy);
    field("ImmPhyPct", immPhyPct);
    field("IsPhyImm", isPhyImm);
    field("IsMagImm", isMagImm);
    field("SellPrice", sellPrice);
    field("BuyPrice", buyPrice);
    field("Bundle", bundle);
    field("BundleDstId", bundleDstId);
    // The four buff ids are separate members rather than an array, so each needs its own line,
    // unlike the numbered loop in ItemRefine.
    field("BuffId1", buffId1);
    field("BuffId2", buffId2);
    field("BuffId3", buffId3);
    field("BuffId4", buffId4);
    field("Rate", rate);
    field("GemType", gemType);
    field("GemMatch", gemMatch);
    field("GemAtt1", gemAtt1);
    field("GemAttValue1", gemAttValue1);
    field("GemWarrior", gemWarrior);
    field("GemMage", gemMage);
    field("GemTao", gemTao);
    field("GemLevel", gemLevel);
    field("GemSynthesisLevel", gemSynthesisLevel);
    field("GemDigLevel", gemDigLevel);
    field("SynthesisId", synthesisId);
    field("WhetherShowinHack", whetherShowinHack);
    field("WhetherPick", whetherPick);
    field("WhetherShowinEarth", whetherShowinEarth);
    field("WhetherAcuraTip", whetherAcuraTip);
    field("E1", e1);
    field("E2", e2);
    field("E3", e3);
    field("User", user);
    field("XpRec", xpRec);
    field("TurnBorn", turnBorn);
    field("ItemIdentifier", itemIdentifier);
    field("DragType", dragType);
    field("BigIconSize", bigIconSize);
    field("AvatarSize", avatarSize);
    field("FashionId", fashionId);
    // Goes through Decimal, whereas other uint32_t members such as bigIcon use the plain call; the
    // member's type alone does not decide which form applies.
    field.Decimal("SceneEffectId", sceneEffectId);
    field("ForceShowName", forceShowName);
}

// Hides the base table's static function of the same name instead of overriding it, so which one
// runs is settled at compile time by the class through which it is called.
void ItemConfig::FillData(Item& item, const TiXmlElement& element)
{
    // Has to come first: the icon members must hold their parsed numbers before they can be tested
    // against the source block.
    Table::FillData(item, element);
    // The set is read at the moment a record is filled. Changing it afterwards does not touch
    // records already filled, so it has to be set before the table is parsed.
    if (sm_settingsSet != kSettingsSetWithOwnIcons)
        return;
    // Three of the four icon members are converted; bigIcon keeps the number from the file.
    RemapIcon(item.tipsIcon);
    RemapIcon(item.icon);
    RemapIcon(item.dropIcon);
}

}  // namespace DATA
