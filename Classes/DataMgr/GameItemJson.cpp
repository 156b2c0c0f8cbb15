/*
 * Turns an item into a JSON text and back, with zero standing for whatever the text leaves out.
 * Json2Item parses the text, clears the item, demands five members and takes the others if they
 * are there; Item2Json writes those five in any case and the others only when they hold something.
 * Equipment bonuses pass through ItemData, custom variables through CCustomMap. The reading and
 * writing halves share the keys and the order within an entry, so change both together.
 */
#include "Classes/DataMgr/GameItemJson.h"

#include "Classes/DataMgr/ItemData.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "Network/Protocol/CCustomMap.h"
#include "Network/Protocol/Records/ItemRecords.h"

#include <json/json.h>

using Proto::ITEM_INFO;

namespace {

/// Keeps the low bits. False, and no change, for anything but an integer.
template <class Field>
bool ReadInteger(const Json::Value& value, Field& field)
{
    // JsonCpp also counts a real without a fraction, such as 3.0, as integral, but not a boolean
    // or a text of digits.
    if (!value.isIntegral())
        return false;
    // Values above the signed 64-bit range need the unsigned read, since asInt64 would throw for
    // them. In an 8-bit field 300 becomes 44.
    field = value.isInt64() ? static_cast<Field>(value.asInt64()) : static_cast<Field>(value.asUInt64());
    return true;
}

bool ReadRequired(const Json::Value& root, ITEM_INFO& item)
{
    if (!root["g"].isString())
        return false;
    // Base 16 matches the %llX of Item2Json: "1F" gives 31. A text that does not start with a hex
    // number gives 0 rather than a failure.
    item.itemGuid = std::strtoull(root["g"].asCString(), nullptr, 16);
    if (!ReadInteger(root["i"], item.itemId) || !root["n"].isString())
        return false;
    item.itemName = root["n"].asString();
    return ReadInteger(root["s"], item.position) && ReadInteger(root["a"], item.amount);
}

/// Throws for a member that cannot be read as an integer.
void ReadProperty(const Json::Value& entry, ItemData::Property& property)
{
    property.type = static_cast<uint8_t>(entry[1].asInt());
    property.value = static_cast<uint16_t>(entry[2].asInt());
}

/// Each entry is [slot, type, value].
void ReadProperties(const Json::Value& entries, std::span<ItemData::Property> properties)
{
    if (!entries.isArray())
        return;
    // Two limits apply: no more entries are looked at than there are slots, and the slot number
    // must be in range. [2, 5, 300] sets slot 2 to type 5 and value 300; if a slot comes twice,
    // the later entry wins.
    for (Json::ArrayIndex at = 0; at < entries.size() && at < properties.size(); ++at) {
        const Json::Value& entry = entries[at];
        if (entry.isArray() && entry[0].isUInt() && entry[0].asUInt() < properties.size())
            ReadProperty(entry, properties[entry[0].asUInt()]);
    }
}

void ReadEquipment(const Json::Value& json, ItemData& data)
{
    ReadInteger(json["v"], data.version);
    ReadProperties(json["q"], data.quality);
    ReadProperties(json["idt"], data.identified);
    // "r" holds one entry that starts with the refine level instead of a slot: [[7, 5, 300]] is
    // level 7 with type 5 and value 300. Further entries are ignored.
    if (const Json::Value& refine = json["r"]; refine.isArray() && refine[0].isArray()) {
        data.refineLevel = static_cast<uint8_t>(refine[0][0].asInt());
        ReadProperty(refine[0], data.refined);
    }
    ReadInteger(json["lc"], data.luck);
    ReadProperties(json["ext"], data.extended);
}

bool ReadEquipment(const Json::Value& json, ITEM_INFO& item)
{
    // Starting from zeros gives the parts that have no key, such as the gems, a defined value in
    // StoreIn.
    ItemData data{};
    bool complete = true;
    try {
        ReadEquipment(json, data);
    } catch (const Json::Exception&) {
        // A throw ends the reading at that member. What was read before it is still stored, and
        // the false result makes Json2Item fail.
        complete = false;
    }
    data.StoreIn(item);
    return complete;
}

std::vector<std::string> MemberNames(const Json::Value& json)
{
    // getMemberNames throws for values such as arrays or numbers, so those count as having no
    // names.
    return json.isObject() ? json.getMemberNames() : std::vector<std::string>();
}

void ReadCustom(const Json::Value& json, ITEM_INFO& item)
{
    CCustomMap custom;
    for (const std::string& name : MemberNames(json["i"])) {
        if (int32_t value = 0; ReadInteger(json["i"][name], value))
            custom.SetVarInt(name, value);
    }
    for (const std::string& name : MemberNames(json["s"])) {
        if (const Json::Value& text = json["s"][name]; text.isString())
            custom.SetVarStr(name, text.asString());
    }
    // Without variables the custom block stays as zeroed by Json2Item.
    if (!custom.IsEmpty())
        custom.serialize(item.custom);
}

bool Parse(const std::string& text, Json::Value& root)
{
    std::string errors;
    // JsonCpp reports bad syntax through the result but throws when the nesting is too deep, so
    // both ways of failing have to be caught.
    try {
        Json::Reader reader;
        if (reader.parse(text, root))
            return true;
        errors = reader.getFormattedErrorMessages();
    } catch (const Json::Exception& tooDeep) {
        errors = tooDeep.what();
    }
    RDLog("Json2Item字符串解析错误：%s", errors);
    return false;
}

template <std::integral Number>
void WriteUnlessZero(Json::Value& json, const char* key, Number number)
{
    // A skipped zero survives the round trip because Json2Item clears the item first. The braces
    // refuse, at compile time, a type such as uint64_t whose values may not fit.
    if (number != 0)
        json[key] = Json::Int64{number};
}

Json::Value MakeEntry(int first, const ItemData::Property& property)
{
    // A null value turns into an array at the first append.
    Json::Value entry;
    for (const int member : {first, int{property.type}, int{property.value}})
        entry.append(member);
    return entry;
}

void WriteProperties(Json::Value& json, const char* key, std::span<const ItemData::Property> properties)
{
    for (size_t slot = 0; slot < properties.size(); ++slot) {
        // Since empty slots are skipped, each entry has to carry its slot number. The key is
        // touched only for a used slot, so a list without any leaves no member behind.
        if (properties[slot].type != 0)
            json[key].append(MakeEntry(static_cast<int>(slot), properties[slot]));
    }
}

void WriteEquipment(Json::Value& root, const ItemData& data)
{
    Json::Value json;
    WriteUnlessZero(json, "v", data.version);
    WriteProperties(json, "q", data.quality);
    WriteProperties(json, "idt", data.identified);
    if (data.refineLevel != 0)
        json["r"].append(MakeEntry(data.refineLevel, data.refined));
    WriteUnlessZero(json, "lc", data.luck);
    WriteProperties(json, "ext", data.extended);
    // Still null when nothing was written, in which case "eq" is left out altogether.
    if (!json.empty())
        root["eq"] = json;
}

// Zero numbers and empty texts are dropped. Their names still create "cus" with a null "i" or "s",
// which MemberNames reads as having no names.
void WriteCustom(Json::Value& root, const Proto::CUSTOM_INFO& info)
{
    CCustomMap custom;
    custom.deserialize(info);
    for (const auto& [name, value] : custom.GetIntVars())
        WriteUnlessZero(root["cus"]["i"], name.c_str(), value);
    for (const auto& [name, text] : custom.GetStrVars()) {
        Json::Value& texts = root["cus"]["s"];
        if (!text.empty())
            texts[name] = text;
    }
}

/// Bytes above 127 pass as they are: escaping would take the GBK texts for UTF-8 and garble them.
std::string ToStyledString(const Json::Value& root)
{
    Json::StreamWriterBuilder style;
    style["emitUTF8"] = true;
    return Json::writeString(style, root) + '\n';
}

}  // namespace

