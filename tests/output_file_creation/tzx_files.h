// A fixture for the TZX export tests: a temporary TZX file opened and closed
// through the exports, and the message an export returned.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tzx_test_bytes.h"

namespace TZXFiles_ns {

// "" for null, else the text.
std::string Message(char const* message);

class TZXFileTest : public testing::Test {
 protected:
  TapeGenerator_ns::TemporaryDirectory directory;
  std::string const path = directory.File("out.tzx");

  // The engine's one TZX writer outlives the test: leave it closed.
  void TearDown() override;

  std::u16string UTF16Path() const { return UTF16(path); }
  Bytes FileBytes() const { return TapeGenerator_ns::ReadFile(path); }
  // Through the exports; each expects no message.
  void OpenTZX() const;
  void CloseTZX() const;
};

}  // namespace TZXFiles_ns
