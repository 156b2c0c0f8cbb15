// The description of one member of a settings class, and its values in text form.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct DataMemberVar {
    enum Type { kNone, kInt, kEnum, kComb, kString, kBool, kFloat, kVector };
    /// Where the member lies in the live object; nowhere in a description that was read from a file.
    using Address = std::variant<std::monostate, int*, std::string*, bool*, float*, std::vector<int>*,
                                 std::vector<std::string>*, std::vector<bool>*, std::vector<float>*>;
    /// The group index of every member but the first of its group.
    static constexpr int kSameGroup = -1;

    DataMemberVar(int groupIndex, int type, std::string typeName, std::string name, std::string defaultText,
                  std::string comment, Address address);

    /// kNone for null or an unknown name.
    static Type StringToType(const char* name);
    static const char* TypeToString(int type);

    /// `enumFile` is the class's file of enum descriptions. Without it, an enum member is written empty and read
    /// not at all, and the elements of an enum vector are numbers.
    std::string AllToStrByMemberVar(const std::string& enumFile) const;
    void StrToAllByMemberVar(const std::string& text, const std::string& enumFile) const;
    /// The elements of a vector member; other members have none.
    std::vector<std::string> GetElementTexts(const std::string& enumFile) const;
    void SetElementTexts(const std::vector<std::string>& texts, const std::string& enumFile) const;
    /// The same into the default vector of the element type.
    void SetDefaultElementTexts(const std::vector<std::string>& texts, const std::string& enumFile);

    int m_groupIndex;
    Type m_type;
    Type m_elementType;
    std::string m_typeName;  // a vector's element type, or the group of an enum or comb member
    std::string m_name;
    std::string m_defaultText;  // only describes; for a vector of enum or comb, the name of the group
    std::string m_comment;
    Address m_address;

    std::vector<int> m_defaultInts;
    std::vector<std::string> m_defaultStrings;
    std::vector<bool> m_defaultBools;
    std::vector<float> m_defaultFloats;
};
