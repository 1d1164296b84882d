// The shell's static bridge to the publisher's utility class on the host: each operation calls one of
// that class's static methods by name through the engine's host bridge.
#pragma once

#include <string>

namespace game {

class QVCoreUtils {
public:
    static constexpr const char* JAVA_CLASS = "com.tarvel.qvjniutils.qvcoreutils.QVCoreUtils";

    // Sends a command code and its text, with the running activity. False when the host has no such
    // class or method; the caller decides what that means.
    static bool BroadcastCommand(int code, std::string command);
};

}  // namespace game
