// The save package: one sealed file in the data folder mapping keys to whole records as JSON. Every
// save rewrites and commits the whole file before returning, several keys at once when they must agree;
// the decrypted contents stay cached per file (and are re-read when the file changes on disk), so many
// loads at start decrypt once.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ListenerList.h"
#include "engine/io/IoStatus.h"
#include "engine/io/SaveSettings.h"

namespace engine {
namespace detail {

using SaveListeners = ListenerList<const std::string&, const std::string&>;
using SaveFailureListeners = ListenerList<const std::string&, const std::string&, const std::string&>;
SaveListeners& SaveListenerList();
SaveFailureListeners& SaveFailureListenerList();

}  // namespace detail

class SaveFile {
public:
    // key is empty for a write of the whole text.
    using SaveListener = std::function<void(const std::string& fileName, const std::string& key)>;
    using SaveFailureListener =
        std::function<void(const std::string& fileName, const std::string& key, const std::string& error)>;

    // A whole save of the game's records takes a few kilobytes; a file this large never came from it
    // and is set aside as damaged without being read.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    explicit SaveFile(std::string fileName = std::string(SaveSettings::kDefaultFileName));

    const std::string& FileName() const { return fileName; }

    // False when there is no file. A file that cannot be opened or parsed, or is larger than
    // kMaxFileBytes, is set aside beside itself ("name.corrupt-N") and reads as empty. One whose bytes
    // cannot be read (no permission, an I/O error, a link, a folder or a pipe at its name) is left in place
    // and reads as empty, and every save to it is refused until restart (ForgetCachedContents), so the
    // player's file is never written over.
    bool HasKey(const std::string& key) const;
    std::optional<nlohmann::json> Load(const std::string& key) const;
    // Replaces the key's value and commits the file; on failure the file and the cache keep the old value.
    IoStatus Save(const std::string& key, const nlohmann::json& value) const;
    // Replaces the values of several keys in one replacement of the file, so that a crash leaves all of
    // them or none; a key given twice keeps its last value. On failure the file and the cache keep every
    // old value. An empty list writes nothing.
    using KeyedValue = std::pair<std::string, nlohmann::json>;
    IoStatus SaveAll(const std::vector<KeyedValue>& values) const;

    // Applies the stored value to the live record through its from_json, in place; false when the key
    // is missing or the value does not fit the record (logged; fields already applied stay applied).
    template <class Record>
    bool LoadInto(const std::string& key, Record& record) const;

    // The whole decrypted text; a failure when there is no file.
    IoResult<std::string> LoadRawText() const;
    // Writes text as the whole file; text that is not a JSON object is refused and the file kept.
    IoStatus SaveRawText(const std::string& text) const;
    // Removing a missing file succeeds; once the file is gone, saves to it are no longer refused.
    IoStatus Delete() const;

    // Called after every committed write, in the order added, once for each key it wrote in the order
    // given; the id removes the listener again.
    // Listeners last until the next runtime starts; a bound one (target and member or callable) stops
    // with its target.
    static int AddSaveListener(SaveListener listener);
    template <std::derived_from<Object> T, class Callable>
    static int AddSaveListener(T* target, Callable call) {
        return detail::SaveListenerList().AddListener(target, std::move(call));
    }
    static void RemoveSaveListener(int listenerId);
    // Called for every failed Save and SaveRawText and for each key of a failed SaveAll, after the
    // failure is logged, in the order added.
    static int AddSaveFailureListener(SaveFailureListener listener);
    template <std::derived_from<Object> T, class Callable>
    static int AddSaveFailureListener(T* target, Callable call) {
        return detail::SaveFailureListenerList().AddListener(target, std::move(call));
    }
    static void RemoveSaveFailureListener(int listenerId);
    // Drops every cached content and read failure, as a restart of the program would.
    static void ForgetCachedContents();

private:
    static void ReportRecordMismatch(const std::string& fileName, const std::string& key, const char* reason);

    std::string fileName;
};

template <class Record>
bool SaveFile::LoadInto(const std::string& key, Record& record) const {
    std::optional<nlohmann::json> value = Load(key);
    if (!value) {
        return false;
    }
    try {
        value->get_to(record);
        return true;
    } catch (const nlohmann::json::exception& error) {
        ReportRecordMismatch(fileName, key, error.what());
        return false;
    }
}

}  // namespace engine
