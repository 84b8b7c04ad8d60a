// How this program puts files where the user asked: made in a private
// folder beside their place and moved in at the end, so that a failure or a
// crash never leaves half a file under the user's name, and an existing
// file is replaced only when the user said so.
#pragma once

#include <memory>
#include <string>

#include "private_directory.h"

namespace CliPlatform_ns {

// A private folder (removed with its files when it ends) in the folder of
// besidePath, where work is done before its result is moved into place.
std::unique_ptr<FileBeside_ns::PrivateDirectory> PrivateFolderBeside(std::string const& besidePath);

bool Exists(std::string const& path) noexcept;
// Throws when path exists and may not be replaced, with a message naming it.
void CheckReplaceable(std::string const& path, bool replace);
// Moves from to to in one step; without replace, fails rather than replace
// a file that appeared meanwhile.
void MoveInto(std::string const& from, std::string const& to, bool replace);
// A symbolic link at linkPath to target (absolute), so that work done on
// the link's name happens in the link's folder.
void LinkTo(std::string const& target, std::string const& linkPath);
// The file name after the last '/'.
std::string BaseName(std::string const& path);

}  // namespace CliPlatform_ns
