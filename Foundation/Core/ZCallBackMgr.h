// Requests that wait for the player's answer, in one first-in-first-out queue per kind. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>

struct CallBackFunData {
    std::string m_subKey;  // usually who sent the request
    /// Run by whoever pops the entry, never by the manager.
    std::function<bool(void* context)> m_action;
    /// Gives the context back. State that the callbacks capture needs neither this nor a context.
    std::function<bool(void*& context, uint32_t)> m_release;
    void* m_context = nullptr;
};

class ZCallBackMgr {
public:
    /// ResetSingletons cancels whatever it holds.
    static ZCallBackMgr s_instance;

    ~ZCallBackMgr() { ClearAllCallBack(); }

    void AddCallBack(const std::string& name, const CallBackFunData& record);
    int GetCallBackCount(const std::string& name) const;
    int GetCallBackCount(const std::string& name, const std::string& subKey) const;

    /// The oldest entry, left in its queue; null when there is none.
    CallBackFunData* GetNextCallBack(const std::string& name);
    CallBackFunData* GetNextCallBack(const std::string& name, const std::string& subKey);
    /// Takes the oldest entry out; an empty record when there is none.
    CallBackFunData PopNextCallBack(const std::string& name);
    CallBackFunData PopNextCallBack(const std::string& name, const std::string& subKey);

    /// These three run no callback.
    void DelNextCallBack(const std::string& name) { PopNextCallBack(name); }
    void DelNextCallBack(const std::string& name, const std::string& subKey) { PopNextCallBack(name, subKey); }
    void ClearCallBack(const std::string& name, const std::string& subKey);
    /// These two run the release callback of every entry that has a context.
    void ClearCallBack(const std::string& name);
    void ClearAllCallBack();

    static void ClearCallBackFunData(CallBackFunData& record) { record = {}; }

private:
    CallBackFunData Take(const std::string& name, CallBackFunData* entry);

    std::map<std::string, std::list<CallBackFunData>> m_queues;  // none is empty
};
