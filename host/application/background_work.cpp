#include "application/background_work.h"

#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

namespace HostApplication_ns {

void RunInBackground(std::function<void()> const& work) {
  std::exception_ptr failure;
  std::unique_ptr<QThread> const worker(QThread::create([&work, &failure] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  }));
  QEventLoop loop;
  // Queued to this thread, so it ends the loop even when the work ends
  // before the loop starts.
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec();
  worker->wait();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace HostApplication_ns
