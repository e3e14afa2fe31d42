/*
 * Runs the HTTP side of the game service. Start prepares the database, the stores, the port, the
 * seed and the GameService in that order, registers the routes and then listens on a thread of its
 * own; Stop ends that thread. Requests arrive on pool threads and go through the route handlers to
 * AnswerService, AnswerDocument or AnswerRemoteLog, which use the members that Start has filled.
 * Service calls and documents also pass through the fault plan, which can delay, replace, cut or
 * drop an answer.
 */
#include "service/ServiceServer.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "service/AnswerText.h"
#include "service/GuardedServer.h"
#include "service/Secrets.h"
#include "service/ServiceCodes.h"

namespace marevo::service {

namespace {

// 4 MiB, used both as the library's payload limit and as the bound that ReadingBody counts for
// itself.
constexpr std::size_t MAX_REQUEST_BYTES = 4 * 1024 * 1024;
// The two log limits count bytes after URL decoding. A request can therefore be within the request
// limit and still be refused by AnswerRemoteLog.
constexpr std::size_t MAX_LOG_FIELD = 256;
constexpr std::size_t MAX_LOG_OBJECT = 256 * 1024;
// Enough threads that every client of a busy test keeps its connection alive.
constexpr std::size_t WORKER_THREADS = 64;
constexpr int LISTEN_BACKLOG = 256;
// A request's bytes must keep coming: a client silent this long is dropped.
constexpr std::chrono::milliseconds READ_TIMEOUT{2000};
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";

// The group takes one path segment, which AnswerRemoteLog reads as the token. It also matches an
// empty segment, so the handler has to deal with that case.
constexpr const char* REMOTE_LOG_PATTERN = "/inputs/([^/]*)/tag/http/?";

// The methods an address takes, for the Allow header of a 405.
std::string AllowedMethods(const std::string& path) {
    if (path == ContentHost::SERVICE_PATH) return "GET, HEAD, POST";
    if (path.rfind("/inputs/", 0) == 0) return "POST";
    return "GET, HEAD";
}

// Returns the query still encoded, because DecodeUrlEncoded must see the real '&' and '=' signs.
// Only the first '?' splits: "/x?a=1?b" gives "a=1?b".
std::string QueryOf(const httplib::Request& req) {
    std::size_t mark = req.target.find('?');
    return mark == std::string::npos ? "" : req.target.substr(mark + 1);
}

bool IsUrlEncodedForm(const httplib::Request& req) {
    // Searches within the header value, since a charset parameter may follow the type.
    return req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") != std::string::npos;
}

// NOTE: the packaged cpp-httplib refuses a URL-encoded form body of more than
// 8 KiB with 413 when it reads the body itself, and game records are larger.
// POST routes therefore read their body through the content reader, bounded
// by the request limit instead.
using BodyHandler = std::function<void(const httplib::Request&, const std::string&, httplib::Response&)>;

httplib::Server::HandlerWithContentReader ReadingBody(BodyHandler handler) {
    return [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                          const httplib::ContentReader& reader) {
        std::string body;
        // The body comes in pieces, and returning false stops the reading. An oversized body thus
        // takes up no more than the limit plus one piece.
        bool complete = reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            return body.size() <= MAX_REQUEST_BYTES;
        });
        // The handler runs only with a whole body of at most MAX_REQUEST_BYTES.
        if (!complete || body.size() > MAX_REQUEST_BYTES) {
            res.status = 413;
            return;
        }
        handler(req, body, res);
    };
}

}  // namespace

// The parameter `settings` has been moved from once the member is set, so the later initialisers
// read this->settings. Members are initialised in the order of their declaration, so settings must
// stay declared before content and the two limiters. No file or port is opened here; that is left
// to Start.
ServiceServer::ServiceServer(ServiceSettings settings, ServiceLog& log, Clock clock,
                             std::shared_ptr<RandomSource> random)
    : settings(std::move(settings)),
      log(log),
      clock(std::move(clock)),
      random(std::move(random)),
      delay([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }),
      content(this->settings.contentDir),
      codeAttemptsPerAccount(this->settings.codeAttemptsPerAccount, this->settings.codeAttemptWindowSeconds),
      codeAttemptsPerAddress(this->settings.codeAttemptsPerAddress, this->settings.codeAttemptWindowSeconds) {}

// Destroying a thread that is still joinable would end the program, so the thread is stopped and
// joined first.
ServiceServer::~ServiceServer() { Stop(); }

