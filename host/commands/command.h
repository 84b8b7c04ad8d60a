// The command framework: every user action that reaches the engine is one
// command holding exactly one engine entry point.
#pragma once

namespace MainWindow_ns {
class MainWindow;
}

namespace CommandPattern_ns {

class Command {
 public:
  virtual ~Command() = default;
  Command() = default;
  Command(Command const&) = delete;
  Command& operator=(Command const&) = delete;
  virtual void Execute() = 0;
};

}  // namespace CommandPattern_ns

namespace Commands_ns::Private_ns {

// A command that keeps the window busy while it runs. A failure leaves the
// window busy: the exception hook makes it usable again.
class UIDisableCommand : public CommandPattern_ns::Command {
 public:
  explicit UIDisableCommand(MainWindow_ns::MainWindow& window) : window(window) {}
  void Execute() final;

 protected:
  virtual void DoExecute() = 0;
  MainWindow_ns::MainWindow& window;
};

// A disabling command with the one engine entry point it calls.
template <typename EntryPoint>
class EngineCommand : public UIDisableCommand {
 public:
  EngineCommand(MainWindow_ns::MainWindow& window, EntryPoint entry) : UIDisableCommand(window), entry(entry) {}

 protected:
  EntryPoint entry;
};

// An engine command that names what it does in its report ("carrier tone",
// "ZX Spectrum", "a pure tone block (0x12)").
template <typename EntryPoint>
class DescribedCommand : public EngineCommand<EntryPoint> {
 public:
  DescribedCommand(MainWindow_ns::MainWindow& window, EntryPoint entry, char const* description)
      : EngineCommand<EntryPoint>(window, entry), description(description) {}

 protected:
  char const* description;
};

}  // namespace Commands_ns::Private_ns
