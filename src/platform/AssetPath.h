// Paths into the asset folder "bin" beside the executable. Asked afresh for every load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tiravel {

// The executable's folder with a trailing '/', found through the executable's real path
// (so a link on the PATH still finds the folder beside the real file).
std::string ExecutableFolder();

// Tests point the program at a fixture folder; nullopt goes back to the executable's folder.
void SetExecutableFolderOverride(std::optional<std::string> folder);

// The executable folder joined to a literal of the form "\bin\<file>"; the doubled separator
// that results is read as one.
std::string AssetPath(std::u16string_view literal);

// The open-file dialog's start folder: the executable folder and "bin", no trailing separator.
std::string AssetFolderForDialog();

// The per-name text of a first name: "<folder>/bin/имя/<name>.txt". A name that could leave the
// folder "имя" (a path separator or NUL in it) has no text: nullopt. When no file has exactly the
// name, a file whose name differs only in letter case is taken.
std::optional<std::string> PerNameTextPath(std::u16string_view firstName);
// The same within another asset folder (given with a trailing '/'), for the command line's --assets.
std::optional<std::string> PerNameTextPathIn(const std::string& assetFolder, std::u16string_view firstName);

}  // namespace tiravel
