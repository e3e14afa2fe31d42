/*
 * Turns a service step's name and payload into a form and posts it from a coroutine. HandleLog
 * builds the complete form first, with secrets already taken out, and only then hands it to
 * SendData, which looks up the address when it runs. The live sink and the endpoint settings are
 * process-wide function statics, so the settings apply whether or not a sink exists.
 */
#include "core/logging/LogOutputHandler.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/managers/GlobalManager.h"
#include "engine/net/HttpAwait.h"
#include "engine/net/HttpRequest.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SystemInfo.h"

namespace jyr::utils {

namespace {
eng::Ref<LogOutputHandler>& Live() {
    static eng::Ref<LogOutputHandler> live;
    return live;
}
struct Endpoint {
    bool set = false;
    std::string address;
    std::string token;
};
// A Set endpoint with empty parts still counts as set: EndpointUrl then skips the environment and
// answers empty, which turns posting off.
Endpoint& Settings() {
    static Endpoint endpoint;
    return endpoint;
}

const char* const USER_ID_KEY = "VANDREL_UID";
// A new payload field that carries a credential has to be added here, spelled exactly as in the
// payload.
const char* const SECRET_KEYS[] = {"token", "password", "authenticationKey", "upload_key"};

// Works on the value in place and at every depth: {"a":{"token":"x","id":1}} becomes
// {"a":{"id":1}}. The keys are erased before the loop starts, because erasing during it would
// invalidate its iterators.
void Scrub(nlohmann::json& value) {
    if (value.is_object()) {
        for (const char* key : SECRET_KEYS) value.erase(key);
        for (auto& member : value) Scrub(member);
    } else if (value.is_array()) {
        for (auto& element : value) Scrub(element);
    }
}
}  // namespace

LogOutputHandler* LogOutputHandler::Instance() { return Live().Get(); }

void LogOutputHandler::SetEndpoint(std::string address, std::string customerToken) {
    Settings() = Endpoint{true, std::move(address), std::move(customerToken)};
}

std::string LogOutputHandler::EndpointUrl() {
    // A copy, so values from the environment are not stored and are read again on the next call.
    Endpoint endpoint = Settings();
    if (!endpoint.set) {
        const char* address = std::getenv("MAREVO_LOG_SINK_ADDRESS");
        const char* token = std::getenv("MAREVO_LOG_SINK_TOKEN");
        endpoint.address = address ? address : "";
        endpoint.token = token ? token : "";
    }
    if (endpoint.address.empty() || endpoint.token.empty()) return {};
    while (!endpoint.address.empty() && endpoint.address.back() == '/') endpoint.address.pop_back();
    // With trailing slashes stripped, "host//" and token "T" give "host/inputs/T/tag/http/".
    return endpoint.address + "/inputs/" + endpoint.token + "/tag/http/";
}

void LogOutputHandler::Reset() {
    Live().Reset();
    Settings() = Endpoint{};
}

void LogOutputHandler::Awake() {
    // A second sink destroys its whole object, not just this component, so nothing else should
    // share that object.
    if (Live()) {
        eng::Destroy(Object());
        return;
    }
    Live() = this;
    // Only a root object can outlive its scene; a sink placed deeper keeps to its scene.
    if (Object().Parent() == nullptr) Object().MarkPersistent();
}

void LogOutputHandler::OnDestroy() {
    // A rejected duplicate gets here too; without the comparison it would clear the reference to
    // the first sink.
    if (Live().Get() == this) Live().Reset();
}

std::string LogOutputHandler::WithoutSecrets(const std::string& logString, const std::string& stackTrace) {
    if (logString != "Authenticate" && logString != "OnAuthenticateFulfilled") return stackTrace;
    // With exceptions turned off, unreadable text gives a discarded value instead of throwing into
    // the caller.
    nlohmann::json payload = nlohmann::json::parse(stackTrace, nullptr, false);
    if (payload.is_discarded()) return {};
    Scrub(payload);
    return payload.dump();
}

void LogOutputHandler::HandleLog(const std::string& logString, const std::string& stackTrace,
                                 eng::ConsoleStream /*type*/) {
    Form form = {
        {"ReqObject", WithoutSecrets(logString, stackTrace)},
        {"Method", logString},
        {"UserId", eng::PlayerPrefs::GetString(USER_ID_KEY, "")},
        {"Device_Model", eng::SystemInfo::DeviceModel()},
    };
    // The post runs on the registry's object, so it outlives a sink whose scene goes away.
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    // Without the registry there is nothing to run the coroutine on, so the record is dropped.
    if (registry == nullptr) return;
    registry->StartCoroutine(SendData(std::move(form)));
}

// The form is taken by value because the coroutine keeps running after HandleLog has returned; a
// reference would dangle.
eng::Routine LogOutputHandler::SendData(Form form) {
    const std::string url = EndpointUrl();
    if (url.empty()) co_return;
    eng::HttpFields fields;
    for (auto& [name, value] : form) fields.push_back({std::move(name), std::move(value)});
    auto request = eng::HttpRequest::PostForm(url, fields);
    co_await eng::SendRequest(request);
}

}  // namespace jyr::utils
