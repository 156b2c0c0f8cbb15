/*
 * Plays two tunes by number and remembers the id of each start, which a later play or stop looks
 * up.
 */
#include "Classes/App/SoundNameTable.h"

CSoundManagerCL::SoundId SoundNameTable::PlaySoundByID(int number)
{
    if (number != kTitleMusic && number != kSelectRoleMusic)
        return 0;
    CSoundManagerCL* sounds = CSoundManagerCL::GetInstance();
    CSoundManagerCL::SoundId& id = m_started[number];
    if (!sounds->IsPlaying(id))
        id = sounds->Play2D(number == kTitleMusic ? m_titleMusic : m_selectRoleMusic, kVolumeMusic);
    return id;
}

void SoundNameTable::StopSoundByID(int number)
{
    // Taking the entry out also forgets the id, so a second stop does nothing.
    const auto started = m_started.extract(number);
    if (CSoundManagerCL* sounds = CSoundManagerCL::PeekInstance(); started && sounds)
        sounds->Stop(started.mapped());
}
