/*
 * Checks the parser of #NAME<KEY:value># codes: the length it reports, the parameters it keeps and
 * the text written back from them. It also checks the move data that a parsed link yields.
 */
#include "QVGUI/RichText/GUIStringParse.h"

#include "Foundation/Text/Gbk.h"

#include <gtest/gtest.h>

TEST(GUIStringParse, ReadsACodeAndWritesItBackInKeyOrder)
{
    const struct {
        std::string_view text;
        int length;
        std::string_view written;
    } cases[] = {
        {"#LINK<STR:x,MAP=y>#rest", 19, "#LINK<MAP:y,STR:x>#"},
        {"#A<a:1:2,b=3,,c:4,b:5>#", 23, "#A<a:1:2,b:5,c:4>#"},
        {"#A<:1,k:2>#", 11, "#A<k:12>#"},
        {"#OPEN<a:1", 9, "#OPEN<a:1>#"},
        {"plain", 0, "#<>#"},
    };
    // The length stops where the code ends: the first text has 23 characters, of which 19 count. A
    // repeated key keeps its last value.
    for (const auto& c : cases) {
        RichEditScripData code;
        EXPECT_EQ(GUIStringParse::ParseControlCode(c.text, code), c.length) << c.text;
        EXPECT_EQ(GUIStringParse::DeParseScriptData(code), c.written);
    }
}

TEST(GUIStringParse, MakesATransferLinkOnlyForALinkMarkedMove)
{
    RichEditScripData code{"LINK", {{"STR", "Town"}, {"MAP", "m1"}, {"MOVE", "1"}}};
    EXPECT_EQ(GUIStringParse::GetExtraMoveDataByScript(code, 7), Gbk("<STR:传送,MAP:m1,MOVE:1,QUESTID:7,TRANSFER:1>"));
    code.params["MOVE"] = "0";
    EXPECT_EQ(GUIStringParse::GetExtraMoveDataByScript(code, 7), "");
}
