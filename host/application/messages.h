// The window's modal messages: plain ones (binding failures), warnings
// raised inside the engine, and failure reports of the exception hook.
#pragma once

#include <string>

class QString;

namespace HostMessages_ns {

void ShowPlainMessage(std::string const& utf8Text);
void ShowWarning(QString const& text);
void ShowFailure(QString const& text);
// Raises and activates the program's main window, if there is one.
void BringApplicationToFront();

}  // namespace HostMessages_ns
