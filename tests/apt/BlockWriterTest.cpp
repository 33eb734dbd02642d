// The way from ended statements to the target: blocks keep their order,
// whichever thread writes their numbers, and a target that stops taking
// bytes stops the run with its own message, whether the writer runs on a
// thread or not.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "apt/AptStreamOut.h"
#include "apt/BlockWriter.h"
#include "apt/OutputBlock.h"
#include "apt/OutputTarget.h"
#include "apt/Statement.h"

namespace quorlan {

namespace {

using apt::BlockWriter;
using apt::OutputError;

const char* const kDiskFull = "Unable to write APT file \"part.apt\": No space left on device";

/// Takes `room` bytes, then fails as a full disk does; with `pause`, each
/// write takes that long, so blocks pile up in the queue.
class FillingTarget final : public apt::OutputTarget {
 public:
  explicit FillingTarget(std::size_t room, std::chrono::microseconds pause = {}) : room_(room), pause_(pause) {}
  void Write(const char* data, std::size_t size) override {
    if (pause_.count() > 0) std::this_thread::sleep_for(pause_);
    if (taken.size() + size > room_) {
      taken.append(data, room_ - taken.size());
      throw apt::OutputError(kDiskFull);
    }
    taken.append(data, size);
  }
  void Flush() override { ++flushes; }
  std::string taken;
  int flushes = 0;

 private:
  std::size_t room_;
  std::chrono::microseconds pause_;
};

class EachThreading : public testing::TestWithParam<apt::BlockWriter::Threading> {};

/// Block i: a line of bytes, then a line whose numbers are still values.
void FillBlock(apt::OutputBlock& block, int i, std::string& expected) {
  const std::string bytes = "block " + std::to_string(i) + "\r\n";
  block.AppendBytes(bytes);
  apt::Statement s(3);
  s << "GOTO/" << apt::TrimmedDouble{i + 0.25} << ',' << apt::TrimmedFloat{-0.5f};
  block.AppendLine(s);
  expected += bytes + "GOTO/" + std::to_string(i) + ".25,-0.5\r\n";
}

TEST_P(EachThreading, BlocksArriveInOrder) {
  // A slow target makes blocks wait, so the submitting thread writes the
  // numbers of some of them itself; the order stays.
  for (const auto pause : {std::chrono::microseconds(0), std::chrono::microseconds(200)}) {
    FillingTarget target(std::string::npos, pause);
    std::string expected;
    {
      apt::BlockWriter writer(target, GetParam());
      apt::OutputBlock block;
      for (int i = 0; i < 2000; ++i) {
        FillBlock(block, i, expected);
        writer.Submit(block);
        EXPECT_TRUE(block.empty());
      }
      apt::OutputBlock none;
      writer.Flush(none);
      EXPECT_EQ(target.taken, expected);
      EXPECT_EQ(target.flushes, 1);
    }
    EXPECT_EQ(target.taken, expected);
  }
}

TEST_P(EachThreading, AFailingTargetStopsTheProducerWithItsMessage) {
  FillingTarget target(1000);
  apt::BlockWriter writer(target, GetParam());
  std::size_t submitted = 0;
  try {
    // Far more than the target takes: the producer must hear of the failure
    // long before it has handed over all of it.
    for (; submitted < 100000; ++submitted) {
      apt::OutputBlock block;
      block.AppendBytes(std::string(300 * 1024, 'x'));
      writer.Submit(block);
    }
    apt::OutputBlock none;
    writer.Flush(none);
    FAIL() << "the failure was not reported";
  } catch (const apt::OutputError& e) {
    EXPECT_STREQ(e.what(), kDiskFull);
  }
  EXPECT_LT(submitted, 10u);
  EXPECT_EQ(target.taken, std::string(1000, 'x'));
  apt::OutputBlock none;
  EXPECT_THROW(writer.Flush(none), apt::OutputError) << "the failure stays";
}

INSTANTIATE_TEST_SUITE_P(BlockWriter, EachThreading,
                         testing::Values(apt::BlockWriter::Threading::Automatic,
                                         apt::BlockWriter::Threading::Synchronous),
                         [](const auto& info) {
                           return info.param == apt::BlockWriter::Threading::Automatic ? "Threaded" : "Synchronous";
                         });

// The failure of the Nth byte reaches whoever writes statements, at the
// latest when the output is flushed, and the bytes before it are in order:
// plain statements and statements whose numbers wait alike.
TEST(AptStreamOut, ATargetThatFailsAfterSomeBytesFailsTheStream) {
  for (const auto threading : {BlockWriter::Threading::Automatic, BlockWriter::Threading::Synchronous}) {
    for (const std::size_t room : {0u, 1u, 65535u, 262144u, 1000000u}) {
      FillingTarget target(room);
      std::string expected;
      bool failed = false;
      try {
        apt::AptStreamOut out(target, 120, threading);
        for (int i = 0; i < 100000; ++i) {
          if (i % 2 == 0) {
            const std::string statement = "GOTO/" + std::to_string(i) + ".5,1,2";
            out.Write(statement);
            expected += statement + "\r\n";
          } else {
            apt::Statement s(6);
            s << "GOTO/" << apt::TrimmedDouble{i + 0.5} << ",1,2";
            out.Write(s);
            expected += "GOTO/" + std::to_string(i) + ".5,1,2\r\n";
          }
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
}

}  // namespace

}  // namespace quorlan
