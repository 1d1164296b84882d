// On this desktop platform the protected store is the owner-only file sealed under the credential key.
#include "engine/io/CredentialStore.h"

#include "engine/core/ProcessState.h"
#include "engine/io/FileCredentialStore.h"

namespace engine {
namespace {

CredentialStore*& InstalledPlatformStore() {
    static ProcessLocal<CredentialStore*> store(ProcessState::Lifetime::Setting, [] { return nullptr; });
    return store.Get();
}

}  // namespace

CredentialStore& CredentialStore::Platform() {
    static FileCredentialStore platformStore;
    return InstalledPlatformStore() != nullptr ? *InstalledPlatformStore() : platformStore;
}

void CredentialStore::SetPlatform(CredentialStore* store) {
    InstalledPlatformStore() = store;
}

}  // namespace engine
