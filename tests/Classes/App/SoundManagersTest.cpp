/*
 * Plays tones through the bank-based sound manager and the file-based CSoundHelp, and judges the
 * result by the peak of the rendered samples. The mixer writes to memory, so sound advances only
 * when a test renders it. The fixture writes a bank with one event and then starts the mixer,
 * after which every test can play that event by name.
 */
#include "Classes/App/CSoundHelp.h"
#include "Classes/App/CSoundManagerCL.h"
#include "GameData/Settings/GameAudioSetting.h"
#include "Platform/Engine/Scheduler.h"
#include "tests/Classes/Support/TestLua.h"
#include "tests/Foundation/Support/WorkPath.h"
#include "tests/Platform/Support/LoopbackHttpServer.h"
#include "tests/Platform/Support/TestSounds.h"

#include <gtest/gtest.h>

namespace {

/// Plays a short tone into memory.
class SoundManagers : public testing::Test {
protected:
    static inline const std::string kEvent = "Sound/Tone";

    SoundManagers()
    {
        // Has to come before Init: without a mixer, playing must do no harm and give 0, the value
        // for no sound.
        EXPECT_EQ(Sounds().Play2D(kEvent, kVolumeInterface), 0) << "there is no sound system yet";
        // The bank has to be in place before Init, since no test loads it afterwards.
        WriteSoundBank(m_work.Write("res/Sound/Test.bank", ""), kEvent, ToneWav());
        Sounds().Init(Sound::Mixer::Output::Loopback);
    }

    static CSoundManagerCL& Sounds() { return *CSoundManagerCL::GetInstance(); }

    /// The peak of what is heard once the mixer has faded to its latest volumes.
    static int Loudness()
    {
        // The first block is thrown away because volume changes fade in over it; only the second
        // is measured. Each call therefore also moves playback forward, which can end a short
        // sound.
        Sounds().GetSystem()->Render(8192);
        int peak = 0;
        for (const int sample : Sounds().GetSystem()->Render(4096).samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Peaks up to this value count as silence, so the tests need no exact zero.
    static constexpr int kSilence = 50;

    WorkPath m_work;
};

TEST_F(SoundManagers, MusicLoopsAndReplacesTheMusicBefore)
{
    const auto first = Sounds().Play2D(kEvent, kVolumeMusic);
    const auto effect = Sounds().Play2D(kEvent, kVolumeInterface);
    const auto second = Sounds().Play2D(kEvent, kVolumeMusic);
    EXPECT_FALSE(Sounds().IsPlaying(first));
    EXPECT_TRUE(Sounds().IsPlaying(effect));

    // Called only to render past the end of the tone: the effect runs out, while the looping music
    // goes on.
    Loudness();
    EXPECT_FALSE(Sounds().IsPlaying(effect));
    EXPECT_TRUE(Sounds().IsPlaying(second));
    Sounds().Stop(second);
    EXPECT_LE(Loudness(), kSilence);
}

TEST_F(SoundManagers, AScriptsSoundAtAPlaceReplacesTheMusicAndAPlainOneDoesNot)
{
    const TestLua lua;
    const auto music = Sounds().Play2D(kEvent, kVolumeMusic);
    EXPECT_EQ(lua.Eval("UI:Lua_PlaySound('Sound/Tone', 4)"), true);
    EXPECT_TRUE(Sounds().IsPlaying(music));
    // The placed sound stops the music, which the plain sound before it left alone.
    EXPECT_EQ(lua.Eval("UI:Lua_Play3DSound('Sound/Tone', 10, 20, false)"), true);
    EXPECT_FALSE(Sounds().IsPlaying(music));
}

TEST_F(SoundManagers, EachGroupFollowsItsOwnMuteAndVolume)
{
    // The group is neither the music nor the interface one. Muting the music and setting the
    // interface volume to 0 must not touch it, while an effect volume of 50 halves it, with a
    // tolerance of a tenth of the full peak.
    Sounds().Play({.name = kEvent, .loop = true}, kVolumeWorld + 1);
    const int full = Loudness();
    ASSERT_GT(full, 100);

    GameAudioSetting setting;
    setting.m_bBGMMute = true;
    setting.m_nSEVol = 50;
    Sounds().ApplySetting(setting);
    Sounds().SetVolume(kVolumeInterface, 0);
    EXPECT_NEAR(Loudness(), full / 2, full / 10);

    Sounds().m_allMute = true;  // as the sound window does before it calls
    Sounds().SetSndMgrMute(true);
    EXPECT_LE(Loudness(), kSilence);
}

TEST_F(SoundManagers, APlacedSoundIsHeardOnlyNearby)
{
    // The sound loops, so it is still playing when the listener moves to within 50 units of it and
    // its loudness can be compared.
    Sounds().Play({.kind = SoundPlayD::k3D, .name = kEvent, .x = 5000, .y = 5000, .loop = true}, kVolumeWorld);
    EXPECT_LE(Loudness(), kSilence);
    Sounds().SetListenerPosition(5000, 4950);
    EXPECT_GT(Loudness(), 100);
}

TEST_F(SoundManagers, AParameterChoosesAVariantWhereThereIsOne)
{
    // The variant is part of the event's name, as parameter and value. Asking for 2 finds it and
    // asking for 1 gives 0, but an event without variants plays whatever value is asked for.
    WriteSoundBank(m_work.Path("variant.bank"), "Sound/Shout/sex=2", ToneWav());
    Sounds().GetSystem()->LoadBank(m_work.Path("variant.bank"));
    const auto play = [](const std::string& name, int sex) {
        return Sounds().Play({.name = name, .parameterName = "sex", .parameterValue = sex}, kVolumeWorld);
    };
    EXPECT_NE(play("Sound/Shout", 2), 0);
    EXPECT_EQ(play("Sound/Shout", 1), 0);
    EXPECT_NE(play(kEvent, 1), 0);
}

TEST_F(SoundManagers, SoundFilesPlayApartFromTheBanks)
{
    const std::string path = m_work.Write("voice.wav", ToneWav(2 * Sound::Mixer::kLoopbackRate));
    CSoundHelp& help = *CSoundHelp::GetInstance();
    help.PlaySnd(path, "tag");
    const int single = Loudness();
    ASSERT_GT(single, 100);

    // Playing under the same tag replaces the sound; two at once would be louder than the single
    // one allows. StopAll on the bank manager leaves it playing too.
    help.PlaySnd(path, "tag");
    Sounds().StopAll();
    EXPECT_NEAR(Loudness(), single, single / 10);
    help.SetDAMute(true);
    EXPECT_LE(Loudness(), kSilence);
    // The mute is lifted before StopAll, so that the silence afterwards comes from the stop and
    // not from the mute.
    help.SetDAMute(false);
    help.StopAll();
    EXPECT_LE(Loudness(), kSilence);
}

TEST_F(SoundManagers, ASoundFileIsFetchedFromItsAddress)
{
    const std::string wav = ToneWav(Sound::Mixer::kLoopbackRate);
    const LoopbackHttpServer server([&](const std::string&) { return LoopbackHttpServer::Answer(wav); });
    CSoundHelp::GetInstance()->PlaySnd(server.Url("/voice.wav"), "tag");

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);  // a hang, on any machine
    // The file arrives in the background, so each round renders what there is and then lets the
    // scheduler run, until the tone is heard or the time is up.
    while (Loudness() <= kSilence) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        Engine::Scheduler::Get().Update();
    }
}

}  // namespace
