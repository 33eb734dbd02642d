#pragma once
// The Boost chain every APT byte passes: a newline filter that makes each
// line end CR LF, then the target. A failure of the target stops the chain
// and is reported with the target's own message.

#include <boost/iostreams/filtering_stream.hpp>
#include <string>
#include <string_view>

#include "apt/OutputTarget.h"

namespace quorlan::apt {

class OutputChain {
 public:
  /// `target` must outlive the chain.
  explicit OutputChain(OutputTarget& target);
  ~OutputChain();
  OutputChain(const OutputChain&) = delete;
  OutputChain& operator=(const OutputChain&) = delete;

  /// @throw OutputError when the target fails.
  void Write(std::string_view bytes);
  /// Pushes everything through the chain into the target. @throw OutputError
  void Flush();

 private:
  void ThrowIfFailed();

  OutputTarget& target_;
  std::string failure_;  // the target's message, kept when the chain swallows it
  boost::iostreams::filtering_ostream filtered_;
};

}  // namespace quorlan::apt
