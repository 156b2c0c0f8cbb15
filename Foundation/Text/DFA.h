// An Aho-Corasick automaton over bytes: finds every occurrence of every word in one pass over a text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// Hears of each match, and masks it with one '*' per byte.
class DFAOutCallBack {
public:
    virtual ~DFAOutCallBack() = default;
    /// `endIndex` is that of the match's last byte.
    virtual void CallBack(const std::string& word, size_t endIndex, std::string& text);
};

/// Only notes that something matched.
class TestDFACallBack : public DFAOutCallBack {
public:
    void CallBack(const std::string&, size_t, std::string&) override { m_found = true; }

    bool m_found = false;
};

struct DFAState {
    DFAState* Child(char byte) const;

    std::map<char, std::unique_ptr<DFAState>> m_mapNext;
    DFAState* m_pFail = nullptr;
    DFAState* m_pParent = nullptr;         // null for the root
    std::vector<std::string> m_lstOutput;  // the words that end here, longest first
};

class DFA {
public:
    DFA() { RebuildDFA(); }

    /// Builds the states from m_mapWords.
    void RebuildDFA();
    void Search(std::string& text, DFAOutCallBack& callback) const;

    std::map<std::string, int> m_mapWords;

private:
    static void CleanStates(DFAState* state);
    void AddWord(const std::string& word);
    void DoFailure();
    DFAState* Step(const DFAState* from, char byte) const;

    std::unique_ptr<DFAState> m_pRoot = std::make_unique<DFAState>();
};
