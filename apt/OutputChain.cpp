#include "apt/OutputChain.h"

#include <boost/iostreams/categories.hpp>
#include <boost/iostreams/filter/newline.hpp>

namespace quorlan::apt {
namespace {

// Blocks pass each link of the chain in one piece.
constexpr std::streamsize kChainBufferBytes = 256 * 1024;

/// The chain's sink: hands the bytes to the target and keeps its message,
/// since the chain turns exceptions into a stream state.
class TargetDevice {
 public:
  using char_type = char;
  using category = boost::iostreams::sink_tag;

  TargetDevice(OutputTarget& target, std::string& failure) : target_(&target), failure_(&failure) {}

  std::streamsize write(const char* s, std::streamsize n) {
    try {
      target_->Write(s, static_cast<std::size_t>(n));
    } catch (const OutputError& e) {
      if (failure_->empty()) *failure_ = e.what();
      throw;
    }
    return n;
  }

 private:
  OutputTarget* target_;
  std::string* failure_;
};

}  // namespace

OutputChain::OutputChain(OutputTarget& target) : target_(target) {
  filtered_.push(boost::iostreams::newline_filter(boost::iostreams::newline::dos), kChainBufferBytes);
  filtered_.push(TargetDevice(target_, failure_), kChainBufferBytes);
}

OutputChain::~OutputChain() {
  // What the chain still holds is written by the owner's last Flush; a chain
  // that fails here has nowhere to report to.
  try {
    if (failure_.empty() && filtered_.good()) filtered_.flush();
  } catch (...) {
  }
}

void OutputChain::ThrowIfFailed() {
  if (!failure_.empty()) throw OutputError(failure_);
  if (!filtered_.good()) throw OutputError("Unable to write APT stream");
}

void OutputChain::Write(std::string_view bytes) {
  ThrowIfFailed();
  filtered_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ThrowIfFailed();
}

void OutputChain::Flush() {
  ThrowIfFailed();
  filtered_.flush();
  ThrowIfFailed();
  target_.Flush();
}

}  // namespace quorlan::apt
