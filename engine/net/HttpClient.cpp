/*
 * Runs HTTP requests side by side by driving a libcurl multi handle one step at a time. Send puts
 * a Transfer on the active list; each Poll lets curl move data, settles the transfers that ended
 * or passed their deadline, then runs the callbacks of settled requests. Settling moves a request
 * from active to finished, so its callback runs from Poll and not from Send, even when it fails at
 * once. A download goes to a part file that replaces the target only after a 2xx answer.
 * AttachToFrameLoop polls the main client; any other client needs its owner to call Poll.
 */
#include "engine/net/HttpClient.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <list>
#include <sstream>
#include <system_error>
#include <vector>

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace eng {

namespace {

// One request in flight. curl keeps raw pointers to this object and its errorBuffer (set in
// Start), so it must stay at one address until Release has cleaned up the easy handle.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpClient::Callback onDone;
    CURL* easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::vector<std::uint8_t> received;
    std::FILE* file = nullptr;
    std::filesystem::path partPath;
    bool writeFailed = false;
    // In seconds on the client's clock; infinity means no timeout, as no reading reaches it.
    double deadline = std::numeric_limits<double>::infinity();
};

// What is left of a settled request while it waits for Poll to run its callback; its Transfer is
// gone by then.
struct Finished {
    std::shared_ptr<HttpRequest> request;
    HttpClient::Callback onDone;
};

const char* MethodName(HttpMethod method) { return method == HttpMethod::Post ? "POST" : "GET"; }

// Called by curl for each piece of the body, which goes to the part file of a download and to
// memory otherwise. Returning anything but the full length makes curl stop the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t length = size * count;
    if (transfer->file != nullptr) {
        if (std::fwrite(data, 1, length, transfer->file) != length) {
            // Remembered because curl's own result would not name the file; Finish checks this
            // flag first.
            transfer->writeFailed = true;
            return 0;  // makes curl abort the transfer
        }
    } else {
        transfer->received.insert(transfer->received.end(), data, data + length);
    }
    return length;
}

std::string FormatSeconds(double seconds) {
    std::ostringstream out;
    // A stream drops trailing zeros, so a timeout of 50.0 reads "50" and not "50.000000".
    out << seconds;
    return out.str();
}

void ReplaceAll(std::string& text, const std::string& secret) {
    // An empty search text matches at every position, so the loop would insert markers without
    // end.
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
        text.replace(at, secret.size(), "<redacted>");
        // The length of "<redacted>". Stepping over the marker keeps a secret such as "red" from
        // being found inside it again.
        at += 10;
    }
}

// Error texts reach logs (ours and the game's), so they must not carry the
// query or the form body, which hold passwords; libcurl's texts rarely quote
// the address, but nothing relies on that.
std::string Scrubbed(const HttpRequest& request, std::string text) {
    const std::string& url = request.Url();
    // For an address ending in "?id=7", each "id=7" in the text is replaced.
    if (auto query = url.find('?'); query != std::string::npos) ReplaceAll(text, url.substr(query + 1));
    ReplaceAll(text, request.Body());
    return text;
}

void EnsureCurlInitialised() {
    // A function-local static, so curl's global set-up runs once however many clients are made;
    // the error is logged for each client made after a failure.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Console::Error("HTTP: libcurl could not be initialised");
}

}  // namespace

struct HttpClient::Impl {
    Clock clock;
    CURLM* multi = nullptr;
    // A list, because its nodes keep their addresses while others are added or removed, and curl
    // points into them.
    std::list<Transfer> active;
    std::vector<Finished> finished;

    explicit Impl(Clock clock) : clock(std::move(clock)) {
        EnsureCurlInitialised();
        multi = curl_multi_init();
    }

    // Requests still active are dropped without being completed or failed. Their easy handles
    // leave the multi handle before it is cleaned up, the order libcurl asks for.
    ~Impl() {
        // NOTE: callbacks are not run here: their owners may already be gone.
        for (Transfer& transfer : active) Release(transfer, false);
        active.clear();
        if (multi != nullptr) curl_multi_cleanup(multi);
    }

    void FailEarly(std::shared_ptr<HttpRequest> request, Callback onDone, const std::string& error) {
        request->Fail(Scrubbed(*request, error));
        LogFailure(*request);
        // Queued rather than called here, so the sender's callback does not run inside its own
        // Send.
        finished.push_back({std::move(request), std::move(onDone)});
    }

