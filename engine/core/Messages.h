// Messages by method name: C++ has no reflection, so each class that receives messages lists its
// handlers in one static table. A message argument is absent or one int.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using MessageArg = std::optional<int>;

enum class MessageResult { NotFound, Handled, WrongArgument };

template <class T>
class MessageTable {
public:
    using NoArgument = void (T::*)();
    using IntArgument = void (T::*)(int);

    struct Entry {
        std::string_view name;
        std::variant<NoArgument, IntArgument> handler;
        Entry(std::string_view entryName, NoArgument method) : name(entryName), handler(method) {}
        Entry(std::string_view entryName, IntArgument method) : name(entryName), handler(method) {}
    };

    MessageTable(std::initializer_list<Entry> list) : entries(list) {}

    // A method without a parameter ignores an argument; one with a parameter needs it.
    MessageResult Dispatch(T& target, std::string_view name, MessageArg argument) const {
        for (const Entry& entry : entries) {
            if (entry.name != name) {
                continue;
            }
            if (auto method = std::get_if<NoArgument>(&entry.handler)) {
                (target.**method)();
                return MessageResult::Handled;
            }
            if (!argument) {
                return MessageResult::WrongArgument;
            }
            (target.*std::get<IntArgument>(entry.handler))(*argument);
            return MessageResult::Handled;
        }
        return MessageResult::NotFound;
    }

private:
    std::vector<Entry> entries;
};

}  // namespace engine
