// Object templates as content files: a JSON file under the content folder describes an object tree
// and is registered with Resources under its path, without the extension. Its shape:
//   {"name", "tag", "layer", "active", "inherit": "<template path>",
//    "components": [{"type": "GunsStatus", "fields": {"Attack": 12}}], "children": [{same shape}]}
// Every key is optional. "inherit" starts from another template file, its components and children,
// then applies this one's: a component type present in both takes this file's fields on top, and
// this file's own components and children follow. A file is checked whole before it is registered:
// one refusal (bad JSON, unknown key, component type or field, wrong value, missing inherited file,
// inherit cycle) writes one error line naming the file and the key, and registers nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

// `path` as registered, e.g. "Templates/Guns/Red_0" for content/Templates/Guns/Red_0.json.
bool LoadTemplateFile(const std::string& path);

// The file, under the content folder, that the template at `path` is read from ("Boot/MainManager.json").
std::string TemplateFileName(const std::string& path);

// The template registered under `path`, else the template file there, loaded and registered first;
// null when there is neither, after the loader's error line.
std::shared_ptr<const Template> LoadTemplate(const std::string& path);

// Every template registered in the folder or below it and every template file there, each once, in
// the order of their paths with numbers compared by value ("Room_2" before "Room_10"). A file that
// fails to load is left out after the loader's error line.
std::vector<std::shared_ptr<const Template>> LoadTemplateFolder(const std::string& folder);

}  // namespace engine
