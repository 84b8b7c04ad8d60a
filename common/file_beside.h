// A new file of its own beside a file about to be written, and putting it in
// that file's place. Both the converter and the engine write their output
// this way, so that a failure or a crash never leaves a user's file half
// written, and a name planted in a shared folder (a link to someone else's
// file) is never opened.
#pragma once

#include <string>

namespace FileBeside_ns {

struct NewFile {
  int descriptor = -1;  // -1 when it could not be made; errno says why
  std::string path;
};

// Creates `finalPath` + `infix` + six random characters exclusively (never
// through an existing name or a link), with the permissions a plain new
// file gets under the process's umask.
NewFile CreateFileBeside(std::string const& finalPath, std::string const& infix);

enum class Placing { ReplaceAnyFile, KeepAnExistingFile };

// Renames `path` to `finalPath`. With KeepAnExistingFile it fails (errno
// EEXIST) when something already has the final name, without touching it.
bool PutInPlace(std::string const& path, std::string const& finalPath, Placing placing);

}  // namespace FileBeside_ns
