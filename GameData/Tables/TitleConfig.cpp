/*
 * Ties the members of Title to the names of their fields in title.xml, the list through which
 * Table fills a record from an XML row or a cache image.
 */
#include "GameData/Tables/TitleConfig.h"

namespace DATA {

void Title::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("KeyName", keyName);
    field("Size", size);
    field("Priority", priority);
    field("Unique", unique);
    field("BuffId", buffId);
    field("MergeDel", mergeDel);
    field("Tips", tips);
    field("TipsSource", tipsSource);
    field("TetelShow", tetelShow);
    field("Color", color);
    field("HasShowName", hasShowName);
    field("TimeLimit", timeLimit);
    field("UseAbsTime", useAbsTime);
    field("ColorString", colorString);
}

}  // namespace DATA
