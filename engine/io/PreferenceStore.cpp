// Types are kept by JSON's own distinction of integer, floating-point and string values.
#include "engine/io/PreferenceStore.h"

#include <limits>

#include "engine/core/FieldJson.h"
#include "engine/core/Log.h"
#include "engine/io/DataPath.h"
#include "engine/io/JsonObjectFile.h"

namespace engine {

PreferenceStore::PreferenceStore(std::string fileName) : fileName(std::move(fileName)) {
    // The parameter has been moved from by now and shares the member's name, so the member must be
    // reached through this.
    IoResult<std::filesystem::path> file = DataPath::FileIn(this->fileName);
    IoResult<JsonObjectText> read =
        file ? ReadJsonObjectFile(file.Value(), FileSealing::Plain, kMaxFileBytes) : file.Status();
    if (!read) {
        Log::Error("cannot read preferences " + this->fileName + ": " + read.Error());
        // Save refuses from now on, since writing the empty values would wipe out a file that may
        // be intact. A damaged file that was set aside does not come here: it reads as a success
        // with an empty object.
        isFileReadable = false;
        return;
    }
    values = std::move(read.Value().object);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

// A value of another type gives the default, and so does an integer outside int's range: 3.0 is a
// floating-point value and is not converted, and 2147483648 is one too large.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto stored = values.find(key);
    if (stored == values.end() || !stored->is_number_integer()) {
        return defaultValue;
    }
    std::int64_t value = stored->get<std::int64_t>();
    // Unsigned values are compared as unsigned because the signed copy can wrap:
    // 18446744073709551615 would become -1 and seem to fit.
    bool fits =
        stored->is_number_unsigned()
            ? stored->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : defaultValue;
}

// The file may have been edited: a number beyond float's range would not convert.
float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto stored = values.find(key);
    // A number written without a fraction or exponent, such as 3, is an integer to the parser and
    // gives the default here.
    if (stored == values.end() || !stored->is_number_float()) {
        return defaultValue;
    }
    float value = defaultValue;
    if (!ReadJsonValue(*stored, value)) {
        Log::Warning("preferences " + fileName + ": " + key +
                     " holds a number beyond the range of a float; " + "the default is used");
    }
    return value;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto stored = values.find(key);
    return stored != values.end() && stored->is_string() ? stored->get<std::string>() : defaultValue;
}

IoStatus PreferenceStore::Save() const {
    IoResult<std::filesystem::path> file = DataPath::FileIn(fileName);
    IoResult<std::string> text = SerializeJsonObject(values);
    // The first obstacle in this order is the one reported, and the file is written only when
    // there is none. The unreadable file comes first, as neither a valid path nor valid text would
    // make replacing it acceptable.
    IoStatus saved = !isFileReadable ? IoStatus::Failure("the existing file could not be read")
                     : !file         ? file.Status()
                     : !text         ? text.Status()
                                     : WriteJsonObjectFile(file.Value(), text.Value(), FileSealing::Plain);
    if (!saved) {
        Log::Error("save of preferences " + fileName + " failed: " + saved.Error());
    }
    return saved;
}

}  // namespace engine
