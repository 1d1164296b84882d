// A list of listeners called in the order added: bare functions, or calls bound to a target object
// that are skipped, and dropped from the list, once the target is destroyed, so a listener can never
// reach a dead component. A call walks the list in place: a listener added meanwhile joins after the
// outermost call ends, and one removed meanwhile is only marked (it is not called again, not even later
// in the same call) and erased then, so a steady call neither copies nor allocates.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
namespace detail {

// Ids are unique across every list in the process and never reused, so an id kept past a reset or
// handed to the wrong list can never remove someone else's listener.
int NextListenerId();

}  // namespace detail

template <class... Args>
class ListenerList {
public:
    using Function = std::function<void(Args...)>;

    // The id removes the listener again; it is never 0.
    int AddListener(Function function) { return Insert(Ref<Object>(), false, std::move(function)); }

    // Calls target's member function, or a callable, for as long as target lives. The target is held
    // as a Ref, so the call is made only after the target was found alive.
    template <std::derived_from<Object> T, class Callable>
    int AddListener(T* target, Callable call) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            static_assert(std::is_invocable_v<Callable, T&, Args...>,
                          "the member does not take these arguments");
            return Insert(Ref<Object>(target), true, [target, call](Args... args) {
                std::invoke(call, *target, std::forward<Args>(args)...);
            });
        } else {
            static_assert(std::is_invocable_v<Callable, Args...>,
                          "the callable does not take these arguments");
            return Insert(Ref<Object>(target), true, Function(std::move(call)));
        }
    }

    void RemoveListener(int id) {
        if (std::erase_if(joining, [id](const Entry& entry) { return entry.id == id; }) > 0) {
            return;
        }
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (entry->id == id && !entry->removed) {
                Drop(entry);
                return;
            }
        }
    }

    void RemoveAllListeners() {
        joining.clear();
        if (passes == 0) {
            entries.clear();
            return;
        }
        for (Entry& entry : entries) {
            entry.removed = true;
        }
        hasRemoved = true;
    }

    // The entries held, a bound one whose target died since the last call included.
    int listenerCount() const {
        int count = static_cast<int>(joining.size());
        for (const Entry& entry : entries) {
            count += entry.removed ? 0 : 1;
        }
        return count;
    }

    void Invoke(Args... args) {
        Pass pass(*this);
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = entries[i];
            if (entry.removed) {
                continue;
            }
            if (entry.isBound && !entry.target) {
                entry.removed = true;
                hasRemoved = true;
                continue;
            }
            entry.call(args...);
        }
    }

private:
    struct Entry {
        int id;
        Ref<Object> target;
        bool isBound;
        Function call;
        bool removed = false;
    };

    // Settles the list when the outermost call ends, also when a listener throws.
    class Pass {
    public:
        explicit Pass(ListenerList& running) : list(running) { ++list.passes; }
        ~Pass() {
            if (--list.passes == 0) {
                list.Settle();
            }
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        ListenerList& list;
    };

    int Insert(Ref<Object> target, bool isBound, Function call) {
        const int id = detail::NextListenerId();
        (passes > 0 ? joining : entries).push_back(Entry{id, target, isBound, std::move(call)});
        return id;
    }

    void Drop(typename std::vector<Entry>::iterator entry) {
        // A running listener may remove itself: its function must outlive the call.
        if (passes > 0) {
            entry->removed = true;
            hasRemoved = true;
        } else {
            entries.erase(entry);
        }
    }

    void Settle() {
        if (hasRemoved) {
            hasRemoved = false;
            std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
        }
        for (Entry& entry : joining) {
            entries.push_back(std::move(entry));
        }
        joining.clear();
    }

    std::vector<Entry> entries;
    std::vector<Entry> joining;  // added while a call ran
    int passes = 0;              // calls running, nested ones included
    bool hasRemoved = false;
};

}  // namespace engine
