#include "tzx_files.h"

#include "test_host.h"

namespace TZXFiles_ns {

std::string Message(char const* message) { return message == nullptr ? std::string() : std::string(message); }

void TZXFileTest::TearDown() { TestHost_ns::TheEngine().TZXFileCreatorCloseFile(); }

void TZXFileTest::OpenTZX() const {
  ASSERT_EQ(Message(TestHost_ns::TheEngine().TZXFileCreatorProcessFileOpening(UTF16Path().c_str())), "");
}

void TZXFileTest::CloseTZX() const { ASSERT_EQ(Message(TestHost_ns::TheEngine().TZXFileCreatorCloseFile()), ""); }

}  // namespace TZXFiles_ns
