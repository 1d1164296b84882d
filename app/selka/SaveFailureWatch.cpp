// Only the first failure is described: later ones usually repeat its cause.
#include "app/selka/SaveFailureWatch.h"

#include "engine/io/SaveFile.h"

namespace selka {

SaveFailureWatch::SaveFailureWatch() {
    listener = engine::SaveFile::AddSaveFailureListener(
        [this](const std::string& fileName, const std::string& key, const std::string& error) {
            if (failures++ == 0) {
                // With file "a.sav", key "K" and error "disk full" this reads "a.sav, key K: disk
                // full"; an empty key drops the middle part.
                firstFailure = (key.empty() ? fileName : fileName + ", key " + key) + ": " + error;
            }
        });
}

SaveFailureWatch::~SaveFailureWatch() {
    // The listener holds this, so it must be gone before the members it writes to are destroyed.
    engine::SaveFile::RemoveSaveFailureListener(listener);
}

std::string SaveFailureWatch::Summary() const {
    const std::string count = failures == 1 ? "a save failed" : std::to_string(failures) + " saves failed";
    return count + " (" + (failures == 1 ? "" : "the first: ") + firstFailure + ")";
}

}  // namespace selka