// Every step that can return a failure comes before the thread is started, so a failed Start
// leaves no thread running.
eng::Status ServiceServer::Start() {
    for (const std::string& text : settings.faults) {
        auto fault = FaultPlan::Parse(text);
        if (!fault) return eng::Status::Failure(std::move(fault.error));
        faults.Add(fault->first, fault->second);
    }
    // Everything under the content folder is served to anyone who asks, so
    // the accounts must live elsewhere.
    std::error_code ec;
    // weakly_canonical resolves links and ".." as far as the path exists, so the database file
    // need not be there yet.
    std::filesystem::path contentRoot = std::filesystem::weakly_canonical(settings.contentDir, ec);
    std::filesystem::path databaseAt = std::filesystem::weakly_canonical(settings.databaseFile, ec);
    // Compares whole path components, not characters. With the root /srv/content,
    // /srv/content/a.db matches to the root's end and is refused, while /srv/contents/a.db differs
    // at its second name and is allowed. An empty root is left out because it would count as the
    // beginning of every path.
    auto [rootEnd, dbAt] = std::mismatch(contentRoot.begin(), contentRoot.end(), databaseAt.begin(), databaseAt.end());
    if (!contentRoot.empty() && rootEnd == contentRoot.end()) {
        return eng::Status::Failure("the database file " + settings.databaseFile.string() +
                                    " must not lie inside the content folder");
    }
    eng::Outcome<std::unique_ptr<Database>> opened = Database::Open(settings.databaseFile);
    if (!opened) return eng::Status::Failure(std::move(opened.error));
    // Both stores are built on this object, so it has to be in place before them and outlive them.
    database = std::move(*opened);
    accounts = std::make_unique<AccountStore>(*database);
    records = std::make_unique<RecordStore>(*database);

    // Made before the game service, whose context refers to this member. An empty result also
    // stops the start here, before any account needs a hash.
    unknownAccountHash = HashPassword("", *random, settings.passwordIterations);
    if (unknownAccountHash.empty()) {
        return eng::Status::Failure("cannot draw random bytes");
    }

    server = std::make_unique<GuardedServer>(settings.connectionsPerAddress, READ_TIMEOUT);
    // The library takes ownership of the pool. A kept-alive connection occupies its worker, so
    // connections beyond the number of workers wait for one to become free.
    server->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    server->set_payload_max_length(MAX_REQUEST_BYTES);
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(1000);
    // Port 0 lets the system choose a free port. Both ways leave the real port number in `port`,
    // or a value that the check below refuses.
    port = settings.port == 0 ? server->bind_to_any_port(settings.address)
                              : (server->bind_to_port(settings.address, settings.port) ? settings.port : -1);
    if (port <= 0) {
        return eng::Status::Failure("cannot listen on " + settings.address + ":" + std::to_string(settings.port));
    }
    server->WidenBacklog(LISTEN_BACKLOG);
    // The wildcard address means all interfaces and is no use in a link, so loopback stands in for
    // it. The base address can only be built after binding, when the port is known, and must be
    // ready before the seed is loaded, as its texts receive it.
    std::string host = settings.address == "0.0.0.0" ? "127.0.0.1" : settings.address;
    baseUrl = "http://" + host + ":" + std::to_string(port);

    // A seed file given on purpose must be there; the default one may be
    // missing, and the service then has no news and no tournaments.
    std::filesystem::path seedFile = settings.SeedFile();
    if (!settings.seedFile.empty() || std::filesystem::exists(seedFile)) {
        if (eng::Status loaded = seed.Load(seedFile, baseUrl); !loaded) return loaded;
    } else {
        log.Warning("No seed file at " + seedFile.string() + ": no news, assets or tournaments");
    }
    // The context is filled by position, so this order must follow the fields of ServiceContext.
    // Apart from the clock, which is copied, it holds references, so these objects must live as
    // long as the game service.
    game = std::make_unique<GameService>(
        ServiceContext{settings, *accounts, *records, seed, log, clock, *random, codeAttemptsPerAccount,
                       codeAttemptsPerAddress, unknownAccountHash});

    // The handlers are registered before the thread starts, because request threads read them from
    // then on.
    Routes();
    thread = std::thread([this] { server->listen_after_bind(); });
    // Start returns once requests are answered, so a caller can connect at once.
    for (int i = 0; i < 500 && !server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    log.Info("Game service on " + baseUrl + ", content " + settings.contentDir.string() +
             (settings.autoActivate ? ", accounts active at once" : ""));
    return eng::Status::Success();
}

// Before Start has created the server the count is 0.
int ServiceServer::OpenConnections() const { return server ? server->OpenConnections() : 0; }

// Stopping makes listen_after_bind return; joining first would wait without end. A second call
// does nothing harmful, as the thread is no longer joinable. It must not be called from a request
// handler, since the listening thread waits for its workers and the handler would wait for that
// thread.
void ServiceServer::Stop() {
    if (server) server->stop();
    if (thread.joinable()) thread.join();
}

// Needs `server` to exist. The library sends HEAD requests through the GET handlers, so each GET
// route below serves both.
void ServiceServer::Routes() {
    server->Get(ContentHost::SERVICE_PATH,
                [this](const httplib::Request& req, httplib::Response& res) { AnswerService(req, "", res); });
    server->Post(ContentHost::SERVICE_PATH,
                 ReadingBody([this](const httplib::Request& req, const std::string& body, httplib::Response& res) {
                     AnswerService(req, body, res);
                 }));
    server->Get(ContentHost::LINKS_PATH, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(ContentHost::LinksFile(baseUrl), "text/plain; charset=utf-8");
    });
    // The client's connectivity probe: any answer means the host is reachable.
    server->Get(ContentHost::PROBE_PATH, [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain; charset=utf-8");
    });
    server->Get(std::string(ContentHost::DOCUMENT_PATH) + "(.+)",
                [this](const httplib::Request& req, httplib::Response& res) { AnswerDocument(req, res); });
    server->Post(REMOTE_LOG_PATTERN,
                 ReadingBody([this](const httplib::Request& req, const std::string& body, httplib::Response& res) {
                     AnswerRemoteLog(req, body, res);
                 }));
    // Every other method, and a served method on an address that has only
    // the other one, answers 405 with the methods the address takes.
    server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        if (req.method == "GET" || req.method == "HEAD" || req.method == "POST") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        res.status = 405;
        res.set_header("Allow", AllowedMethods(req.path));
        return httplib::Server::HandlerResponse::Handled;
    });
    const auto notAllowed = [](const httplib::Request& req, httplib::Response& res) {
        res.status = 405;
        res.set_header("Allow", AllowedMethods(req.path));
    };
    // Without these entries the library would find no route for the method and answer 404 instead
    // of 405.
    server->Get(REMOTE_LOG_PATTERN, notAllowed);
    for (const std::string& getOnly : {std::string(ContentHost::LINKS_PATH), std::string(ContentHost::PROBE_PATH),
                                       std::string(ContentHost::DOCUMENT_PATH) + ".+"}) {
        server->Post(getOnly, notAllowed);
    }
    // Catches what a handler throws on any route. The answer has HTTP status 200 and carries the
    // failure as a service code in its body; the log line leaves out the exception's text.
    server->set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        log.Error("A request failed inside the service");
        res.status = 200;
        res.set_content(Plain(codes::SYSTEM_ERROR).body, JSON_TYPE);
    });
}

