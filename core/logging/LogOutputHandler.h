#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Console.h"

namespace jyr::utils {

// Posts diagnostic records of a few game-service steps to a remote
// log-collection service, one form post per record. The scenes place it once;
// it survives scene loads and the first one stays the only live sink.
//
// The address of the service and its customer token are deployment settings
// (SetEndpoint, or the environment variables MAREVO_LOG_SINK_ADDRESS and
// MAREVO_LOG_SINK_TOKEN when nothing was set); they are never part of the
// sources. Without both, nothing is posted.
class LogOutputHandler : public eng::Component {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static LogOutputHandler* Instance();

    // The service's address ("https://logs.example.net") and customer token.
    static void SetEndpoint(std::string address, std::string customerToken);
    // The address posts go to: address + "/inputs/" + token + "/tag/http/"; empty when not configured.
    static std::string EndpointUrl();
    // Forgets the live sink and the settings, for tests.
    static void Reset();

    // Posts one record: the payload, the operation's name, the stored user id
    // and the device model. `type` does not change what is posted.
    void HandleLog(const std::string& logString, const std::string& stackTrace, eng::ConsoleStream type);
    // Sends one form and waits for its end; answers and failures are ignored.
    static eng::Routine SendData(Form form);

    // The payload of a record with every login token and password removed;
    // an authentication payload that cannot be read is dropped whole.
    static std::string WithoutSecrets(const std::string& logString, const std::string& stackTrace);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace jyr::utils
