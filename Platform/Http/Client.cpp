/*
 * Runs HTTP transfers through libcurl, either queued on a worker thread or directly on the calling
 * one. A Transfer owns its curl handle, its answer and its temporary file. Queued requests go
 * through MakeTransfer, Enqueue, Run and Complete, which posts the callback to the scheduler; the
 * Now calls go through MakeTransfer and RunNow, and return the answer. Both loops ask IsTooSlow
 * between steps and end a transfer with Finish, which fills in the response. m_mutex guards
 * m_waiting, which hands transfers to the worker and, when the client is destroyed, back again.
 */
#include "Platform/Http/Client.h"

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Scheduler.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

namespace Http {
namespace {

constexpr long kMaxRedirects = 5;
// The longest sleep in one poll. It bounds how late IsTooSlow notices a transfer on which nothing
// happens.
constexpr int kIdleWaitMs = 1000;

/// As a URL's scheme is compared: "HTTPS://" is "https://".
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // may have.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return text.size() >= prefix.size() && std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, lower, lower);
}

}  // namespace

/// One request, and its answer as far as it has come.
class Client::Transfer {
public:
    Transfer(const std::string& url, size_t maxBytes, Completion done) : m_done(std::move(done)), m_maxBytes(maxBytes)
    {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, RedirectSchemes(url));
        // An answer that declares a larger size is refused before its body; any other stops where it passes the limit.
        Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A status of 400 or more ends as an error, so that an error page is neither handed on as
        // an answer nor saved as a download.
        Set(CURLOPT_FAILONERROR, 1L);
        // Transfers run on several threads, and curl's use of signals for time-outs is not fit for
        // that.
        Set(CURLOPT_NOSIGNAL, 1L);
        // curl keeps this pointer and the one to the object itself, so a Transfer must stay at its
        // address; it is held by unique_ptr or shared_ptr for its whole life.
        Set(CURLOPT_ERRORBUFFER, m_errorText);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
    }

    ~Transfer()
    {
        DiscardFile();
        curl_easy_cleanup(m_easy);
        // Freed after the handle that refers to it. It is null for requests without a file, which
        // curl accepts.
        curl_mime_free(m_form);
    }

    CURL* Handle() const { return m_easy; }
    void Set(CURLoption option, auto value) { curl_easy_setopt(m_easy, option, value); }
    void SaveTo(const std::string& path) { m_path = path; }
    // Starts both measures at the present moment, which is when the transfer is made and not when
    // the worker takes it up.
    void SetPace(SpeedFloor floor, int64_t silentMs)
    {
        m_floor = floor;
        m_silentMs = silentMs;
        m_windowStartMs = m_lastMoveMs = Engine::Clock::Milliseconds();
        m_windowStartBytes = m_lastMoved = 0;
    }

    /// Whether it has been silent for longer than it may be, or moved less than the floor asks for over a window:
    /// Finish it as timed out. Silence is the read time-out's alone: a window does not begin before a byte moves, so a
    /// server that thinks before it answers is given its whole time-out, and only a drip ends by the floor. A window
    /// that kept the pace starts the next one.
    bool IsTooSlow()
    {
        const int64_t now = Engine::Clock::Milliseconds(), moved = BytesMoved();
        if (moved != m_lastMoved) {
            m_lastMoved = moved;
            m_lastMoveMs = now;
        }
        if (m_silentMs > 0 && now - m_lastMoveMs >= m_silentMs) {
            m_silent = true;
            return true;
        }
        // While this holds the window slides along with the clock, so that neither waiting time
        // nor bytes of the finished upload count in the window that judges the answer.
        if (moved == m_windowStartBytes || IsAwaitingAnswer()) {
            m_windowStartMs = now;
            m_windowStartBytes = moved;
            return false;
        }
        // With a floor of 100 bytes a second over 10000 ms, a look after 12000 ms asks for 1200
        // bytes: 1100 moved gives 1100000 < 1200000, which is too slow.
        const int64_t elapsed = now - m_windowStartMs;
        if (elapsed < m_floor.windowMs)
            return false;
        // By the time that passed, which a late look makes longer than the window.
        if ((moved - m_windowStartBytes) * 1000 < int64_t{m_floor.bytesPerSecond} * elapsed) {
            m_tooSlow = true;
            return true;
        }
        m_windowStartMs = now;
        m_windowStartBytes = moved;
        return false;
    }
    const Response& GetResponse() const { return m_response; }

    // curl copies the bytes, so the view need last only for this call. Having a file name makes
    // the part arrive as an uploaded file.
    void AttachFile(const std::string& part, std::string_view bytes)
    {
        m_form = curl_mime_init(m_easy);
        curl_mimepart* file = curl_mime_addpart(m_form);
        curl_mime_name(file, part.c_str());
        curl_mime_filename(file, part.c_str());
        curl_mime_data(file, bytes.data(), bytes.size());
        Set(CURLOPT_MIMEPOST, m_form);
    }

    void Finish(CURLcode result)
    {
        // The file is put in place before the result is recorded, so that a full disk or a failed
        // rename is reported as a failed request.
        if (result == CURLE_OK && !m_path.empty() && !CommitFile())
            result = CURLE_WRITE_ERROR;
        // Does nothing after a commit. After a failure it removes the partial file, and whatever
        // stood at m_path before is untouched.
        DiscardFile();

        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = int(status);
        m_response.errorCode = result;
        m_response.succeeded = result == CURLE_OK;
        // Also true for curl's own time-outs, such as the one for connecting; those set neither
        // m_tooSlow nor m_silent and get curl's text below.
        m_response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // The flag is tested besides the code, because stopping in OnData reaches this point as a
        // plain write error, which would hide the true reason.
        if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            m_response.body.clear();
            m_response.error = "the answer is larger than " + std::to_string(m_maxBytes) + " bytes";
        } else if (result == CURLE_OPERATION_TIMEDOUT && m_tooSlow) {
            m_response.body.clear();
            m_response.error = "the transfer moved fewer than " + std::to_string(m_floor.bytesPerSecond) +
                               " bytes a second for " + std::to_string(m_floor.windowMs) + " ms";
        } else if (result == CURLE_OPERATION_TIMEDOUT && m_silent) {
            m_response.body.clear();
            m_response.error = "the server was silent for " + std::to_string(m_silentMs) + " ms";
        } else if (!m_response.succeeded) {
            // curl does not fill the buffer for every failure, and a failed commit never passes
            // through it, so the general text for the code stands in.
            m_response.error = *m_errorText ? m_errorText : curl_easy_strerror(result);
        }
    }

    void Report()
    {
        // Taken out before the call, so that it runs at most once, and is destroyed on the thread
        // that reports.
        if (const auto done = std::exchange(m_done, nullptr))
            done(m_response);
    }

