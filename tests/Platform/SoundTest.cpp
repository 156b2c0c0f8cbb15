/*
 * Plays a generated tone through a mixer with loopback output and judges it by the peaks of the
 * samples rendered. The fixture writes a bank with the event "Sound/Tone" and loads it before a
 * test starts, so tests can play it at once. Sound time passes only as `Render` is called, so
 * nothing here waits. The recorder is tested apart, with or without a microphone.
 */
#include "Platform/Sound/Mixer.h"
#include "Platform/Sound/Recorder.h"
#include "tests/Platform/Support/TestSounds.h"
#include "tests/Support/ExpectedErrors.h"
#include "tests/Support/TestBytes.h"
#include "tests/Support/TestFiles.h"

#include <gtest/gtest.h>

using namespace Sound;

namespace {

constexpr int kToneFrames = 4096;

class SoundMixer : public testing::Test {
protected:
    struct Peaks {
        int left = 0, right = 0;
    };

    SoundMixer() { EXPECT_TRUE(m_mixer.LoadBank(WriteBank("good.bank", ToneWav(kToneFrames)))); }

    std::string WriteBank(const std::string& name, const std::string& sound) const
    {
        WriteSoundBank(m_dir.Path(name), "Sound/Tone", sound);
        return m_dir.Path(name);
    }

    /// Measured after the mixer's short fade to a new volume.
    Peaks Listen()
    {
        m_mixer.Render(8192);
        const auto samples = m_mixer.Render(512).samples;
        Peaks peaks;
        // Samples are interleaved, left then right, so one step covers a pair.
        for (size_t i = 0; i < samples.size(); i += 2) {
            peaks.left = std::max(peaks.left, std::abs(samples[i]));
            peaks.right = std::max(peaks.right, std::abs(samples[i + 1]));
        }
        return peaks;
    }

    // Peaks below this count as silent; the full tone is expected above 5000.
    static constexpr int kSilence = 50;
    TempDir m_dir;
    Mixer m_mixer{Mixer::Output::Loopback};
};

}  // namespace

TEST_F(SoundMixer, VolumesAndMutesChangeWhatIsHeard)
{
    const Handle sound = m_mixer.PlayEvent("Sound/Tone", {.loop = true});
    const int full = Listen().left;
    EXPECT_GT(full, 5000);

    m_mixer.SetVolume(sound, 0.5f);
    // Half the peak, give or take a tenth of that half: a full peak of 10000 would allow 4500 to
    // 5500.
    EXPECT_NEAR(Listen().left, full / 2, full / 20);
    m_mixer.SetMuted(sound, true);
    EXPECT_LT(Listen().left, kSilence);
    m_mixer.SetMuted(sound, false);
    // Back to the half volume set before, since muting must not overwrite it.
    EXPECT_NEAR(Listen().left, full / 2, full / 20);
}

TEST_F(SoundMixer, APlacedSoundComesFromItsSideAndFadesWithDistance)
{
    m_mixer.PlayEvent("Sound/Tone", {.loop = true, .position = Position{100, 0, 0}, .range = 400});
    const Peaks near = Listen();
    EXPECT_GT(near.right, 2 * near.left);

    // The sound at x = 100 is now 500 away, beyond its range of 400.
    m_mixer.SetListener({-400, 0, 0});
    EXPECT_LT(Listen().right, kSilence);
}

TEST_F(SoundMixer, AHandleEndsWithItsSoundAndChannelsAreUsedAgain)
{
    // Zero is the handle of no sound.
    EXPECT_EQ(m_mixer.PlayEvent("Sound/Unknown"), 0);

    const auto pcm = DecodeWav(ToneWav(kToneFrames));
    Handle earlier = 0;
    for (int i = 0; i < 100; ++i) {
        const Handle sound = m_mixer.PlayPcm(*pcm);
        // `earlier` belongs to a sound that has already ended, or is 0 on the first pass. Stopping
        // it must leave the new sound alone, even where that one has taken over the same channel.
        m_mixer.Stop(earlier);
        ASSERT_TRUE(m_mixer.IsPlaying(sound));
        // Twice the length of the tone, so it has surely run out.
        m_mixer.Render(2 * kToneFrames);
        ASSERT_FALSE(m_mixer.IsPlaying(sound));
        // Changes on every tenth pass only, so a handle is still tried ten sounds after its own.
        earlier = i % 10 == 0 ? sound : earlier;
    }
}

TEST_F(SoundMixer, ADamagedBankIsNamedInTheLogAndReplacesNothing)
{
    ExpectedErrors errors;
    // The zip itself is whole, but its WAV is cut: after 44 bytes of headers, 56 bytes remain of
    // the 8192 promised.
    EXPECT_FALSE(m_mixer.LoadBank(WriteBank("cut.bank", ToneWav(kToneFrames).substr(0, 100))));
    EXPECT_TRUE(errors.Contains("cut.bank"));
    // The event has the same name in both banks, so this shows that the good one is still in
    // place.
    EXPECT_NE(m_mixer.PlayEvent("Sound/Tone"), 0);

    // Results are not checked from here on, because a damaged copy may still be readable; the
    // calls just have to return.
    ForEachDamagedCopy(m_dir.Read("good.bank"), [&](auto& bytes) { m_mixer.LoadBank(m_dir.Write("bad.bank", bytes)); });
    ForEachDamagedCopy(ToneWav(8), [&](auto& bytes) {
        if (const auto pcm = DecodeWav(bytes))
            m_mixer.PlayPcm(*pcm);
    });
}

TEST(SoundRecorder, RecordsOnceAtATime)
{
    // The tests' null sound driver has no microphone on most machines; both answers must be consistent.
    Recorder recorder;
    EXPECT_EQ(recorder.Start(8000, 5), Recorder::DeviceCount() > 0);
    // False either way: a recording is already running, or there is no device to record from.
    EXPECT_FALSE(recorder.Start(8000, 5));
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(recorder.TakeSamples().empty());
}
