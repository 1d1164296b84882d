// Sealing uses the save password as currently configured.
#include "engine/io/JsonObjectFile.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/Crypto.h"
#include "engine/io/SaveSettings.h"

namespace engine {
namespace {

IoResult<JsonObjectText> Decode(std::string bytes, FileSealing sealing) {
    JsonObjectText decoded;
    decoded.doesExist = true;
    if (sealing == FileSealing::Sealed) {
        IoResult<std::string> opened = OpenSealedText(bytes, SaveSettings::Password());
        if (!opened) {
            return opened.Status();
        }
        decoded.text = std::move(opened.Value());
    } else {
        decoded.text = std::move(bytes);
    }
    IoResult<nlohmann::json> object = ParseJsonObject(decoded.text);
    if (!object) {
        return object.Status();
    }
    decoded.object = std::move(object.Value());
    return decoded;
}

}  // namespace

IoResult<JsonObjectText> ReadJsonObjectFile(const std::filesystem::path& file, FileSealing sealing) {
    IoResult<std::optional<std::string>> bytes = ReadWholeFile(file);
    if (bytes && !bytes.Value()) {
        return JsonObjectText();
    }
    IoResult<JsonObjectText> decoded =
        bytes ? Decode(std::move(*bytes.Value()), sealing) : IoResult<JsonObjectText>(bytes.Status());
    if (decoded) {
        return decoded;
    }
    IoStatus setAside = SetAsideUnreadableFile(file, decoded.Error());
    if (!setAside) {
        return setAside;
    }
    return JsonObjectText();
}

IoStatus WriteJsonObjectFile(const std::filesystem::path& file, std::string_view text, FileSealing sealing) {
    if (sealing == FileSealing::Plain) {
        return ReplaceFileAtomically(file, text);
    }
    IoResult<std::string> sealed = SealText(text, SaveSettings::Password());
    if (!sealed) {
        return sealed.Status();
    }
    return ReplaceFileAtomically(file, sealed.Value());
}

IoResult<std::string> SerializeJsonObject(const nlohmann::json& object) {
    try {
        return object.dump();
    } catch (const nlohmann::json::exception& error) {
        return IoStatus::Failure(std::string("cannot write value: ") + error.what());
    }
}

IoResult<nlohmann::json> ParseJsonObject(std::string_view text) {
    IoResult<nlohmann::json> parsed = ParseBoundedJson(text);
    if (parsed && !parsed.Value().is_object()) {
        return IoStatus::Failure("not a JSON object");
    }
    return parsed;
}

}  // namespace engine