private:
    /// Both ways: a clip that is being sent moves no byte of its answer yet. The answer's head counts, so that one that
    /// drips in its head is not taken for silence.
    int64_t BytesMoved() const
    {
        curl_off_t received = 0, sent = 0;
        long head = 0;
        curl_easy_getinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(m_easy, CURLINFO_HEADER_SIZE, &head);
        curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        return int64_t{received} + head + int64_t{sent};
    }

    /// All of the request has gone and nothing of the answer has come: the server is thinking, which is silence.
    bool IsAwaitingAnswer() const
    {
        curl_off_t received = 0, sent = 0, toSend = 0;
        long head = 0;
        curl_easy_getinfo(m_easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(m_easy, CURLINFO_HEADER_SIZE, &head);
        curl_easy_getinfo(m_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &toSend);
        // A request without a body has nothing to send, so it counts as waiting from the start,
        // connecting included, and only the silence limit applies to it.
        return received == 0 && head == 0 && sent >= toSend;
    }

    // curl always passes 1 as the second argument; the third is the number of bytes.
    static size_t OnData(char* bytes, size_t, size_t size, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        // Compared by what is left, which cannot wrap since m_received never passes the limit.
        // With a limit of 10 and 8 received, 2 more bytes are taken and 3 are refused.
        if (size > self.m_maxBytes - self.m_received) {
            self.m_tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        self.m_received += size;
        // Returning a count other than `size`, be it 0 or a short write, makes curl end the
        // transfer with a write error.
        if (!self.m_path.empty())
            return self.OpenFile() ? std::fwrite(bytes, 1, size, self.m_file) : 0;
        self.m_response.body.append(bytes, size);
        return size;
    }

    /// Named so that opening the writable folder clears it when the client was killed in the middle.
    const std::string& TemporaryPath()
    {
        // Asked for once and kept, so that opening, renaming and removing speak of the same file.
        if (m_temporary.empty())
            m_temporary = Engine::FileSystem::PathBeside(m_path);
        return m_temporary;
    }

    bool OpenFile()
    {
        // Opened at the first byte, so that a request that fails before its body leaves no file
        // behind.
        if (!m_file) {
            Engine::FileSystem::CreateDirectories(std::filesystem::path(m_path).parent_path().string());
            m_file = Engine::FileSystem::OpenForWriting(TemporaryPath());
        }
        return m_file != nullptr;
    }

    bool CommitFile()
    {
        // An empty answer never reached OnData; opening here makes it an empty file instead of a
        // failure.
        if (!OpenFile())
            return false;
        // Closing writes out what is still buffered, so a full disk may show only now, and it must
        // succeed before the rename. On POSIX systems the rename replaces an older file in one
        // step, and a reader sees either the old file or the complete new one.
        if (std::fclose(std::exchange(m_file, nullptr)) == 0 &&
            std::rename(TemporaryPath().c_str(), m_path.c_str()) == 0)
            return true;
        // m_file is already null here, so DiscardFile would pass this file over.
        std::remove(TemporaryPath().c_str());
        return false;
    }

    void DiscardFile()
    {
        if (!m_file)
            return;
        std::fclose(std::exchange(m_file, nullptr));
        std::remove(TemporaryPath().c_str());
    }

    CURL* m_easy = curl_easy_init();
    curl_mime* m_form = nullptr;
    Completion m_done;
    Response m_response;
    std::string m_path;
    std::string m_temporary;
    std::FILE* m_file = nullptr;
    const size_t m_maxBytes;
    size_t m_received = 0;
    bool m_tooLarge = false;
    SpeedFloor m_floor{};
    int64_t m_silentMs = 0;       // none when 0
    int64_t m_windowStartMs = 0;  // on the game's clock, as m_lastMoveMs
    int64_t m_windowStartBytes = 0;
    int64_t m_lastMoveMs = 0;
    int64_t m_lastMoved = 0;
    bool m_silent = false;
    bool m_tooSlow = false;
    char m_errorText[CURL_ERROR_SIZE] = {};
};

void StopSignal::Stop()
{
    // Set before the wake-ups, so that a loop that is woken finds it set.
    m_stopped = true;
    // While this is held Unwatch has to wait, so no handle in the list is cleaned up before it is
    // woken.
    const std::lock_guard lock(m_mutex);
    for (void* multi : m_running)
        curl_multi_wakeup(multi);
}

void StopSignal::Watch(void* multi)
{
    const std::lock_guard lock(m_mutex);
    m_running.push_back(multi);
}

void StopSignal::Unwatch(void* multi)
{
    // Once this returns, Stop no longer touches the handle, and RunNow may clean it up.
    const std::lock_guard lock(m_mutex);
    std::erase(m_running, multi);
}

Client::Client() : m_ready(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK), m_multi(curl_multi_init()) {}

Client::~Client()
{
    *m_cancelled = true;
    // Ends the worker's sleep, so that joining does not wait for the poll to run out.
    curl_multi_wakeup(m_multi);
    if (m_thread.joinable())
        m_thread.join();
    // Comes after the join, because the worker puts its unfinished transfers back into this list
    // on its way out. Their callbacks are destroyed without being called.
    m_waiting.clear();
    curl_multi_cleanup(m_multi);
}

void Client::SetTimeouts(int connectSeconds, int readSeconds)
{
    // Read when a transfer is made, so requests already queued keep the values they had.
    m_connectSeconds = connectSeconds;
    m_readSeconds = readSeconds;
}

// A request that began encrypted may not be redirected to plain http; one that began with http may
// go to either.
const char* Client::RedirectSchemes(const std::string& url)
{
    return StartsWithIgnoringCase(url, "https://") ? "https" : "http,https";
}

void Client::Get(const std::string& url, Completion done, size_t maxBytes)
{
    Enqueue(MakeTransfer(url, maxBytes, std::move(done)));
}

void Client::Post(const std::string& url, const std::string& body, Completion done, size_t maxBytes)
{
    auto transfer = MakeTransfer(url, maxBytes, std::move(done));
    // The size must be set before the body is copied, since curl otherwise copies up to the first
    // zero byte.
    transfer->Set(CURLOPT_POSTFIELDSIZE, long(body.size()));
    transfer->Set(CURLOPT_COPYPOSTFIELDS, body.data());
    Enqueue(std::move(transfer));
}

void Client::Download(const std::string& url, const std::string& path, size_t maxBytes, Completion done)
{
    auto transfer = MakeTransfer(url, maxBytes, std::move(done));
    transfer->SaveTo(path);
    Enqueue(std::move(transfer));
}

Response Client::GetNow(const std::string& url, size_t maxBytes, StopSignal* stop) const
{
    // No callback: the answer is returned and Report is not called.
    const auto transfer = MakeTransfer(url, maxBytes, nullptr);
    return RunNow(*transfer, stop);
}

Response Client::PostFileNow(const std::string& url, const std::string& part, std::string_view bytes, size_t maxBytes,
                             StopSignal* stop) const
{
    const auto transfer = MakeTransfer(url, maxBytes, nullptr);
    transfer->AttachFile(part, bytes);
    return RunNow(*transfer, stop);
}

// Blocks the calling thread. It drives a multi handle of its own even for a single transfer,
// because a sleeping poll on one can be woken from another thread, which is how Stop gets through.
Response Client::RunNow(Transfer& transfer, StopSignal* stop) const
{
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, transfer.Handle());
    // Watched before the flag is first read, so that a Stop either wakes this transfer or comes before that read.
    if (stop)
        stop->Watch(multi);
    // Stands when the loop ends through a Stop or an error of the multi handle, since curl then
    // reports no result.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; !(stop && stop->IsStopped());) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            if (const CURLMsg* message = curl_multi_info_read(multi, &left); message && message->msg == CURLMSG_DONE)
                result = message->data.result;
            break;
        }
        if (transfer.IsTooSlow()) {
            result = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Sleeps until a socket is ready, Stop wakes it or the time is up.
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    if (stop)
        stop->Unwatch(multi);
    // Detached before the multi handle goes. The easy handle stays usable, as Finish still asks it
    // for the status.
    curl_multi_remove_handle(multi, transfer.Handle());
    curl_multi_cleanup(multi);
    transfer.Finish(result);
    return transfer.GetResponse();
}

