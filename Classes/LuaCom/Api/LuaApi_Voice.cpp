// Voice messages for `CL`: recording, sending and playing clips.
#include "Classes/LuaCom/LuaBinder.h"
#include "Classes/Voice/RecordThread.h"

namespace {

RecordThread& Record()
{
    return *RecordThread::GetInstance();
}

}  // namespace

LUA_TOPIC(LuaApi_Voice)
{
    cl.Def("StartRecord", [](const std::string& function) { return Record().StartRecord(function); });
    cl.Def("StopRecord", [] { return Record().StopRecord(true); });
    cl.Def("IsRecording", [] { return Record().IsRecording(); });
    cl.Def("PlayRecord",
           [](const std::string& name, const std::string& function) { return Record().PlayRecord(name, function); });
    cl.Def("StopPlayRecord", [] { return Record().StopPlayRecord(); });
    cl.Def("IsPlayRecording", [] { return Record().IsPlayRecording(); });
}