    void Start(std::shared_ptr<HttpRequest> request, Callback onDone) {
        if (multi == nullptr) return FailEarly(std::move(request), std::move(onDone), "HTTP client unavailable");
        Transfer& transfer = active.emplace_back();
        transfer.request = std::move(request);
        transfer.onDone = std::move(onDone);
        HttpRequest& req = *transfer.request;

        if (const auto& path = req.DownloadPath()) {
            // The part file sits beside the target, so the later rename stays in one directory.
            // mkstemp overwrites the X's with a unique ending, hence the writable copy with a
            // closing zero byte.
            std::string pattern = path->string() + ".partXXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            int fd = mkstemp(name.data());
            if (fd < 0 || (transfer.file = fdopen(fd, "wb")) == nullptr) {
                // Taken before close and remove, which may change errno.
                std::string reason = std::strerror(errno);
                if (fd >= 0) {
                    close(fd);
                    std::remove(name.data());
                }
                // Moved out first, since pop_back destroys the transfer they live in.
                auto failed = std::move(transfer.request);
                auto callback = std::move(transfer.onDone);
                active.pop_back();
                return FailEarly(std::move(failed), std::move(callback),
                                 "cannot write " + path->string() + ": " + reason);
            }
            transfer.partPath = name.data();
        }

        CURL* easy = transfer.easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, req.Url().c_str());
        // Lets Poll get from a finished easy handle back to its Transfer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        // Keeps libcurl from using signals for its timeouts.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (req.Method() == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The size has to be set before COPYPOSTFIELDS: curl copies that many bytes at once,
            // and without it would stop at the first zero byte of the body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.Body().size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, req.Body().c_str());
        }
        // With the clock at 100 and a timeout of 50, the first Poll at 150 or later ends the
        // request. A timeout of 0 or less leaves no limit.
        if (req.Timeout() > 0) transfer.deadline = clock() + req.Timeout();

        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            // Removes the transfer from the active list, so the reference is dead after this call.
            Finish(transfer, CURLE_FAILED_INIT);
        }
    }

    // Closes the transfer's handles and its part file; with keep, the part
    // file replaces the download target.
    std::string Release(Transfer& transfer, bool keep) {
        std::string problem;
        if (transfer.easy != nullptr) {
            // A handle must leave the multi handle before its own cleanup.
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.file != nullptr) {
            // Closing writes out the last buffered bytes and can fail, so its result decides
            // whether the file may replace the target.
            bool closed = std::fclose(transfer.file) == 0;
            transfer.file = nullptr;
            std::error_code error;
            if (keep && closed) {
                std::filesystem::rename(transfer.partPath, *transfer.request->DownloadPath(), error);
                if (error) problem = "cannot write " + transfer.request->DownloadPath()->string() + ": " + error.message();
            } else if (keep) {
                problem = "cannot write " + transfer.request->DownloadPath()->string();
            }
            // A part file that was not moved into place is deleted.
            if (!keep || !problem.empty()) std::filesystem::remove(transfer.partPath, error);
        }
        return problem;
    }

    void LogFailure(const HttpRequest& request) {
        // Only the redacted address: queries and form bodies carry passwords.
        Console::Warning(std::string("HTTP ") + MethodName(request.Method()) + " " + RedactUrl(request.Url()) +
                         " failed: " + request.Error());
    }

    // Settles a transfer that curl is done with. A failed write comes first, then curl's own
    // error. A download answered outside 2xx completes with its status and no body, leaving the
    // target untouched; without a download path, any status completes with the body received. A
    // rename that fails turns a good answer into a failure.
    void Finish(Transfer& transfer, CURLcode result) {
        HttpRequest& request = *transfer.request;
        long status = 0;
        // Read before Release cleans up the easy handle; it stays 0 when no answer arrived.
        if (transfer.easy != nullptr) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        bool download = request.DownloadPath().has_value();
        bool success = status >= 200 && status < 300;

        if (transfer.writeFailed) {
            Release(transfer, false);
            request.Fail("cannot write " + request.DownloadPath()->string(), status);
        } else if (result != CURLE_OK) {
            std::string error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
            Release(transfer, false);
            request.Fail(Scrubbed(request, error), status);
        } else if (download && !success) {
            Release(transfer, false);
            request.Complete(status, {});
        } else if (std::string problem = Release(transfer, download); !problem.empty()) {
            request.Fail(problem, status);
        } else {
            request.Complete(status, std::move(transfer.received));
        }
        if (request.IsNetworkError()) LogFailure(request);
        Retire(transfer);
    }

    // Ends a transfer still running at its deadline; like Finish, it reads the status before
    // Release and destroys the transfer at the end.
    void TimeOut(Transfer& transfer) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        Release(transfer, false);
        transfer.request->Fail("request timed out after " + FormatSeconds(transfer.request->Timeout()) + " s",
                               status);
        LogFailure(*transfer.request);
        Retire(transfer);
    }

    void Retire(Transfer& transfer) {
        // The request and callback are moved out before the node is erased; callers must not touch
        // the transfer afterwards.
        finished.push_back({std::move(transfer.request), std::move(transfer.onDone)});
        active.remove_if([&](const Transfer& t) { return &t == &transfer; });
    }

    void Poll() {
        if (!active.empty()) {
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // Copied before Finish, because the message is no longer valid once its handle is
                // removed from the multi handle.
                CURLcode result = message->data.result;
                if (transfer != nullptr) Finish(*transfer, result);
            }
            // Checked after curl's results, so a request that finished in this step counts as
            // finished even if its deadline has passed.
            double now = clock();
            for (auto it = active.begin(); it != active.end();) {
                // Steps on before TimeOut, which erases the current node.
                Transfer& transfer = *it++;
                if (transfer.deadline <= now) TimeOut(transfer);
            }
        }
        // Callbacks may send new requests; those join the next poll.
        std::vector<Finished> done;
        // Swapped out so that a callback whose Send fails at once can add to finished without
        // disturbing this loop; that entry waits for the next Poll.
        done.swap(finished);
        for (Finished& entry : done) {
            if (entry.onDone) entry.onDone(entry.request);
        }
    }
};

