// The tunes of the screens before the world, by number.
#pragma once

#include "Classes/App/CSoundManagerCL.h"

class SoundNameTable : public T_Singleton<SoundNameTable> {
public:
    enum SoundNumber : int { kTitleMusic = 1, kSelectRoleMusic = 2 };

    /// A tune that plays already goes on under its id. 0 for an unknown number.
    CSoundManagerCL::SoundId PlaySoundByID(int number);
    void StopSoundByID(int number);

    // The server selection replaces these by the scripts' "BGM_Title_Path" and "BGM_XuanRen_Path".
    std::string m_titleMusic = "Sound/Music/BGM_Title";
    std::string m_selectRoleMusic = "Sound/Music/BGM_XuanRen";

private:
    std::map<int, CSoundManagerCL::SoundId> m_started;
};
