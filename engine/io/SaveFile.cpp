// A cached content is trusted only while the file's identity on disk (inode, size, times) is the one
// seen when it was read or written; any outside change makes the next access read the file again. A
// failed read is cached too, and for good: the game went on from its defaults, and saving them would
// replace the player's file once it could be read again.
#include "engine/io/SaveFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/io/DataPath.h"
#include "engine/io/JsonObjectFile.h"

namespace engine {
namespace {

// Default values stand for "no file", so two stamps of a missing file are equal and a cached
// absence holds until a file appears.
struct FileStamp {
    bool doesExist = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    // The inode change time also moves when a program rewrites the content in the same size and
    // then puts the modification time back, which the other fields would miss.
    timespec changed{};

    bool operator==(const FileStamp& other) const {
        return doesExist == other.doesExist && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

FileStamp StampOf(const std::filesystem::path& file) {
    struct stat status {};
    // Every failure of stat, not just a missing file, gives the "no file" stamp.
    if (stat(file.c_str(), &status) != 0) {
        return FileStamp();
    }
    return FileStamp{true, status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// Holds either a good content with the stamp it belongs to, or a failed read, for which the stamp
// is not consulted.
struct CachedContent {
    FileStamp stamp;
    IoResult<JsonObjectText> content;
};

// Keyed by the full path, so separate SaveFile objects with the same file name share one entry and
// see each other's saves.
std::map<std::string, CachedContent>& ContentCache() {
    static ProcessLocal<std::map<std::string, CachedContent>> cache(ProcessState::Lifetime::Runtime);
    return cache.Get();
}

// For saving and deleting. Reads resolve the name through DataPath::PathIn instead.
IoResult<std::filesystem::path> PathOf(const std::string& fileName) {
    return DataPath::FileIn(fileName);
}

// Hands out a pointer into the cache entry, not a copy. It goes stale once that entry is replaced
// or erased, so callers copy what they need before they commit.
IoResult<const JsonObjectText*> ContentOf(const CachedContent& cached) {
    if (!cached.content) {
        return cached.content.Status();
    }
    return &cached.content.Value();
}

// The file's current content, read and decrypted only when the cache does not match the disk.
IoResult<const JsonObjectText*> CurrentContent(const std::filesystem::path& file) {
    FileStamp stamp = StampOf(file);
    auto cached = ContentCache().find(file.string());
    // A failed entry matches whatever the disk looks like now, so the first failure keeps
    // answering; a good entry must also have an equal stamp.
    if (cached != ContentCache().end() && (!cached->second.content || cached->second.stamp == stamp)) {
        return ContentOf(cached->second);
    }
    IoResult<JsonObjectText> read = ReadJsonObjectFile(file, FileSealing::Sealed, SaveFile::kMaxFileBytes);
    if (!read) {
        // The extended message is what gets cached, so every later refusal of this file explains
        // itself the same way.
        read = IoStatus::Failure(read.Error() + "; the file is kept as it is and not written until restart");
    }
    // Replaces an outdated entry if there is one. The result must come from the stored entry,
    // because read has been moved from by then.
    auto entry =
        ContentCache().insert_or_assign(file.string(), CachedContent{StampOf(file), std::move(read)});
    return ContentOf(entry.first->second);
}

// A failure when an earlier read of file failed in this run.
IoStatus EarlierReadOf(const std::filesystem::path& file) {
    // Asks only the cache and reads nothing: a file with no entry and one with a good entry both
    // give Ok.
    auto cached = ContentCache().find(file.string());
    return cached != ContentCache().end() && !cached->second.content ? cached->second.content.Status()
                                                                     : IoStatus::Ok();
}

// Reading problems were logged where they happened; this adds which operation gave up. A read creates
// nothing, so a command that only reads leaves no folder behind.
IoResult<const JsonObjectText*> ContentForReading(const std::string& fileName) {
    IoResult<std::filesystem::path> file = DataPath::PathIn(fileName);
    // A name that gives no path becomes a failed content here, so both kinds of failure are logged
    // by the one check below.
    IoResult<const JsonObjectText*> content = file ? CurrentContent(file.Value()) : file.Status();
    if (!content) {
        Log::Error("cannot read save file " + fileName + ": " + content.Error());
    }
    return content;
}

// An empty key stands for a write of the whole text.
std::string SubjectOf(const std::vector<std::string>& keys) {
    // Needs at least one key, since front() of an empty list is undefined. One key "a" gives "key
    // a"; "a", "b" and "c" give "keys a, b, c".
    if (keys.size() == 1) {
        return keys.front().empty() ? std::string("the whole file") : "key " + keys.front();
    }
    std::string subject = "keys " + keys.front();
    for (size_t next = 1; next < keys.size(); ++next) {
        subject += ", " + keys[next];
    }
    return subject;
}

// Logs once for the whole save but calls the failure listeners once for each key. Returns the
// failure it was given, so that callers can report and return in one statement.
IoStatus ReportSaveFailure(const std::string& fileName, const std::vector<std::string>& keys,
                           const IoStatus& failure) {
    Log::Error("save of " + SubjectOf(keys) + " to " + fileName + " failed: " + failure.Error());
    for (const std::string& key : keys) {
        detail::SaveFailureListenerList().Invoke(fileName, key, failure.Error());
    }
    return failure;
}

IoStatus Write(const std::filesystem::path& file, const JsonObjectText& content) {
    // SaveAll has already passed this test through CurrentContent, but SaveRawText does not look
    // at the old content, so for it this is the check that refuses a file whose read failed
    // earlier.
    IoStatus readable = EarlierReadOf(file);
    return readable ? WriteJsonObjectFile(file, content.text, FileSealing::Sealed) : readable;
}

// The last step of SaveAll and SaveRawText. The text goes to disk and the object answers later
// loads from the cache, so the caller must pass two forms of the same content.
IoStatus Commit(const std::string& fileName, const std::vector<std::string>& keys, JsonObjectText content) {
    IoResult<std::filesystem::path> file = PathOf(fileName);
    IoStatus written = file ? Write(file.Value(), content) : file.Status();
    // Returning before the cache is touched is what keeps the old values readable after a failed
    // write.
    if (!written) {
        return ReportSaveFailure(fileName, keys, written);
    }
    // LoadRawText answers from this cached entry and reports a missing file unless the flag is
    // set.
    content.doesExist = true;
    // The stamp is taken after the write, so the next access finds a match and need not decrypt
    // what was just written. Caching comes before the listeners, so one that loads the key gets
    // the new value.
    ContentCache().insert_or_assign(file.Value().string(),
                                    CachedContent{StampOf(file.Value()), std::move(content)});
    for (const std::string& key : keys) {
        detail::SaveListenerList().Invoke(fileName, key);
    }
    return IoStatus::Ok();
}

}  // namespace

// Only keeps the name; the file is not looked at until the first load or save.
SaveFile::SaveFile(std::string fileName) : fileName(std::move(fileName)) {}

bool SaveFile::HasKey(const std::string& key) const {
    IoResult<const JsonObjectText*> content = ContentForReading(fileName);
    // A file that could not be read answers false, just like a missing key; only the log tells
    // them apart.
    return content && content.Value()->object.contains(key);
}

std::optional<nlohmann::json> SaveFile::Load(const std::string& key) const {
    IoResult<const JsonObjectText*> content = ContentForReading(fileName);
    if (!content) {
        return std::nullopt;
    }
    auto stored = content.Value()->object.find(key);
    // Copies the value, so the result outlives the cache entry. A key stored as JSON null gives an
    // optional that holds null, which differs from the nullopt of a missing key.
    return stored != content.Value()->object.end() ? std::optional<nlohmann::json>(*stored) : std::nullopt;
}

IoStatus SaveFile::Save(const std::string& key, const nlohmann::json& value) const {
    // A list of one, so a single save merges, refuses and reports exactly as a group does.
    return SaveAll({{key, value}});
}

IoStatus SaveFile::SaveAll(const std::vector<KeyedValue>& values) const {
    // Besides sparing a write, this keeps an empty key list away from SubjectOf, which needs a
    // first key.
    if (values.empty()) {
        return IoStatus::Ok();
    }
    std::vector<std::string> keys;
    for (const KeyedValue& value : values) {
        // Duplicates stay in the list: saving "a" as 1 and then "a" as 2 stores 2 but calls the
        // listeners twice for "a".
        keys.push_back(value.first);
    }
    IoResult<std::filesystem::path> file = PathOf(fileName);
    // The whole file is rewritten, so its present content is needed first, or the keys not being
    // saved would be lost.
    IoResult<const JsonObjectText*> current = file ? CurrentContent(file.Value()) : file.Status();
    if (!current) {
        return ReportSaveFailure(fileName, keys, current.Status());
    }
    JsonObjectText updated;
    // Changes are made to a copy. Editing the cached object would leave unsaved values in it if
    // serializing or writing failed.
    updated.object = current.Value()->object;
    for (const KeyedValue& value : values) {
        updated.object[value.first] = value.second;
    }
    IoResult<std::string> text = SerializeJsonObject(updated.object);
    if (!text) {
        return ReportSaveFailure(fileName, keys, text.Status());
    }
    updated.text = std::move(text.Value());
    return Commit(fileName, keys, std::move(updated));
}

IoResult<std::string> SaveFile::LoadRawText() const {
    IoResult<const JsonObjectText*> content = ContentForReading(fileName);
    if (!content) {
        return content.Status();
    }
    // A missing file reads as empty for HasKey and Load, but a caller asking for the raw text is
    // told that there is none.
    if (!content.Value()->doesExist) {
        return IoStatus::Failure("save file " + fileName + " does not exist");
    }
    return content.Value()->text;
}

IoStatus SaveFile::SaveRawText(const std::string& text) const {
    // Parsed before anything is written, so bad text cannot replace a good file. The text itself
    // is stored as given, not serialized again, so LoadRawText returns it with its own spacing and
    // key order.
    IoResult<nlohmann::json> object = ParseJsonObject(text);
    if (!object) {
        return ReportSaveFailure(fileName, {""}, object.Status());
    }
    JsonObjectText content;
    content.text = text;
    content.object = std::move(object.Value());
    return Commit(fileName, {""}, std::move(content));
}

IoStatus SaveFile::Delete() const {
    IoResult<std::filesystem::path> file = PathOf(fileName);
    if (!file) {
        return file.Status();
    }
    std::error_code error;
    // With an error code, remove does not throw for a file system error, and a file that is
    // already missing leaves the code clear and so counts as deleted.
    std::filesystem::remove(file.Value(), error);
    if (error) {
        // A failed delete is logged and returned but does not reach the save failure listeners.
        IoStatus failure =
            IoStatus::Failure("cannot delete " + file.Value().string() + ": " + error.message());
        Log::Error(failure.Error());
        return failure;
    }
    // Once the file is gone, there is nothing left to protect from being written over.
    ContentCache().erase(file.Value().string());
    return IoStatus::Ok();
}

int SaveFile::AddSaveListener(SaveListener listener) {
    return detail::SaveListenerList().AddListener(std::move(listener));
}

void SaveFile::RemoveSaveListener(int listenerId) {
    detail::SaveListenerList().RemoveListener(listenerId);
}

int SaveFile::AddSaveFailureListener(SaveFailureListener listener) {
    return detail::SaveFailureListenerList().AddListener(std::move(listener));
}

void SaveFile::RemoveSaveFailureListener(int listenerId) {
    detail::SaveFailureListenerList().RemoveListener(listenerId);
}

// Listeners belong to the run that added them: a new runtime starts with none.
detail::SaveListeners& detail::SaveListenerList() {
    static ProcessLocal<SaveListeners> listeners(ProcessState::Lifetime::Runtime);
    return listeners.Get();
}

detail::SaveFailureListeners& detail::SaveFailureListenerList() {
    static ProcessLocal<SaveFailureListeners> listeners(ProcessState::Lifetime::Runtime);
    return listeners.Get();
}

void SaveFile::ForgetCachedContents() {
    ContentCache().clear();
}

// Lets the LoadInto template log from the header without pulling in Log.h there.
void SaveFile::ReportRecordMismatch(const std::string& fileName, const std::string& key, const char* reason) {
    Log::Error("stored value of key " + key + " in " + fileName + " does not fit its record: " + reason);
}

}  // namespace engine