HttpClient::HttpClient() : HttpClient(&HttpClient::SteadySeconds) {}

HttpClient::HttpClient(Clock clock) : impl(std::make_unique<Impl>(std::move(clock))) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
HttpClient::~HttpClient() = default;

// A null or already sent request is only logged: its onDone is dropped without being called.
void HttpClient::Send(std::shared_ptr<HttpRequest> request, Callback onDone) {
    if (!request) {
        Console::Error("HTTP: Send was given no request");
        return;
    }
    if (request->IsSent()) {
        Console::Error("HTTP: a request is sent once; " + RedactUrl(request->Url()) + " was sent already");
        return;
    }
    request->MarkSent();
    impl->Start(std::move(request), std::move(onDone));
}

void HttpClient::Poll() { impl->Poll(); }

// Leaves out settled requests whose callbacks have yet to run.
std::size_t HttpClient::PendingCount() const { return impl->active.size(); }

void HttpClient::WaitForActivity(int maxMilliseconds) {
    // Returns at once when callbacks are already due, so they need not wait for network activity.
    if (impl->active.empty() || !impl->finished.empty() || maxMilliseconds <= 0) return;
    curl_multi_poll(impl->multi, nullptr, 0, maxMilliseconds, nullptr);
}

namespace {
struct MainClient {
    std::unique_ptr<HttpClient> client;
    HttpClient::Clock clock;
};

MainClient& MainSlot() {
    static MainClient main;
    return main;
}
}  // namespace

// Made on first use, with the clock given to ResetMain or the steady clock when there is none.
HttpClient& HttpClient::Main() {
    MainClient& main = MainSlot();
    if (!main.client) {
        main.client = main.clock ? std::make_unique<HttpClient>(main.clock) : std::make_unique<HttpClient>();
    }
    return *main.client;
}

void HttpClient::ResetMain(Clock clock) {
    // Destroys the client with its unfinished requests and undelivered callbacks; references from
    // an earlier Main() are dead afterwards.
    MainSlot().client.reset();
    MainSlot().clock = std::move(clock);
}

std::uint64_t HttpClient::AttachToFrameLoop(Runtime& runtime) {
    // Looks up Main() in each frame, so the hook goes on working with a new client after
    // ResetMain.
    return runtime.Hooks().Add(FrameStage::Input, [] { Main().Poll(); });
}

double HttpClient::SteadySeconds() {
    using namespace std::chrono;
    // Not moved by changes to the system's time. Its zero point is arbitrary, so only differences
    // between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace eng
