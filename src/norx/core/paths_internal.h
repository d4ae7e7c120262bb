// Folder helpers shared by the core's sources.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norx {
// A relative name made safe: '\' taken as '/', empty and "." parts dropped. Empty when the
// name is absolute, holds "..", or is empty.
std::optional<std::string> safeRelative(const char* name);
// The folders searched for support files, in order.
std::vector<std::string> supportFolders();
// Looks up rel inside folder; the resolved path when it exists and stays inside the folder.
std::optional<std::string> findInside(const std::string& folder, const std::string& rel);
// Creates folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string& folder);
// The user's home folder ($HOME), empty when unknown.
std::string homeFolder();
// The data folder: an installed library's own (beside the library folder), else the build tree's.
const std::string& dataFolder();
}  // namespace norx
