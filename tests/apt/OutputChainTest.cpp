// The way from ended statements to the target: blocks keep their order on
// the writing thread, and a target that stops taking bytes stops the run
// with its own message, whether the chain runs on a thread or not.

#include <gtest/gtest.h>

#include <string>

#include "apt/AptStreamOut.h"
#include "apt/BlockWriter.h"
#include "apt/OutputChain.h"
#include "apt/OutputTarget.h"

namespace quorlan {

namespace {

using apt::BlockWriter;
using apt::OutputError;

const char* const kDiskFull = "Unable to write APT file \"part.apt\": No space left on device";

/// Takes `room` bytes, then fails as a full disk does.
class FillingTarget final : public apt::OutputTarget {
 public:
  explicit FillingTarget(std::size_t room) : room_(room) {}
  void Write(const char* data, std::size_t size) override {
    if (taken.size() + size > room_) {
      taken.append(data, room_ - taken.size());
      throw apt::OutputError(kDiskFull);
    }
    taken.append(data, size);
  }
  void Flush() override {}
  std::string taken;

 private:
  std::size_t room_;
};

class EachThreading : public testing::TestWithParam<apt::BlockWriter::Threading> {};

TEST_P(EachThreading, BlocksArriveInOrderWithCrLfLineEnds) {
  FillingTarget target(std::string::npos);
  std::string expected;
  {
    apt::OutputChain chain(target);
    apt::BlockWriter writer(chain, GetParam());
    for (int i = 0; i < 2000; ++i) {
      std::string block = "block " + std::to_string(i) + "\n";
      expected += "block " + std::to_string(i) + "\r\n";
      writer.Submit(block);
      EXPECT_TRUE(block.empty());
    }
    writer.Flush();
    EXPECT_EQ(target.taken, expected);
  }
  EXPECT_EQ(target.taken, expected);
}

TEST_P(EachThreading, AFailingTargetStopsTheProducerWithItsMessage) {
  FillingTarget target(1000);
  apt::OutputChain chain(target);
  apt::BlockWriter writer(chain, GetParam());
  std::size_t submitted = 0;
  try {
    // Far more than the target takes: the producer must hear of the failure
    // long before it has handed over all of it.
    for (; submitted < 100000; ++submitted) {
      std::string block(300 * 1024, 'x');
      writer.Submit(block);
    }
    writer.Flush();
    FAIL() << "the failure was not reported";
  } catch (const apt::OutputError& e) {
    EXPECT_STREQ(e.what(), kDiskFull);
  }
  EXPECT_LT(submitted, 10u);
  EXPECT_EQ(target.taken, std::string(1000, 'x'));
  EXPECT_THROW(writer.Flush(), apt::OutputError) << "the failure stays";
}

INSTANTIATE_TEST_SUITE_P(OutputChain, EachThreading,
                         testing::Values(apt::BlockWriter::Threading::Automatic,
                                         apt::BlockWriter::Threading::Synchronous),
                         [](const auto& info) {
                           return info.param == apt::BlockWriter::Threading::Automatic ? "Threaded" : "Synchronous";
                         });

// The failure of the Nth byte reaches whoever writes statements, at the
// latest when the output is flushed, and the bytes before it are in order.
TEST(AptStreamOut, ATargetThatFailsAfterSomeBytesFailsTheStream) {
  for (const std::size_t room : {0u, 1u, 65535u, 262144u, 1000000u}) {
    FillingTarget target(room);
    std::string expected;
    bool failed = false;
    try {
      apt::AptStreamOut out(target, 120);
      for (int i = 0; i < 100000; ++i) {
        const std::string statement = "GOTO/" + std::to_string(i) + ".5,1,2";
        out.Write(statement);
        expected += statement + "\r\n";
      }
      out.Flush();
    } catch (const apt::OutputError& e) {
      failed = true;
      EXPECT_STREQ(e.what(), kDiskFull);
    }
    EXPECT_TRUE(failed) << room;
    EXPECT_EQ(target.taken, expected.substr(0, room)) << room;
  }
}

}  // namespace

}  // namespace quorlan
