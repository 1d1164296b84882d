// The queue is the only state here that another thread touches, so only it is locked. Messages still
// queued belong to the run that got them, and are dropped with it; receivers are set up before a run.
#include "engine/platform/HostMessages.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ReceiverEntry {
    int id;
    std::string objectName;
    bool isOwned;
    Ref<Object> owner;
    HostMessages::Receiver receiver;

    bool isLive() const { return !isOwned || owner; }
};

struct Queue {
    std::mutex lock;
    std::vector<HostMessage> messages;
};

struct ReceiverTable {
    std::vector<ReceiverEntry> entries;
    int nextId = 1;
};

std::vector<HostMessage> TakeQueued();

// A mutex cannot be reassigned, so the queue registers a reset that empties it under its lock.
Queue& PendingQueue() {
    static Queue queue;
    static const bool registered = [] {
        ProcessState::Register(ProcessState::Lifetime::Runtime, [] { TakeQueued(); });
        return true;
    }();
    static_cast<void>(registered);
    return queue;
}

ReceiverTable& Receivers() {
    static ProcessLocal<ReceiverTable> receivers(ProcessState::Lifetime::Setting);
    return receivers.Get();
}

std::vector<HostMessage> TakeQueued() {
    Queue& queue = PendingQueue();
    std::lock_guard guard(queue.lock);
    std::vector<HostMessage> taken;
    taken.swap(queue.messages);
    return taken;
}

// A copy of the receiver runs, since a receiver may register or unregister receivers.
bool DeliverToReceiver(const HostMessage& message) {
    std::vector<ReceiverEntry>& receivers = Receivers().entries;
    std::erase_if(receivers, [](const ReceiverEntry& entry) { return !entry.isLive(); });
    for (const ReceiverEntry& entry : receivers) {
        if (entry.objectName == message.objectName) {
            HostMessages::Receiver receiver = entry.receiver;
            receiver(message.method, message.payload);
            return true;
        }
    }
    return false;
}

void Deliver(const HostMessage& message) {
    if (DeliverToReceiver(message)) {
        return;
    }
    if (GameObject* target = GameObject::Find(message.objectName)) {
        target->SendMessage(message.method);
        return;
    }
    Log::Warning("HostMessages: no object " + message.objectName + " for " + message.method +
                 "; message dropped");
}

}  // namespace

void HostMessages::Post(HostMessage message) {
    Queue& queue = PendingQueue();
    std::lock_guard guard(queue.lock);
    queue.messages.push_back(std::move(message));
}

int HostMessages::AttachTo(Runtime& runtime) {
    return runtime.AddFrameHook(FrameHook::Input, &HostMessages::DeliverPending);
}

// Messages posted while these are delivered wait for the next frame.
void HostMessages::DeliverPending() {
    for (const HostMessage& message : TakeQueued()) {
        Deliver(message);
    }
}

int HostMessages::RegisterReceiver(std::string objectName, Object* owner, Receiver receiver) {
    int id = Receivers().nextId++;
    Receivers().entries.push_back(
        {id, std::move(objectName), owner != nullptr, Ref<Object>(owner), std::move(receiver)});
    return id;
}

void HostMessages::UnregisterReceiver(int id) {
    std::erase_if(Receivers().entries, [id](const ReceiverEntry& entry) { return entry.id == id; });
}

}  // namespace engine
