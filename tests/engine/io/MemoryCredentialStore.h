// A credential store in memory for tests, installed in place of the platform's; it can be told to
// refuse writes, the way a store that cannot be reached does.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/CredentialStore.h"

namespace engine {

class MemoryCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> Get(const std::string& name) override {
        auto found = secrets.find(name);
        return found != secrets.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    IoStatus Set(const std::string& name, const std::string& secret) override {
        if (refuseWrites) {
            return IoStatus::Failure("store locked");
        }
        secrets[name] = secret;
        return IoStatus::Ok();
    }
    IoStatus Erase(const std::string& name) override {
        secrets.erase(name);
        return IoStatus::Ok();
    }

    std::map<std::string, std::string> secrets;
    bool refuseWrites = false;
};

}  // namespace engine
