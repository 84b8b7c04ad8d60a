// Long work off the GUI thread. The engine is single-threaded, so the GUI
// thread waits for the work; it does so in a local event loop, so that the
// window keeps painting and takes the input it allows (a Cancel button)
// meanwhile. A QThread is used because its finished signal can end that loop
// from the worker without any polling.
#pragma once

#include <functional>

namespace HostApplication_ns {

// Runs work on a thread of its own and returns once it has ended; the
// calling (GUI) thread's events go on being handled until then. Work must
// not touch widgets. What work throws is thrown again here. If the
// application quits meanwhile, the rest of the wait blocks: the work still
// ends before anything it uses goes away.
void RunInBackground(std::function<void()> const& work);

}  // namespace HostApplication_ns
