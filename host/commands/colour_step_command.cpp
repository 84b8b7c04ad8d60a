#include "commands/colour_step_command.h"

#include "main_window/main_window.h"

namespace Commands_ns {

namespace {

class ColourStepCommand final : public CommandPattern_ns::Command {
 public:
  ColourStepCommand(MainWindow_ns::MainWindow& window, std::unique_ptr<CommandPattern_ns::Command> command)
      : window(window), command(std::move(command)) {}

  void Execute() override {
    // The step is named by the command's report; one that failed part way
    // keeps what it changed, under a name of its own.
    struct Step {
      MainWindow_ns::MainWindow& window;
      bool finished = false;
      ~Step() {
        window.ColourSteps().End(finished ? window.Outcome() : QStringLiteral("the colours a failed command changed"));
      }
    } step{window};
    window.ColourSteps().Begin();
    command->Execute();
    step.finished = true;
  }

 private:
  MainWindow_ns::MainWindow& window;
  std::unique_ptr<CommandPattern_ns::Command> command;
};

}  // namespace

std::unique_ptr<CommandPattern_ns::Command> MakeColourStep(MainWindow_ns::MainWindow& window,
                                                           std::unique_ptr<CommandPattern_ns::Command> command) {
  return std::make_unique<ColourStepCommand>(window, std::move(command));
}

}  // namespace Commands_ns
