// Crash-safe replacement of files and setting unreadable files aside. A replaced file is
// always either the old one or the new one: the new bytes go to a temporary file of its own in the same
// folder, are flushed to the device and only then renamed over the old name, and the rename is made
// durable. No call follows a symbolic link at the file's own name.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/IoStatus.h"

namespace engine {

// Replaces file with bytes; the file is readable and writable by its owner only. A file that is a
// symbolic link is refused and nothing is written. Each call writes to a temporary file no other
// writer uses ("name.tmp-<process id>-<random number>"), created exclusively; a name that is taken is
// left alone and another drawn, a few times at most.
IoStatus ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Whether name is that of such a temporary file: one that outlives its write was left by a crash.
bool IsTemporaryFileName(std::string_view name);

// Makes the folder holding file durable, so that a rename into it survives a power failure.
bool SyncFolderOf(const std::filesystem::path& file);

// Moves an unreadable file to a fresh name beside it ("name.corrupt-1", "-2", ...), never over an
// earlier one, and logs why at warning level. The caller then treats the file as absent.
IoStatus SetAsideUnreadableFile(const std::filesystem::path& file, std::string_view reason);

// Test hook for the steps of ReplaceFileAtomically. Fail makes the step fail as a device error would
// (the temporary file is removed); Crash stops the write right there, leaving every file as a crash
// at that moment would, and reports the write as failed.
enum class AtomicWriteStep { CreateTemporary, Write, Flush, Rename, SyncFolder };
enum class InjectedFault { None, Fail, Crash };
using AtomicWriteFaultHook = std::function<InjectedFault(AtomicWriteStep)>;
// An empty hook removes it.
void SetAtomicWriteFaultHook(AtomicWriteFaultHook hook);

}  // namespace engine
