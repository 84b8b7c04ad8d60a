// The gzip file streams under the colours file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "streams/gz_stream.h"
#include "tape_generator.h"

namespace {

using GZStream_ns::igzstream;
using GZStream_ns::ogzstream;

TEST(GZStream, RoundTripsMoreThanABufferOfBytes) {
  TapeGenerator_ns::TemporaryDirectory folder;
  std::string const path = folder.File("bytes.gz");
  std::string written;
  for (int i = 0; i < 5000; ++i) written.push_back(static_cast<char>(i * 7 % 251));
  {
    ogzstream out(path);
    ASSERT_TRUE(out.is_open());
    out.write(written.data(), static_cast<std::streamsize>(written.size()));
    out.close();
    EXPECT_TRUE(out.good());
  }
  EXPECT_EQ(TapeGenerator_ns::ReadFile(path)[0], 0x1F) << "a gzip file";
  igzstream in(path);
  std::string read(written.size() + 10, '\0');
  in.read(read.data(), static_cast<std::streamsize>(read.size()));
  EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(written.size()));
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.bad());
  read.resize(written.size());
  EXPECT_EQ(read, written);
}

TEST(GZStream, RefusesInputAndOutputTogether) {
  TapeGenerator_ns::TemporaryDirectory folder;
  try {
    igzstream stream(folder.File("x.gz"), std::ios_base::in | std::ios_base::out);
    FAIL() << "opened for input and output";
  } catch (std::invalid_argument const& failure) {
    EXPECT_STREQ(failure.what(), "igzstream and ogzstream cannot be opened for input and output");
  }
}

TEST(GZStream, OpeningAnOpenStreamOrAMissingFileSetsBadbit) {
  TapeGenerator_ns::TemporaryDirectory folder;
  ogzstream out(folder.File("first.gz"));
  ASSERT_TRUE(out.is_open());
  out.open(folder.File("second.gz"));
  EXPECT_TRUE(out.bad());
  EXPECT_TRUE(out.is_open());

  igzstream missing(folder.File("missing.gz"));
  EXPECT_FALSE(missing.is_open());
  EXPECT_TRUE(missing.bad());
}

}  // namespace
