#pragma once

#include <map>
#include <optional>
#include <string>

namespace jyr::utils {

// Where secrets (the remembered password) are kept, apart from the plain
// preference store. An implementation never writes a secret to a plain file
// or to a log.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    // False when the secret could not be kept.
    [[nodiscard]] virtual bool Set(const std::string& key, const std::string& secret) = 0;
    virtual std::optional<std::string> Get(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
};

// Keeps secrets in memory for the life of the process: nothing reaches the
// disk, so a remembered password is forgotten when the game ends.
class InMemoryCredentialStore : public ICredentialStore {
public:
    [[nodiscard]] bool Set(const std::string& key, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& key) override;
    void Delete(const std::string& key) override;

private:
    std::map<std::string, std::string> secrets;
};

}  // namespace jyr::utils
