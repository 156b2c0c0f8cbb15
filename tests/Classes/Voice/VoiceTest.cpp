/*
 * Tests voice chat from the microphone to the speaker: names and clips by themselves, then
 * recording, sending, fetching, caching and playing in a running client against an HTTP server in
 * the same process. The fixture feeds samples to the recorder, renders the mixer into memory, and
 * collects in a Lua table what the script functions are told. Transfers run on a worker by the
 * wall clock while the game's clock is stepped, so the tests wait through AwaitVoice. A script
 * function serves one report and must be registered again for the next.
 */
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/Voice/CURLWrapper.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Sound/Mixer.h"
#include "Platform/Sound/Recorder.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Platform/Support/LoopbackHttpServer.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kToneHz = 440;
// The strength at this pitch is what the tone is compared with. It is no multiple of 440, so
// overtones of the tone do not fall on it.
constexpr int kOtherHz = 1250;
constexpr int kLongestSeconds = 60;  // MaxRecordTime of the starter content
/// A frame header of each kind: 12.2 kbit/s with 31 bytes of sound, and "no data", which is the header alone.
constexpr char kFrame122 = 0x3C;
constexpr char kNoData = 0x7C;

/// A clip of whole 12.2 kbit/s frames.
std::string Clip(int frames)
{
    // A frame is its header and 31 bytes filled with its own index, 32 in all, so that
    // neighbouring frames differ and a comparison of files would notice a lost or misplaced one.
    std::string clip(RecordThread::kClipMagic);
    for (int i = 0; i < frames; ++i)
        clip += kFrame122 + std::string(31, static_cast<char>(i));
    return clip;
}

/// As much as a clip may be, of single-byte frames: time enough to play for days.
std::string HeadersOnlyClip()
{
    std::string clip(RecordThread::kClipMagic);
    // The magic counts towards the size, so the clip is exactly as long as allowed, and one more
    // byte makes it too long.
    clip.resize(RecordThread::kMaxClipBytes, kNoData);
    return clip;
}

/// The processor time that this thread has taken: what a frame costs, however busy the machine is.
double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::vector<int16_t> Tone(int hz, int milliseconds, int rate = RecordThread::kSampleRate)
{
    // The rate is multiplied before the division: 1500 ms at 8000 Hz are 12000 samples.
    std::vector<int16_t> samples(static_cast<size_t>(rate) * milliseconds / 1000);
    // The product begins with a double, so that `i / rate` is never a division of integers. The
    // peak of 12000 stays well inside 16 bits.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * hz * i / rate));
    return samples;
}

/// The strength of one frequency in interleaved samples of the first channel.
double Strength(const Sound::Pcm& pcm, int hz)
{
    double real = 0, imaginary = 0;
    // `i` walks the samples and `n` the moments in time: in stereo, `i` = 4 is the moment `n` = 2.
    // The sum is not scaled by its length, so compare only strengths taken from the same samples.
    for (size_t i = 0, n = 0; i < pcm.samples.size(); i += pcm.channels, ++n) {
        const double angle = 2 * std::numbers::pi * hz * n / pcm.rate;
        real += pcm.samples[i] * std::cos(angle);
        imaginary += pcm.samples[i] * std::sin(angle);
    }
    return std::hypot(real, imaginary);
}