// The service name is taken from the query, for a POST as well. The form is decoded only for a
// POST that declares itself URL-encoded, and otherwise stays empty.
void ServiceServer::AnswerService(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    const auto started = std::chrono::steady_clock::now();
    ServiceRequest request;
    request.clientAddress = req.remote_addr;
    request.query = DecodeUrlEncoded(QueryOf(req));
    request.service = request.query.Get("service");
    if (req.method == "POST" && IsUrlEncodedForm(req)) {
        request.form = DecodeUrlEncoded(body);
    }
    // Only names the service knows reach the log: the rest of a request
    // (query, form) may hold a password, a token or a player's record.
    const std::string name = game->Knows(request.service) ? request.service : "(unknown service)";

    // Looked up by the name as it was sent, not by the one prepared for the log.
    std::vector<Fault> plan = faults.For(request.service);
    ServiceAnswer answer;
    bool answered = false;
    // Delays add up: 100 and 200 hold the call for 300 ms. A code fault takes the place of the
    // game service, so the call is not carried out and changes no record; with several codes the
    // last one counts.
    for (const Fault& f : plan) {
        if (f.kind == Fault::Kind::Delay) {
            // Logged as the hold begins: a test that stops the service in the
            // middle of a call knows from this line that the call is there.
            log.Info("Fault mode: holding " + name + " for " + std::to_string(f.value) + " ms");
            delay(std::chrono::milliseconds(f.value));
        }
        if (f.kind == Fault::Kind::Code) {
            answer = Plain(f.value);
            answered = true;
        }
    }
    if (!answered) answer = game->Handle(request);
    if (!AnswerWithFaults(plan, answer.body, JSON_TYPE, res)) {
        log.Info("Fault mode: dropped the connection of " + name);
        return;
    }
    // Includes the time of the delays, because `started` was taken on entry.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    log.Debug(req.method + " " + name + " -> " + std::to_string(answer.code) + " in " + std::to_string(ms.count()) +
              " ms" + (plan.empty() ? "" : " (fault mode)"));
}

