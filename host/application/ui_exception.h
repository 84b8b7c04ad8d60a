// The window's own exception: every failure a command, a number box or the
// engine reports travels as one of these to the application's one
// exception hook.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace HostApplication_ns {

class UIException : public std::exception {
 public:
  explicit UIException(QString text) : text(std::move(text)), utf8(this->text.toUtf8()) {}
  QString const& Text() const noexcept { return text; }
  char const* what() const noexcept override { return utf8.constData(); }

 private:
  QString text;
  QByteArray utf8;
};

// Raises the engine's message, copied at once (the engine reuses its buffer),
// when there is one.
inline void RaiseIfEngineFailed(char const* message) {
  if (message != nullptr) throw UIException(QString::fromUtf8(message));
}

}  // namespace HostApplication_ns