/// A player in the world whose microphone hears what the test says, and whose voices play into memory.
class Voice : public testing::Test {
protected:
    Voice()
    {
        // The recorder's switch is shared by the whole process, so the destructor turns it back
        // for the tests that follow.
        Sound::Recorder::UseSpokenInput(true);
        m_client.EnterWorld();
        m_base = m_client.Server().GetWeb().GetBase() + "voice/";
        Record().Init(&m_speaker, m_client.DataPath() + "Temp/", m_base, "1");
        // The functions are globals because the client is given their names. An entry may hold nil
        // values, so it is read by index and never by its length.
        m_client.Eval(R"(
            Heard = {}
            function OnVoice(tag) return function() Heard[#Heard + 1] = { tag, LuaParam[1], LuaParam[2], LuaParam[3] } end end
            Recorded, Played = OnVoice("recorded"), OnVoice("played")
        )");
    }
    ~Voice() override { Sound::Recorder::UseSpokenInput(false); }

    static RecordThread& Record() { return *RecordThread::GetInstance(); }

    /// Speaks into the microphone in the pieces that the recorder would hear between two of its updates.
    void Say(const std::vector<int16_t>& samples)
    {
        // A tenth of a second of sound goes in for each 100 ms of the stepped clock, as from a
        // real microphone: a tone of 1500 ms is 15 pieces of 800 samples. The minimum keeps a
        // shorter last piece inside the vector.
        constexpr size_t kPiece = RecordThread::kSampleRate / 10;
        for (size_t at = 0; at < samples.size(); at += kPiece) {
            Sound::Recorder::Speak({samples.begin() + at, samples.begin() + std::min(at + kPiece, samples.size())});
            m_client.Wait(100);
        }
        // Time for one more update of the recorder, without which the last piece could be missing
        // when the test stops the recording.
        m_client.Wait(400);
    }

    /// The first entry that Lua heard under the tag with the given first value, as "value|value|value".
    std::string Heard(const std::string& tag)
    {
        // Missing values are spelled out, so that a report of 1 and true reads "1|true|nil", while
        // an empty string means that nothing was heard. Only the first match is given: call
        // ClearHeard before waiting for a later report under the same tag.
        return m_client
            .Eval("for _, h in ipairs(Heard) do if h[1] == '" + tag +
                  "' then return tostring(h[2]) .. '|' .. tostring(h[3]) .. '|' .. tostring(h[4]) end end return ''")
            .As<std::string>();
    }

    void ClearHeard() { m_client.Eval("Heard = {}"); }

    /// Runs frames until `done` holds. While the worker has a transfer queued or under way, which moves on the wall
    /// clock, the stepped clock stands, so that no floor of speed over the game's time is reached for the machine's
    /// slowness; otherwise the game's time passes, which the report of a transfer waits for. `look`, if given, is
    /// called between any two frames. False only after a minute of the wall clock, a hang.
    [[nodiscard]] bool AwaitVoice(
        const std::function<bool()>& done, const std::function<void()>& look = [] {})
    {
        // This limit is for the case where each transfer ends in time but `done` never comes true;
        // a single transfer that hangs is caught by AwaitTransfer.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            const bool idle = m_client.AwaitTransfer([&] {
                look();
                return !Record().IsTransferring();
            });
            if (!idle || std::chrono::steady_clock::now() > giveUp)
                return false;
            // The one place where the game's clock moves. Without this step the report of a
            // finished transfer would never come, and the loop would turn until its limit.
            m_client.Step();
        }
        return true;
    }

    /// How many entries Lua heard under the tag.
    int Count(const std::string& tag)
    {
        return m_client
            .Eval("local n = 0 for _, h in ipairs(Heard) do if h[1] == '" + tag + "' then n = n + 1 end end return n")
            .As<int>();
    }

    /// Fetches a clip and waits for it: the one worker serves its queue in order, so that whatever was queued before
    /// has reached the server by then.
    void AwaitAFetchQueuedNow()
    {
        // A clip that still plays would hold back the report awaited below.
        Record().StopPlayRecord();
        m_client.Server().GetWeb().AddClip("1-100", Clip(3));
        m_client.Eval("Fetched = OnVoice('fetched')");
        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-100', 'Fetched')").As<bool>());
        // The report that the fetch has begun used up the function passed to PlayRecord, so it is
        // registered anew for the report of the end. Hence the count of two.
        CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoicePlay, "Test", "Fetched");
        ASSERT_TRUE(AwaitVoice([&] { return Count("fetched") == 2; })) << "begun and ended";
        Record().StopPlayRecord();
    }

    /// The report of a fetch reaches a function registered after the report that the fetch has begun.
    void ListenForTheFetch()
    {
        // Dropping the report of the beginning matters, as Heard gives the first entry and would
        // go on showing "1|true|nil" after the fetch has ended.
        ClearHeard();
        CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoicePlay, "Test", "Played");
    }

    TestClient m_client;
    Sound::Mixer m_speaker{Sound::Mixer::Output::Loopback};
    std::string m_base;
};

