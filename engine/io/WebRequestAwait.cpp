// Polled once per frame; the manager's Poll, which finishes requests, runs earlier in the same frame.
#include "engine/io/WebRequestAwait.h"

namespace engine {

WaitRequest WaitForRequest(std::shared_ptr<WebRequest> request) {
    return detail::WaitOnHeld(std::move(request), [](const WebRequest& pending) { return pending.isDone(); });
}

}  // namespace engine
