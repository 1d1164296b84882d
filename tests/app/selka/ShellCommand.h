// Running the real executable from a test through the shell.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace selka {

inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The exit code of a shell command, or -1 when it did not end normally.
inline int ExitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace selka
