#pragma once

#include "GameData/Tables/QuestHolder.h"

class TiXmlElement;

/// Fills one quest from its element of a quest file, for QuestTemplate::parse.
class QuestReader {
public:
    /// Thrown at the first error; the quest keeps what was read before it.
    struct Fault {
        std::string message;
    };

    explicit QuestReader(QuestHolder& quest) : m_quest(quest) {}

    void Read(const TiXmlElement* element);

private:
    /// Null stands for an element that the file leaves out, and reads as one without attributes or children.
    using Element = const TiXmlElement*;

    void ReadRequirements(Element element);
    void ReadTimeWindow(Element element);
    void ReadTimeSection(Element element);
    void ReadTrophy(Element element);
    void ReadHuntingGoals(Element element);
    void ReadItemGoals(Element element);
    void ReadNpcGoals(Element element);
    void ReadRewards(Element element);
    void ReadItems(Element list, const char* entryName, const char* fault, std::vector<QuestIdValuePair>& items) const;

    /// The id of the record whose key name the attribute holds. `fault` is the format of the message for an unknown
    /// one.
    template <class Config>
    uint16_t Resolve(Element element, const char* fault, const char* attribute = "keyname") const;
    [[noreturn]] void Fail(const char* fault, const std::string& keyName = {}) const;

    QuestHolder& m_quest;
};