// Applies the faults that alter the body, in plan order, and passes over delays and codes, which
// the callers handle. The order matters: Malformed followed by Truncated sends half of the
// replacement page, the other way round sends all of it. False means the connection will be
// dropped, and faults after that are not looked at.
bool ServiceServer::AnswerWithFaults(const std::vector<Fault>& plan, std::string body, const std::string& type,
                                     httplib::Response& res) {
    for (const Fault& f : plan) {
        if (f.kind == Fault::Kind::Malformed) {
            body = "<html><body>Service fault</body></html>";
        } else if (f.kind == Fault::Kind::Truncated) {
            // Rounds down: 11 bytes become 5. The answer is still complete as HTTP, and only its
            // content is cut short.
            body = body.substr(0, body.size() / 2);
        } else if (f.kind == Fault::Kind::Drop) {
            // The headers promise a body that never comes: the client sees
            // the connection closed in the middle of the answer.
            res.set_content_provider(body.size() + 1, type,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return false;
        }
    }
    res.set_content(body, type);
    return true;
}

// Differs from AnswerService in how it uses a plan: all delays run first, then the first code
// fault counts, and its value is sent as the HTTP status.
void ServiceServer::AnswerDocument(const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.matches[1].str();
    const std::vector<Fault> plan = faults.ForDocument(path);
    for (const Fault& f : plan) {
        if (f.kind == Fault::Kind::Delay) delay(std::chrono::milliseconds(f.value));
    }
    const auto status =
        std::find_if(plan.begin(), plan.end(), [](const Fault& f) { return f.kind == Fault::Kind::Code; });
    if (status != plan.end()) {
        res.status = status->value;
        res.set_content("fault mode", "text/plain; charset=utf-8");
        return;
    }
    std::optional<std::filesystem::path> file = content.Resolve(path);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    // A path that does not resolve and a file that does not open get the same 404.
    if (!file || !in) {
        res.status = 404;
        res.set_content("not found", "text/plain; charset=utf-8");
        return;
    }
    // The whole file is read into memory, since the body faults need its bytes and its size.
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!AnswerWithFaults(plan, bytes.str(), ContentHost::ContentType(*file), res)) {
        log.Info("Fault mode: dropped the connection of a content file");
    }
    // An ordinary download is not logged; only one with a fault plan is.
    if (!plan.empty()) log.Debug("GET document " + path + " (fault mode)");
}

// Checks the token, then the sizes, and only then stores the record, so a refused call leaves the
// database untouched. The statuses are 403, 413 and, when storing fails, 500.
void ServiceServer::AnswerRemoteLog(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    const std::string token = req.matches[1].str();
    // Without a configured token every record is refused; otherwise an empty path segment would
    // match it. The sizes must be equal before CRYPTO_memcmp, which reads the same number of bytes
    // from both sides and takes the same time wherever they differ.
    if (settings.logSinkToken.empty() || token.size() != settings.logSinkToken.size() ||
        CRYPTO_memcmp(token.data(), settings.logSinkToken.data(), token.size()) != 0) {
        log.Warning("Refused a remote log record with a token that is not the sink's");
        res.status = 403;
        return;
    }
    // A body of another type counts as a form without fields, and Get yields empty text for each
    // missing one.
    Fields form = IsUrlEncodedForm(req) ? DecodeUrlEncoded(body) : Fields();
    RecordStore::RemoteLogRecord record{form.Get("Method"), form.Get("UserId"), form.Get("Device_Model"),
                                        form.Get("ReqObject")};
    // A field of 256 bytes passes and one of 257 is refused. An over-long field is not shortened;
    // the whole record is turned away.
    if (record.method.size() > MAX_LOG_FIELD || record.userId.size() > MAX_LOG_FIELD ||
        record.deviceModel.size() > MAX_LOG_FIELD || record.reqObject.size() > MAX_LOG_OBJECT) {
        log.Warning("Refused a remote log record with an over-long field");
        res.status = 413;
        return;
    }
    // Storing may also remove older records, as the two limits from the settings bound what is
    // kept.
    if (!records->AddRemoteLog(record, clock(), settings.remoteLogMaxRows, settings.remoteLogMaxBytes)) {
        log.Error("Cannot store a remote log record: " + database->LastError());
        res.status = 500;
        return;
    }
    // The record itself stays in the database: it may hold a player's data.
    log.Debug("Stored a remote log record");
    res.set_content("ok", "text/plain; charset=utf-8");
}

}  // namespace marevo::service