TEST(VoiceNames, OnlyPlainFileNamesNameAClip)
{
    const struct {
        std::string_view name;
        bool plain;
    } cases[] = {
        {"1-17", true}, {"a.amr", true}, {"", false},     {".", false},    {"..", false},
        {"a/b", false}, {"a\\b", false}, {"a\nb", false}, {"\x7f", false}, {"../x", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(RecordThread::IsPlainClipName(name), plain) << name;

    // The key is what stands between the leading V and the @, which may be missing. It must also
    // pass as a plain name: "V@3" leaves nothing, and "..a" is refused although it has no slash.
    EXPECT_EQ(ChatWindow::VoiceKeyOf("V1-17@3"), "1-17");
    EXPECT_EQ(ChatWindow::VoiceKeyOf("V1-17"), "1-17");
    EXPECT_EQ(ChatWindow::VoiceKeyOf("V@3"), std::nullopt);
    EXPECT_EQ(ChatWindow::VoiceKeyOf("V..a@3"), std::nullopt);
    EXPECT_EQ(ChatWindow::VoiceKeyOf("V../x@3"), std::nullopt);
    EXPECT_EQ(ChatWindow::VoiceKeyOf(""), std::nullopt);
}

TEST(VoiceClips, AClipIsWholeFramesUpToItsEndAndDecodesNoLongerThanTheLimit)
{
    // A frame decodes to 160 samples, which is 20 ms at 8000 Hz. Being whole and being decodable
    // are separate matters: a cut clip still gives its complete frames, here one of two, and a
    // clip above the largest size still decodes up to the limit of samples. Without the magic
    // nothing is decoded.
    const struct {
        std::string what;
        std::string file;
        bool whole;
        size_t samples;  // decoded with a limit of one second
    } cases[] = {
        {"the magic alone", std::string(RecordThread::kClipMagic), true, 0},
        {"two frames", Clip(2), true, 320},
        {"cut inside its last frame", Clip(2).substr(0, 50), false, 160},
        {"no magic", Clip(2).substr(1), false, 0},
        {"frame headers only", HeadersOnlyClip(), true, 8000},
        {"above the largest", HeadersOnlyClip() + kNoData, false, 8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordThread::IsWholeClip(c.file), c.whole);
        EXPECT_EQ(RecordThread::DecodeClip(c.file, RecordThread::kSampleRate).size(), c.samples);
    }
}

TEST_F(Voice, ARecordedToneIsSentFetchedAgainAndPlayed)
{
    ASSERT_TRUE(m_client.Eval("return CL:StartRecord('Recorded')").As<bool>());
    Say(Tone(kToneHz, 1500));
    ASSERT_TRUE(m_client.Eval("return CL:StopRecord()").As<bool>());
    ASSERT_TRUE(AwaitVoice([&] { return !Heard("recorded").empty(); }));
    const std::string heard = Heard("recorded");
    ASSERT_TRUE(heard.starts_with("true|")) << heard;
    // The report reads "true|key|milliseconds". In "true|1-17|1500" the key starts at 5 and the
    // next bar is at 9, so four characters are taken; the duration follows the last bar.
    const std::string key = heard.substr(5, heard.find('|', 5) - 5);
    const int duration = std::stoi(heard.substr(heard.rfind('|') + 1));
    EXPECT_NEAR(duration, 1500, 150);
    EXPECT_EQ(m_client.Server().GetWeb().GetClipCount(), 1u);

    // As another player would: nothing cached, so it is fetched first.
    Record().ClearRecordFiles();
    ClearHeard();
    ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('" + key + "', 'Played')").As<bool>());
    // The first value is the stage: 0 for a request refused at once, 1 for a fetch that has begun,
    // 2 for one that has ended. The second tells whether that went well.
    EXPECT_EQ(Heard("played"), "1|true|nil");  // fetching
    ListenForTheFetch();
    ASSERT_TRUE(AwaitVoice([&] { return Record().IsPlayRecording(); }));
    EXPECT_EQ(Heard("played"), "2|true|nil");
    EXPECT_TRUE(fs::exists(Record().GetRecordDirectory() + key));

    m_speaker.Render(2048);  // past the start
    // Coding and resampling change the level, so the tone is measured against another pitch in the
    // same samples and not against a fixed number.
    const Sound::Pcm heardPcm = m_speaker.Render(16384);
    EXPECT_GT(Strength(heardPcm, kToneHz), 8 * Strength(heardPcm, kOtherHz));

    // The speaker plays only as far as it is listened to.
    ASSERT_TRUE(m_client.WaitUntil([&] { return m_speaker.Render(4096), !Record().IsPlayRecording(); }, 5000));
    EXPECT_EQ(m_client.Eval("return Voice.lastFinished").As<std::string>(), key) << "the script hears the end";
}

TEST_F(Voice, TheWorkersClientFailsOnAnErrorStatusAndEscapesEveryOtherByte)
{
    m_client.Server().GetWeb().AddClip("1-4", Clip(3));
    const CURLWrapper& curl = *CURLWrapper::GetInstance();
    ASSERT_TRUE(curl.Init());
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(curl.Get(m_base + "download/1-4", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Clip(3));
    EXPECT_FALSE(curl.Get(m_base + "download/no-such-clip", bytes));
    // A failed request must leave the caller's string as it was, which an empty one could not
    // show.
    std::string response = "kept";
    EXPECT_FALSE(curl.Post(m_client.Server().GetWeb().GetBase() + "cdn/res/no/such/file", "x", 1, response));
    EXPECT_EQ(response, "kept");
    // Letters and the four marks at the end stay as they are. Anything else is escaped byte by
    // byte, so a two-byte character becomes two escapes.
    EXPECT_EQ(curl.Escape("a b/&=\xb0\xa1-._~"), "a%20b%2F%26%3D%B0%A1-._~");
}

TEST_F(Voice, AClipShorterThanTheShortestIsNotSent)
{
    ASSERT_TRUE(m_client.Eval("return CL:StartRecord('Recorded')").As<bool>());
    Say(Tone(kToneHz, 500));
    EXPECT_FALSE(m_client.Eval("return CL:StopRecord()").As<bool>());
    // That nothing was sent can only be seen once the worker has passed the point where it would
    // have been. An upload queued by the stop would be served before this fetch and make the count
    // two.
    AwaitAFetchQueuedNow();
    EXPECT_EQ(m_client.Server().GetWeb().GetVoiceRequests(), 1) << "the fetch alone";
    EXPECT_EQ(Heard("recorded"), "");
}

TEST_F(Voice, ARecordingCutAtTheLongestTimeIsSentWithTheDurationOfItsClip)
{
    constexpr int kLongestMs = 2000;
    // The script's limit is in seconds, so 2000 ms is written as 2. Init follows with its
    // arguments unchanged, once the new limit is in place.
    m_client.Eval("LuaGlobal.MaxRecordTime = " + std::to_string(kLongestMs / 1000));
    Record().Init(&m_speaker, m_client.DataPath() + "Temp/", m_base, "1");
    ASSERT_TRUE(m_client.Eval("return CL:StartRecord('Recorded')").As<bool>());
    // Longer than the longest, in pieces that do not end where it does.
    const std::vector<int16_t> tone = Tone(kToneHz, kLongestMs + 700);
    // A piece is 700 ms, so the third runs from 1400 to 2100 ms and crosses the limit of 2000. A
    // recorder that stopped without cutting the piece would report 2100.
    constexpr size_t kPiece = RecordThread::kSampleRate * 7 / 10;
    for (size_t at = 0; at < tone.size() && Record().IsRecording(); at += kPiece) {
        Sound::Recorder::Speak({tone.begin() + at, tone.begin() + std::min(at + kPiece, tone.size())});
        (void)m_client.WaitUntil([] { return !Record().IsRecording(); }, 400);  // an update takes what was said
    }
    EXPECT_FALSE(Record().IsRecording()) << "it stopped by itself";
    EXPECT_EQ(Heard("recorded"), "false|nil|nil");
    // The stop took the script's function; the sending is reported to the next one.
    CLuaScriptCallBack::GetInstance()->RegisterScript(LuaScriptCallbackTag::VoiceRecord, "Test", "Recorded");
    // Heard would keep returning the report of the stop, "false|nil|nil", which came first. This
    // looks for the entry that tells of success and gives its key and duration.
    const auto sent = [&] {
        return m_client
            .Eval("for _, h in ipairs(Heard) do if h[1] == 'recorded' and h[2] then return h[3] .. '|' .. h[4] end end "
                  "return ''")
            .As<std::string>();
    };
    ASSERT_TRUE(AwaitVoice([&] { return !sent().empty(); }));
    const std::string key = sent().substr(0, sent().find('|'));
    const int duration = std::stoi(sent().substr(sent().find('|') + 1));
    EXPECT_EQ(duration, kLongestMs);

    const std::string clip = ReadWholeFile(Record().GetRecordDirectory() + key);
    // The limit of ten seconds is far above the clip's two, so that the decoder's own cut cannot
    // hide a clip that is too long. The 16000 samples expected make 2000 ms.
    const size_t samples = RecordThread::DecodeClip(clip, RecordThread::kSampleRate * 10).size();
    EXPECT_EQ(samples * 1000 / RecordThread::kSampleRate, size_t{kLongestMs})
        << "the clip is as long as it is said to be";
}

TEST_F(Voice, ANameThatIsNoPlainFileTouchesNothingAndAsksNothing)
{
    const std::string outside = m_client.DataPath() + "outside";
    for (const std::string name : {"../outside", "a/b", "..", ""}) {
        EXPECT_FALSE(m_client.Eval("return CL:PlayRecord('" + name + "', 'Played')").As<bool>()) << name;
        EXPECT_EQ(Heard("played"), "0|false|nil");
        // Otherwise the next name would be judged by the report of the one before it.
        ClearHeard();
    }
    AwaitAFetchQueuedNow();
    EXPECT_EQ(m_client.Server().GetWeb().GetVoiceRequests(), 1) << "the fetch alone";
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(Voice, AnAnswerThatIsNoClipIsNeitherKeptNorPlayed)
{
    // No clip of that name was added to the server. The call still gives true, because the request
    // could be queued; the failure arrives later, with the report.
    ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-999', 'Played')").As<bool>());
    EXPECT_TRUE(CSoundManagerCL::GetInstance()->m_musicMute) << "music waits for the voice";
    ListenForTheFetch();
    ASSERT_TRUE(AwaitVoice([&] { return !Heard("played").empty(); }));
    EXPECT_EQ(Heard("played"), "2|false|nil");
    EXPECT_FALSE(fs::exists(Record().GetRecordDirectory() + "1-999"));
    EXPECT_FALSE(Record().IsPlayRecording());
    EXPECT_FALSE(CSoundManagerCL::GetInstance()->m_musicMute) << "the music is back";
    EXPECT_FALSE(CSoundManagerCL::GetInstance()->m_effectMute);
}

TEST_F(Voice, EveryQueuedTransferIsServedByOneWorker)
{
    ASSERT_TRUE(m_client.Eval("return CL:StartRecord('Recorded')").As<bool>());
    Say(Tone(kToneHz, 1000));
    ASSERT_TRUE(m_client.Eval("return CL:StopRecord()").As<bool>());
    // Queued while the first may still be on its way.
    for (const std::string key : {"1-901", "1-902", "1-903"})
        m_client.Eval("CL:PlayRecord('" + key + "', 'Played')");
    // One upload and three fetches. The server counts a request when it arrives, while the report
    // of the upload needs a later frame of the client, so each is awaited by itself.
    ASSERT_TRUE(AwaitVoice([&] { return m_client.Server().GetWeb().GetVoiceRequests() == 4; }));
    ASSERT_TRUE(AwaitVoice([&] { return !Heard("recorded").empty(); }));
    EXPECT_TRUE(Heard("recorded").starts_with("true|"));
}

TEST_F(Voice, ACraftedClipPlaysNoLongerThanTheLongestRecordingAndKeepsTheFramesShort)
{
    m_client.Server().GetWeb().AddClip("1-666", HeadersOnlyClip());
    ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-666', 'Played')").As<bool>());
    ListenForTheFetch();
    double longestFrame = 0;
    double last = ThreadMilliseconds();
    // The second function runs between frames and keeps the largest gap. Processor time of this
    // thread leaves out both waiting and the worker's decoding, so a high value means that a frame
    // did the work itself.
    ASSERT_TRUE(AwaitVoice([&] { return Record().IsPlayRecording(); },
                           [&] {
                               const double now = ThreadMilliseconds();
                               longestFrame = std::max(longestFrame, now - last);
                               last = now;
                           }));
    EXPECT_EQ(Heard("played"), "2|true|nil");
    RecordProperty("LongestFrameProcessorMs", std::to_string(longestFrame));
    EXPECT_LT(longestFrame, 1000) << "the clip is decoded beside the frames";

    // The speaker has played it all once it has played the longest recording.
    for (int second = 0; second < kLongestSeconds + 1; ++second)
        m_speaker.Render(Sound::Mixer::kLoopbackRate);
    // The loop above rendered 61 seconds, one more than a clip may last. The client notices the
    // end of the sound in its own update, so its clock has to move as well.
    m_client.Wait(400);
    EXPECT_FALSE(Record().IsPlayRecording());
}

TEST_F(Voice, AnAnswerTooLongForAClipIsNeitherKeptNorPlayed)
{
    // A single byte more than the clip that the test above accepts, so that the size alone
    // decides.
    m_client.Server().GetWeb().AddClip("1-667", HeadersOnlyClip() + kNoData);
    ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-667', 'Played')").As<bool>());
    ListenForTheFetch();
    ASSERT_TRUE(AwaitVoice([&] { return !Heard("played").empty(); }));
    EXPECT_EQ(Heard("played"), "2|false|nil");
    EXPECT_FALSE(fs::exists(Record().GetRecordDirectory() + "1-667"));
    EXPECT_FALSE(Record().IsPlayRecording());
}

TEST_F(Voice, ACutClipIsNotKeptAndTheNextTapFetchesItWhole)
{
    const std::string whole = Clip(100);
    // Frames end at each 32nd byte after the magic. A cut at such a place would leave a shorter
    // but valid clip, which could not be told from a whole one.
    const std::string cut = whole.substr(0, whole.size() / 2 + 7);  // inside a frame
    // With an announced length the transfer itself comes up short. Without one, the closed
    // connection is a proper end of the body, so only the check for whole frames can find the cut.
    const struct {
        std::string what;
        std::string answer;
    } cases[] = {
        {"cut short of its announced length",
         "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(whole.size()) + "\r\n\r\n" + cut},
        {"ended by the closed connection", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + cut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the service, whose handler refers to it, so that it outlives the
        // service. The first request gets the cut clip, later ones the whole.
        std::atomic<int> asked = 0;
        LoopbackHttpServer service(
            [&](const std::string&) { return ++asked == 1 ? c.answer : LoopbackHttpServer::Answer(whole); });
        Record().Init(&m_speaker, m_client.DataPath() + "Temp/", service.Url("/"), "1");
        // The first case leaves the whole clip in the cache under the same name; the second would
        // play that and ask the service nothing.
        Record().ClearRecordFiles();
        const std::string cached = Record().GetRecordDirectory() + "1-5";

        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-5', 'Played')").As<bool>());
        ListenForTheFetch();
        ASSERT_TRUE(AwaitVoice([&] { return !Heard("played").empty(); }));
        EXPECT_EQ(Heard("played"), "2|false|nil");
        EXPECT_FALSE(fs::exists(cached));

        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-5', 'Played')").As<bool>());
        ListenForTheFetch();
        ASSERT_TRUE(AwaitVoice([&] { return !Heard("played").empty(); }));
        EXPECT_EQ(Heard("played"), "2|true|nil");
        EXPECT_EQ(asked, 2);
        EXPECT_TRUE(Engine::FileSystem::ReadFile(cached) == whole) << "the whole clip is kept";
        // A clip still playing would delay the report that the next case waits for.
        Record().StopPlayRecord();
    }
}

TEST_F(Voice, AClipCutInTheCacheIsFetchedAgain)
{
    const std::string whole = Clip(100);
    m_client.Server().GetWeb().AddClip("1-7", whole);
    const std::string cached = Record().GetRecordDirectory() + "1-7";
    ASSERT_TRUE(Engine::FileSystem::WriteFile(cached, whole.substr(0, 1000)));

    ClearHeard();
    ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-7', 'Played')").As<bool>());
    ASSERT_TRUE(AwaitVoice([&] { return Record().IsPlayRecording(); }));
    // A single request shows that the cut file was not played as it stood.
    EXPECT_EQ(m_client.Server().GetWeb().GetVoiceRequests(), 1);
    EXPECT_TRUE(Engine::FileSystem::ReadFile(cached) == whole) << "the whole clip is kept";
}

TEST_F(Voice, TwoTapsOnAClipFetchItOnceAndPlayItOnce)
{
    m_client.Server().GetWeb().AddClip("1-8", Clip(100));
    // With the answers held back, the second tap is certain to come while the first fetch is under
    // way.
    m_client.Server().GetWeb().StallClips(true);
    for (int tap = 0; tap < 2; ++tap) {
        ClearHeard();
        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('1-8', 'Played')").As<bool>());
        EXPECT_EQ(Heard("played"), "1|true|nil") << "it is being fetched";
        m_client.Wait(400);
    }
    ListenForTheFetch();
    m_client.Server().GetWeb().StallClips(false);
    ASSERT_TRUE(AwaitVoice([&] { return Record().IsPlayRecording(); }));
    EXPECT_EQ(Heard("played"), "2|true|nil");
    // A second fetch of the clip would have been queued before this one, so after it the counts
    // below are final.
    AwaitAFetchQueuedNow();
    EXPECT_EQ(m_client.Server().GetWeb().GetVoiceRequests(), 2) << "one fetch of the clip, and the later one";
    EXPECT_EQ(Count("played"), 1) << "one report of one fetch";
}

TEST_F(Voice, AFetchWhileAClipPlaysIsToldAndPlayedOnceThatClipHasEnded)
{
    Practice::WebServer& web = m_client.Server().GetWeb();
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "after a cached clip" : "after a fetched clip");
        // The names differ between the rounds because a fetched clip stays in the cache, and the
        // second clip must need a fetch each time.
        const std::string first = cached ? "1-31" : "1-32", second = cached ? "1-33" : "1-34";
        web.AddClip(first, Clip(50));  // a second
        web.AddClip(second, Clip(50));
        if (cached) {
            ASSERT_TRUE(Engine::FileSystem::WriteFile(Record().GetRecordDirectory() + first, Clip(50)));
        }
        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('" + first + "', 'Played')").As<bool>());
        ListenForTheFetch();
        ASSERT_TRUE(AwaitVoice([&] { return Record().IsPlayRecording(); }));

        ClearHeard();
        ASSERT_TRUE(m_client.Eval("return CL:PlayRecord('" + second + "', 'Played')").As<bool>());
        EXPECT_EQ(Heard("played"), "1|true|nil");
        ListenForTheFetch();
        ASSERT_TRUE(AwaitVoice([&] { return !Record().IsTransferring(); }));
        // The fetch is over and the game's time passes, so a report that did not wait for the
        // first clip would arrive now. That clip cannot end meanwhile, as nobody renders the
        // speaker.
        m_client.Wait(400);
        EXPECT_EQ(Heard("played"), "") << "it waits for the clip that plays";

        // The speaker plays only as far as it is listened to.
        for (int piece = 0; piece < 40 && Heard("played").empty(); ++piece) {
            m_speaker.Render(4096);
            m_client.Wait(100);
        }
        EXPECT_EQ(Heard("played"), "2|true|nil");
        EXPECT_EQ(m_client.Eval("return Voice.lastFinished").As<std::string>(), first);
        EXPECT_TRUE(Record().IsPlayRecording()) << "the fetched clip plays";
        Record().StopPlayRecord();
    }
}

TEST_F(Voice, QuittingDuringATransferDoesNotWaitForIt)
{
    Practice::WebServer& web = m_client.Server().GetWeb();
    web.AddClip("1-9", Clip(100));
    web.StallClips(true);
    ASSERT_TRUE(Record().PlayRecord("1-9", "PlayVocalProgress"));
    // The quit has to fall into a transfer, so it waits until the request has reached the server.
    ASSERT_TRUE(m_client.AwaitTransfer([&] { return web.GetVoiceRequests() == 1; }));

    // The answer is held until the quit is over, so that a quit that waited for the transfer would wait until the
    // client gave up on a silent answer; the guard lets it go before that, and says so.
    constexpr auto kGuard = std::chrono::seconds(30);
    std::mutex mutex;
    std::condition_variable changed;
    bool quit = false;
    bool released = false;
    std::thread guard([&] {
        std::unique_lock lock(mutex);
        // The condition is checked under the lock before waiting, so a quit that is over before
        // the guard gets here is not missed.
        if (changed.wait_for(lock, kGuard, [&] { return quit; }))
            return;
        released = true;
        web.StallClips(false);
    });
    m_client.Quit();
    {
        // The lock ends with this block, before the join: the guard needs the mutex to wake and
        // return.
        const std::lock_guard lock(mutex);
        quit = true;
    }
    changed.notify_all();
    guard.join();
    EXPECT_FALSE(released) << "the quit waited for the transfer";
    // When the quit was quick the guard left the answers held, so they are let go here.
    web.StallClips(false);
}

TEST_F(Voice, WithoutAMicrophoneTheRecordButtonSaysSo)
{
    Sound::Recorder::UseSpokenInput(false);
    if (Record().GetRecordDevices() > 0)
        GTEST_SKIP() << "this machine has a microphone";
    EXPECT_FALSE(m_client.Eval("return CL:StartRecord('Recorded')").As<bool>());
    // The message box is looked up after a frame has run.
    m_client.Step();
    const RDWnd2DBaseCL* text = FindWindow("MessageBox/MessageText");
    ASSERT_TRUE(text);
    EXPECT_NE(text->GetTextM().find("No microphone"), std::string::npos) << text->GetTextM();
}

}  // namespace