std::unique_ptr<Client::Transfer> Client::MakeTransfer(const std::string& url, size_t maxBytes, Completion done) const
{
    auto transfer = std::make_unique<Transfer>(url, maxBytes, std::move(done));
    transfer->Set(CURLOPT_CONNECTTIMEOUT, long(m_connectSeconds));
    transfer->SetPace(m_floor, int64_t{m_readSeconds} * 1000);
    return transfer;
}

// The worker is started by the first request, so a client that is never used has no thread.
void Client::Enqueue(std::unique_ptr<Transfer> transfer)
{
    std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(transfer));
    if (!m_thread.joinable())
        m_thread = std::thread(&Client::Run, this);
    // A wake-up sent while the worker is not polling ends its next poll at once, so the new
    // transfer does not lie waiting.
    curl_multi_wakeup(m_multi);
}

void Client::Run()
{
    // Belongs to the worker alone and needs no lock. It finds the Transfer for the handle that
    // curl names in a message.
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!*m_cancelled) {
        {
            std::lock_guard lock(m_mutex);
            for (auto& transfer : std::exchange(m_waiting, {})) {
                CURL* handle = transfer->Handle();
                curl_multi_add_handle(m_multi, handle);
                running[handle] = std::move(transfer);
            }
        }

        int ignored;
        curl_multi_perform(m_multi, &ignored);
        while (const CURLMsg* message = curl_multi_info_read(m_multi, &ignored)) {
            // Copied out first: the message is no longer valid once its handle is removed.
            const CURLcode result = message->data.result;
            auto finished = running.extract(message->easy_handle);
            curl_multi_remove_handle(m_multi, finished.key());
            Complete(std::move(finished.mapped()), result);
        }
        for (auto at = running.begin(); at != running.end();) {
            if (!at->second->IsTooSlow()) {
                ++at;
                continue;
            }
            // The key is used before the entry is erased. Erasing then destroys only an empty
            // pointer, as Complete has taken the transfer.
            curl_multi_remove_handle(m_multi, at->first);
            Complete(std::move(at->second), CURLE_OPERATION_TIMEDOUT);
            at = running.erase(at);
        }
        curl_multi_poll(m_multi, nullptr, 0, kIdleWaitMs, nullptr);
    }

    // The callbacks of cancelled transfers are destroyed by the main thread, which made them.
    std::lock_guard lock(m_mutex);
    for (auto& [handle, transfer] : running) {
        curl_multi_remove_handle(m_multi, handle);
        m_waiting.push_back(std::move(transfer));
    }
}

// Finish runs on the calling worker, so that closing and renaming a file does not hold up the
// thread that runs callbacks. The posted task holds the cancel flag itself and not the client, so
// it may run after the client is gone, and then reports nothing.
void Client::Complete(std::shared_ptr<Transfer> transfer, int result)
{
    transfer->Finish(CURLcode(result));
    Engine::Scheduler::Get().Post([transfer = std::move(transfer), cancelled = m_cancelled] {
        if (!*cancelled)
            transfer->Report();
    });
}

std::string Escape(std::string_view text)
{
    // The handle is only asked for by older versions of the library.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    // curl gives null when it fails, which becomes an empty string.
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

std::string WithoutQuery(std::string_view url)
{
    // Without a '?' the search gives npos, and the whole text is kept; "a/b?c=1" becomes "a/b".
    return std::string(url.substr(0, url.find('?')));
}

}  // namespace Http