bool GameItemJson::Json2Item(ITEM_INFO& item, const std::string& text)
{
    Json::Value parsed;
    if (!Parse(text, parsed))
        return false;
    // Looking up a missing key through a const value gives null; through the non-const `parsed` it
    // would insert the key.
    const Json::Value& root = parsed;
    if (!root.isObject()) {
        RDLog(root.isNull() ? "_JsonItem is null" : "_JsonItem is not object");
        return false;
    }

    std::memset(&item, 0, sizeof item);
    if (!ReadRequired(root, item))
        return false;
    // These members are optional, so the results are ignored: a missing or non-integer one leaves
    // the 0 from the memset.
    ReadInteger(root["d"], item.durability);
    ReadInteger(root["dm"], item.maxDurability);
    ReadInteger(root["uc"], item.useCount);
    ReadInteger(root["b"], item.bindState);
    ReadInteger(root["lf"], item.lifeTime);
    // The presence of "eq" decides here, not the item's template. Anything but an object is passed
    // over, while a bad member inside one fails the whole item before "cus" is read.
    if (root["eq"].isObject() && !ReadEquipment(root["eq"], item))
        return false;
    if (root["cus"].isObject())
        ReadCustom(root["cus"], item);
    return true;
}

int GameItemJson::Item2Json(const ITEM_INFO* item, std::string& text)
{
    const DATA::Item* itemTemplate = item ? DBManager::GetInstance()->GetItemData(item->itemId) : nullptr;
    if (!itemTemplate)
        return 0;

    Json::Value root;
    root["g"] = Format("%llX", item->itemGuid);
    // The required members are written even when 0, because ReadRequired refuses a text that lacks
    // one.
    root["i"] = item->itemId;
    root["n"] = item->itemName.Str();
    root["s"] = item->position;
    root["a"] = item->amount;
    WriteUnlessZero(root, "d", item->durability);
    WriteUnlessZero(root, "dm", item->maxDurability);
    WriteUnlessZero(root, "uc", item->useCount);
    WriteUnlessZero(root, "b", item->bindState);
    WriteUnlessZero(root, "lf", item->lifeTime);
    // Only the template tells whether the extra bytes have the ItemData layout; for other types
    // they are not written.
    if (itemTemplate->type == ItemData::kEquipmentType)
        WriteEquipment(root, ItemData::Of(*item));
    WriteCustom(root, item->custom);
    text = ToStyledString(root);
    return 0;
}
