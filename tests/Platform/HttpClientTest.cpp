/*
 * Runs the HTTP client against servers on the loopback address that answer from within the test
 * process. Respond picks an answer by the request's path, and completions arrive on the test's
 * thread while the scheduler is updated, so a waiting test has to keep updating it. The HttpClient
 * tests cover results, limits, files and stopping. The HttpPace tests freeze the game clock and
 * let an answer through part by part, so that time-outs are reached by moving the clock and not by
 * waiting.
 */
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"
#include "Platform/Http/Client.h"
#include "tests/Platform/Support/LoopbackHttpServer.h"
#include "tests/Support/TestChild.h"
#include "tests/Support/TestFiles.h"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/wait.h>

using namespace std::string_literals;

namespace {

// 65536 bytes, the number that the error text for an oversized answer is expected to name.
constexpr size_t kLimit = 64 << 10;
// Raised on a server's thread and read on others, hence atomic. The flags stay up, so a test must
// lower its flag before it waits for a new request.
std::atomic<bool> g_endlessBegun = false;
std::atomic<bool> g_dripBegun = false;
const std::string kSlowBody(16'000, 's');
constexpr int kNoPartFile = 3;

// Requests without a special path get their own text back, so a test can check the method, path
// and body that were sent.
std::string Respond(const std::string& request)
{
    if (request.starts_with("GET /missing"))
        return LoopbackHttpServer::Answer("no such page", 404);
    // Promises 1000 bytes and ends after 9, so the client sees a transfer that was cut off.
    if (request.starts_with("GET /cut"))
        return "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly this";
    // One byte over the limit, the smallest answer that must be refused.
    if (request.starts_with("GET /large"))
        return LoopbackHttpServer::Answer(std::string(kLimit + 1, 'x'));
    if (request.starts_with("GET /endless")) {
        g_endlessBegun = true;
        return LoopbackHttpServer::Endless();
    }
    if (request.starts_with("GET /slow"))
        return LoopbackHttpServer::Slow(LoopbackHttpServer::Answer(kSlowBody), 8000);
    if (request.starts_with("GET /drip")) {
        g_dripBegun = true;
        return LoopbackHttpServer::Slow(LoopbackHttpServer::Answer(std::string(300, 'd')), 10);  // a byte at a time
    }
    // A redirect from HTTP to a local file. Following it would hand the content of that file to
    // the caller as a download.
    if (request.starts_with("GET /escape"))
        return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    return LoopbackHttpServer::Answer(request);
}

/// The names in a folder, sorted; none when there is no such folder.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The overloads with an error code do not throw. The folder may not exist yet, or may change
    // while it is being read, when a test polls it during a download.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

class HttpClient : public testing::Test {
protected:
    Http::Client::Completion Keep()
    {
        // The thread is noted when Keep is called, not when the answer comes, so the check fails
        // if a completion runs on the client's own thread.
        return [this, mainThread = std::this_thread::get_id()](const Http::Response& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            m_response = response;
        };
    }

    // Completions run inside Update, so the loop drives them itself. The answer is moved out and
    // the slot emptied, ready for the next request. There is no time limit here: a request that is
    // never answered keeps the loop going.
    Http::Response Await()
    {
        while (!m_response) {
            Engine::Scheduler::Get().Update();
            std::this_thread::yield();
        }
        return *std::exchange(m_response, std::nullopt);
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackHttpServer m_server{Respond};
    Http::Client m_client;
    TempDir m_dir;
    std::optional<Http::Response> m_response;
};

}  // namespace

TEST_F(HttpClient, GetsAndPosts)
{
    m_client.Get(m_server.Url("/page?a=1"), Keep());
    const auto page = Await();
    EXPECT_TRUE(page.succeeded);
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body, testing::StartsWith("GET /page?a=1 "));

    // The s suffix keeps the zero byte: a plain literal would end at it, and the body would be one
    // byte instead of three.
    m_client.Post(m_server.Url("/form"), "a\0b"s, Keep());
    EXPECT_THAT(Await().body, AllOf(testing::StartsWith("POST /form "), testing::EndsWith("\r\n\r\na\0b"s)));
}

TEST_F(HttpClient, AFailedDownloadLeavesTheEarlierFileWhole)
{
    // Neither folder exists yet, so the first download also shows that they are created. Its
    // echoed request is the earlier file that the failures must leave alone.
    const auto path = m_dir.Path("new/folder/pack");
    m_client.Download(m_server.Url("/pack"), path, kLimit, Keep());
    ASSERT_TRUE(Await().succeeded);

    // The failures come at different stages: in the middle of the body, at the status, at a
    // redirect, at the size limit, when connecting and at the scheme of the address itself.
    for (const auto& url :
         {m_server.Url("/cut"), m_server.Url("/missing"), m_server.Url("/escape"), m_server.Url("/large"),
          m_server.Url("/endless"), "http://127.0.0.1:1/refused"s, "file:///etc/passwd"s}) {
        SCOPED_TRACE(url);
        m_client.Download(url, path, kLimit, Keep());
        const auto response = Await();
        EXPECT_FALSE(response.succeeded);
        EXPECT_NE(response.error, "");
        EXPECT_THAT(ReadWholeFile(path), testing::StartsWith("GET /pack "));
        // Checked as soon as the completion has run, so a part-file must be gone by the time the
        // failure is reported.
        EXPECT_EQ(Names(m_dir.Path("new/folder")), std::vector<std::string>{"pack"}) << "nothing is left beside it";
    }
}

TEST_F(HttpClient, WhatADownloadKilledMidWayLeftGoesWhenTheWritableFolderIsOpenedAgain)
{
    // The test runs in two processes. The parent starts a child with the role of downloader, and
    // the child comes through this same function with the folder and address it was given.
    const std::string writable = TestChild::Role() == "downloader" ? TestChild::Value("writable") : m_dir.Path();
    const std::string folder = writable + "downres/res/1";
    if (TestChild::Role() == "downloader") {
        Engine::FileSystem::SetWritablePath(writable);
        Http::Client client;
        // The limit of 1 GiB is far above what arrives before the kill, so the download does not
        // end by itself.
        client.Download(TestChild::Value("url"), folder + "/pack", size_t{1} << 30, [](const Http::Response&) {});
        // The endless answer goes on until the client is killed: its part-file is sure to come.
        const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (Names(folder).empty()) {
            if (std::chrono::steady_clock::now() > guard) {
                std::fputs("no part-file came within a minute\n", stderr);
                // Leaves at once with a code of its own, which the parent prints when it finds
                // that the child was not ended by a signal.
                std::_Exit(kNoPartFile);
            }
            std::this_thread::yield();
        }
        // SIGKILL cannot be caught, so no destructor or handler runs and the part-file stays on
        // the disk.
        raise(SIGKILL);  // as the system ends a client in the middle of a transfer
    }
    const pid_t child =
        TestChild::Start("downloader", {{"writable", writable}, {"url", m_server.Url("/endless")}}, m_dir.Path());
    const int status = TestChild::Wait(child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the downloader ended by itself, with " << WEXITSTATUS(status);
    // Exactly one file proves that there is something to clear away; without it the check below
    // would pass on an empty folder.
    ASSERT_EQ(Names(folder).size(), 1u) << "the download was under way";

    Engine::FileSystem::SetWritablePath(writable);
    EXPECT_EQ(Names(folder), std::vector<std::string>());
    // The writable path is shared by the whole process and points into this test's temporary
    // folder, so it is reset for the tests that follow.
    Engine::FileSystem::Reset();
}

TEST_F(HttpClient, AnAnswerLargerThanItsRequestAllowsFailsAsItArrives)
{
    // The endless answer could not be judged by its final size, so the refusal has to come while
    // it is arriving. No part of the body is handed over in either case.
    for (const char* path : {"/large", "/endless"}) {
        SCOPED_TRACE(path);
        m_client.Get(m_server.Url(path), Keep(), kLimit);
        const auto response = Await();
        EXPECT_FALSE(response.succeeded);
        EXPECT_THAT(response.error, testing::HasSubstr("larger than 65536 bytes"));
        EXPECT_EQ(response.body, "");
    }
    // The same client with the same limit still serves an answer that fits.
    m_client.Get(m_server.Url("/small"), Keep(), kLimit);
    EXPECT_TRUE(Await().succeeded);
}

TEST_F(HttpClient, ATransferOnTheCallersThreadKeepsTheRulesAndStopsWhenTold)
{
    // The call itself returns the response, so no completion is involved and the scheduler need
    // not be updated.
    const auto page = m_client.GetNow(m_server.Url("/page"), kLimit);
    EXPECT_TRUE(page.succeeded);
    EXPECT_THAT(page.body, testing::StartsWith("GET /page "));
    // The content goes out as one part of a multipart form under the name given. The line break
    // after the last byte belongs to the form, and the zero byte must survive here too.
    const auto form = m_client.PostFileNow(m_server.Url("/form"), "clip", "a\0b"s, kLimit);
    EXPECT_THAT(form.body, AllOf(testing::StartsWith("POST /form "), testing::HasSubstr("name=\"clip\""),
                                 testing::HasSubstr("\r\n\r\na\0b\r\n"s)));

    for (const auto& url : {m_server.Url("/missing"), m_server.Url("/escape"), m_server.Url("/large"),
                            m_server.Url("/endless"), "file:///etc/passwd"s}) {
        SCOPED_TRACE(url);
        const auto response = m_client.GetNow(url, kLimit);
        EXPECT_FALSE(response.succeeded);
        EXPECT_EQ(response.body, "");
    }

    // Told from another thread while the answer is still coming.
    Http::StopSignal stop;
    // The loop above has already asked for the endless answer and left the flag up. Without
    // lowering it the stopper could stop the request before it had begun.
    g_endlessBegun = false;
    std::thread stopper([&] {
        while (!g_endlessBegun)
            std::this_thread::yield();
        stop.Stop();
    });
    // The large limit keeps the size rule from ending the transfer first, and the error code below
    // tells the stop from other failures.
    const auto stopped = m_client.GetNow(m_server.Url("/endless"), size_t{1} << 30, &stop);
    stopper.join();
    EXPECT_FALSE(stopped.succeeded);
    EXPECT_EQ(stopped.errorCode, CURLE_ABORTED_BY_CALLBACK) << "ended otherwise than by the stop: " << stopped.error;
    EXPECT_FALSE(m_client.GetNow(m_server.Url("/page"), kLimit, &stop).succeeded) << "a stopped signal stays stopped";
}

TEST_F(HttpClient, ASlowButSteadyDownloadFinishesWhileADripBelowTheFloorEnds)
{
    // Scaled down: a window of half a second, and a link eight times faster than the floor, which takes two seconds
    // for what it brings, four windows and more than any one deadline of a window's length.
    m_client.SetSpeedFloor({.bytesPerSecond = 1000, .windowMs = 500});
    const auto path = m_dir.Path("pack");
    // 16000 bytes at 8000 a second take two seconds. In each window of half a second about 4000
    // arrive, where the floor asks for 500.
    m_client.Download(m_server.Url("/slow"), path, kLimit, Keep());
    const auto slow = Await();
    EXPECT_TRUE(slow.succeeded) << slow.error;
    EXPECT_EQ(ReadWholeFile(path), kSlowBody);

    for (const bool onThisThread : {false, true}) {
        SCOPED_TRACE(onThisThread);
        // At 10 bytes a second a window brings about 5 bytes of the 500 required, on the client's
        // thread and on this one alike. The comma runs Get first and then gives the value of
        // Await.
        const auto drip = onThisThread ? m_client.GetNow(m_server.Url("/drip"), kLimit)
                                       : (m_client.Get(m_server.Url("/drip"), Keep()), Await());
        EXPECT_FALSE(drip.succeeded);
        EXPECT_TRUE(drip.timedOut);
        EXPECT_THAT(drip.error, testing::HasSubstr("fewer than 1000 bytes a second"));
        EXPECT_EQ(drip.body, "");
    }
}

TEST_F(HttpClient, TheFloorIsKeptOnTheGameClock)
{
    // The destructor sets the clock going again however the test ends, so later tests do not start
    // on a frozen one.
    struct Frozen {
        Frozen() { Engine::Clock::Freeze(); }
        ~Frozen() { Engine::Clock::Unfreeze(); }
    } frozen;
    // A window far longer than the test, which only the game's clock passes.
    m_client.SetSpeedFloor({.bytesPerSecond = 1000, .windowMs = 60'000});
    std::thread stepper;
    // The clock may move only once the request has reached the server, or the step would fall
    // before the transfer and not within it. The jump of 61 s then passes the window of 60 s at
    // once.
    const auto stepOnceBegun = [&] {
        g_dripBegun = false;
        stepper = std::thread([] {
            while (!g_dripBegun)
                std::this_thread::yield();
            Engine::Clock::Advance(61'000);
        });
    };

    stepOnceBegun();
    m_client.Get(m_server.Url("/drip"), Keep());
    const auto response = Await();
    // Joined before the next round, because assigning to a std::thread that is still joinable ends
    // the program.
    stepper.join();
    EXPECT_TRUE(response.timedOut);

    stepOnceBegun();
    // This call blocks the test's thread, which is why the clock is moved from another one.
    const auto now = m_client.GetNow(m_server.Url("/drip"), kLimit);
    stepper.join();
    EXPECT_TRUE(now.timedOut);

    // The clock has jumped twice by now, but a new transfer must be measured from its own start.
    m_client.Get(m_server.Url("/page"), Keep());
    const auto page = Await();
    EXPECT_TRUE(page.succeeded);
    EXPECT_FALSE(page.timedOut);
}

namespace {

/// Holds the server's thread until the test opens it.
class Gate {
public:
    // A gate stays open once opened, and whoever arrives later goes straight through.
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void Pass()
    {
        std::unique_lock lock(m_mutex);
        // The condition is checked under the lock before and after waiting, so neither an early
        // Open nor a spurious wake-up does harm.
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

/// A link whose answer comes in parts that the test lets through, on a clock that only the test moves: the service
/// replies' floor of 64 bytes a second over 30 s, and their read time-out of 100 s.
class HttpPace : public testing::Test {
protected:
    static constexpr int kReadSeconds = 100;
    static constexpr Http::SpeedFloor kFloor{.bytesPerSecond = 64, .windowMs = 30'000};

    // The members exist already when the clock is frozen here. From then on time passes just
    // through Advance, by the exact number of milliseconds given.
    HttpPace()
    {
        Engine::Clock::Freeze();
        m_client.SetTimeouts(5000, kReadSeconds);
        m_client.SetSpeedFloor(kFloor);
    }
    // The body runs before the members are destroyed, so a server thread that still waits at a
    // gate is released before its server and the gates go.
    ~HttpPace() override
    {
        for (Gate& gate : m_gates)
            gate.Open();
        Engine::Clock::Unfreeze();
    }

    /// Each part goes out once the gate of its number is open; `sent` counts those gone.
    void Stream(const std::string&, const std::function<bool(std::string_view)>& send)
    {
        // At most three parts fit, since the last of the four gates is the one that holds the link
        // open. A failed send means that the client has gone, and the rest is dropped.
        for (size_t i = 0; i < m_parts.size(); ++i) {
            m_gates[i].Pass();
            if (!send(m_parts[i]))
                return;
            ++m_sent;
        }
        m_gates.back().Pass();  // holds the link open until the end of the test
    }

    void Send(std::vector<std::string> parts)
    {
        // The parts must be in place before the request goes out, because the server's thread
        // reads them without a lock once it arrives.
        m_parts = std::move(parts);
        m_client.Get(m_server.Url("/reply"), [this](const Http::Response& response) { m_reply = response; });
    }
    // Returns once the part has been handed to the connection: Let(0) waits until the count is 1.
    // The client may not have read it yet, so Settle follows. Parts must be let through in order,
    // as Let(1) alone would wait for a stream still held at gate 0.
    void Let(size_t part)
    {
        m_gates[part].Open();
        while (m_sent <= part)
            std::this_thread::yield();
    }

    /// Returns once the client's thread has looked at every transfer under way since the call: a page is taken in at
    /// the top of its loop and the next page only after the first has come back, so the look at the rest that ends
    /// the first page's turn lies between.
    void Settle()
    {
        for (int page = 0; page < 2; ++page) {
            std::optional<Http::Response> answer;
            // The pages come from a second server, because m_server answers with the gated stream.
            // Updating the scheduler here also delivers the completion of the transfer under test,
            // if it has ended.
            m_client.Get(m_pages.Url("/page"), [&](const Http::Response& response) { answer = response; });
            while (!answer) {
                Engine::Scheduler::Get().Update();
                std::this_thread::yield();
            }
            ASSERT_TRUE(answer->succeeded);
        }
    }

    // Gates, parts and counter are declared before the server whose thread uses them, so they are
    // destroyed after it.
    std::array<Gate, 4> m_gates;
    std::vector<std::string> m_parts;
    std::atomic<size_t> m_sent = 0;
    LoopbackHttpServer m_server{
        LoopbackHttpServer::Streamer([this](const auto& request, const auto& send) { Stream(request, send); })};
    LoopbackHttpServer m_pages{[](const std::string&) { return LoopbackHttpServer::Answer("page"); }};
    Http::Client m_client;
    std::optional<Http::Response> m_reply;
};

}  // namespace

TEST_F(HttpPace, AServerSilentPastTheFloorsWindowIsGivenItsReadTimeOutAndThenAnswers)
{
    const std::string body(200, 'r');
    Send({LoopbackHttpServer::Answer(body)});
    // The transfer must be under way before the clock moves, so that the silence is counted in
    // full.
    Settle();
    // 40 s of silence lie past the floor's window of 30 s but within the read time-out of 100 s.
    // The floor must not end a transfer that has brought nothing yet.
    Engine::Clock::Advance(kFloor.windowMs + 10'000);
    Settle();
    ASSERT_FALSE(m_reply) << m_reply->error;
    Let(0);
    Settle();
    ASSERT_TRUE(m_reply);
    EXPECT_TRUE(m_reply->succeeded) << m_reply->error;
    EXPECT_EQ(m_reply->body, body);
}

TEST_F(HttpPace, ASilenceEndsAtTheReadTimeOutOnTheGameClock)
{
    Send({LoopbackHttpServer::Answer("late")});
    Settle();
    // At 99999 ms the transfer must still be waiting; one millisecond more makes 100000 and ends
    // it, so the limit itself counts as reached.
    Engine::Clock::Advance(kReadSeconds * 1000 - 1);
    Settle();
    EXPECT_FALSE(m_reply);
    Engine::Clock::Advance(1);
    Settle();
    ASSERT_TRUE(m_reply);
    EXPECT_TRUE(m_reply->timedOut);
    EXPECT_THAT(m_reply->error, testing::HasSubstr("silent for 100000 ms"));
}

TEST_F(HttpPace, ADripEndsAtTheEndOfAWindowEvenAfterAFastStart)
{
    // A fast start brings more than the floor asks of many windows, then it drips at 2.5 bytes a second.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    // The floor asks for 64 * 30 = 1920 bytes a window. The first part brings 20000 and the second
    // 75. Averaged over both windows that is still more than 300 bytes a second, so only a count
    // that starts anew with each window notices the drip. The promised length keeps the transfer
    // unfinished.
    Send({head + std::string(20'000, 'f'), std::string(75, 'd')});
    Let(0);
    Settle();
    // Ends the first window, which the fast start has satisfied, so there must be no reply yet.
    Engine::Clock::Advance(kFloor.windowMs);
    Settle();
    ASSERT_FALSE(m_reply) << m_reply->error;
    Let(1);
    Settle();
    Engine::Clock::Advance(kFloor.windowMs);
    Settle();
    ASSERT_TRUE(m_reply) << "the window that the fast start kept did not begin anew";
    EXPECT_TRUE(m_reply->timedOut);
    EXPECT_THAT(m_reply->error, testing::HasSubstr("fewer than 64 bytes a second"));
}

TEST(HttpRedirects, ASecureRequestFollowsOnlySecureAddresses)
{
    // A scheme reads without regard to case, as in any URL.
    for (const char* secure : {"https://pay.example/order?token=1", "HTTPS://pay.example/", "HtTpS://pay.example/"})
        EXPECT_STREQ(Http::Client::RedirectSchemes(secure), "https") << secure;
    // A single slash does not make a secure address, and "htt" is shorter than the prefix
    // compared. Both fall to the plain answer, which still allows no scheme but these two.
    for (const char* plain : {"http://voice.example/clip", "HTTP://voice.example/", "https:/voice.example/", "htt"})
        EXPECT_STREQ(Http::Client::RedirectSchemes(plain), "http,https") << plain;
}

TEST_F(HttpClient, NoCallbackOutlivesItsClient)
{
    {
        Http::Client doomed;
        // The client is destroyed right after asking, with its answer possibly still on the way.
        doomed.Get(m_server.Url("/first"), [](auto&) { ADD_FAILURE(); });
    }
    // Waiting for a second answer keeps the scheduler updating, which gives a completion left over
    // from the first client the chance to run and fail the test.
    m_client.Get(m_server.Url("/second"), Keep());
    EXPECT_TRUE(Await().succeeded);
}
