// Each hook is removed again with the services, so a runtime can outlive them in tests.
#include "engine/EngineServices.h"

#include "engine/io/WebRequestManager.h"
#include "engine/platform/HostMessages.h"
#include "engine/render/Shader.h"

namespace engine {

EngineServices::EngineServices(Runtime& owner) : runtime(owner), audioRuntime(owner) {
    Shader::ClearGlobals();
    hooks.push_back(runtime.AddFrameHook(FrameHook::Input, [] { WebRequestManager::Instance().Poll(); }));
    hooks.push_back(HostMessages::AttachTo(runtime));
}

EngineServices::~EngineServices() {
    for (int hook : hooks) {
        runtime.RemoveFrameHook(hook);
    }
}

}  // namespace engine
