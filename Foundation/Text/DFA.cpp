/*
 * The words form a tree with one state per distinct prefix, and each state links to the longest
 * shorter suffix of its prefix that is also in the tree. RebuildDFA clears the tree, adds the
 * words and then sets the links, in that order. Changes to m_mapWords reach Search only after
 * another rebuild.
 */
#include "Foundation/Text/DFA.h"

#include <algorithm>
#include <queue>

void DFAOutCallBack::CallBack(const std::string& word, size_t endIndex, std::string& text)
{
    // A 3-byte word ending at index 6 masks bytes 4 to 6. The text keeps its length, so Search's
    // index stays valid.
    std::fill_n(text.begin() + (endIndex + 1 - word.size()), word.size(), '*');
}

DFAState* DFAState::Child(char byte) const
{
    const auto child = m_mapNext.find(byte);
    return child == m_mapNext.end() ? nullptr : child->second.get();
}

void DFA::CleanStates(DFAState* state)
{
    *state = {};
}

void DFA::RebuildDFA()
{
    CleanStates(m_pRoot.get());
    m_pRoot->m_pFail = m_pRoot.get();
    for (const auto& [word, unused] : m_mapWords) {
        // An empty word would end in the root, whose output is passed on along the failure links.
        if (!word.empty())
            AddWord(word);
    }
    DoFailure();
}

void DFA::AddWord(const std::string& word)
{
    DFAState* state = m_pRoot.get();
    for (const char byte : word) {
        auto& child = state->m_mapNext[byte];
        if (!child) {
            child = std::make_unique<DFAState>();
            child->m_pParent = state;
        }
        state = child.get();
    }
    state->m_lstOutput.push_back(word);
}

void DFA::DoFailure()
{
    // Breadth first, so that the links of all shorter prefixes are there when a state needs them.
    for (std::queue<DFAState*> pending({m_pRoot.get()}); !pending.empty(); pending.pop()) {
        const DFAState* state = pending.front();
        for (const auto& [byte, child] : state->m_mapNext) {
            // A child of the root must link to the root directly: Step would find the child
            // itself, and a state linked to itself would make later Steps loop forever.
            child->m_pFail = state->m_pParent ? Step(state->m_pFail, byte) : m_pRoot.get();
            // With "she" and "he", the state for "she" links to the one for "he" and so reports
            // both. Linked words are shorter, which keeps the longest first.
            std::ranges::copy(child->m_pFail->m_lstOutput, std::back_inserter(child->m_lstOutput));
            pending.push(child.get());
        }
    }
}

DFAState* DFA::Step(const DFAState* from, char byte) const
{
    for (;; from = from->m_pFail) {
        if (DFAState* child = from->Child(byte))
            return child;
        if (!from->m_pParent)
            return m_pRoot.get();
    }
}

void DFA::Search(std::string& text, DFAOutCallBack& callback) const
{
    const DFAState* state = m_pRoot.get();
    for (size_t i = 0; i < text.size(); ++i) {
        // The state has already taken in the bytes up to i, so masking them does not hide a later
        // word that overlaps.
        state = Step(state, text[i]);
        for (const std::string& word : state->m_lstOutput)
            callback.CallBack(word, i, text);
    }
}
