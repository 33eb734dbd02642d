#pragma once
// The APT file of one conversion run. A regular (or new) file is written as
// a temporary file beside it and put in its place when the run ends, so a
// file under the APT name is always a whole run's output: a run that is
// killed, or two runs on the same name, never leave a mix. A device or a
// pipe named as the APT file is written directly.

#include <memory>
#include <optional>
#include <string>

#include "apt/AptStreamOut.h"
#include "apt/OutputTarget.h"
#include "apt/TemporaryFiles.h"

namespace quorlan {

class AptOutputFile {
 public:
  /// @throw std::runtime_error "Unable to open apt stream" when no file can be written there.
  AptOutputFile(const std::string& path, int columnWidth);
  /// Without Commit the temporary file goes and an earlier file stays as it was.
  ~AptOutputFile();
  AptOutputFile(const AptOutputFile&) = delete;
  AptOutputFile& operator=(const AptOutputFile&) = delete;

  AptStreamOut& stream() { return *stream_; }

  /// Writes everything out and puts the file in place under its name.
  /// @throw OutputError naming the file and the system's reason.
  void Commit();

 private:
  void Close();

  std::string path_;       // as the user named it
  std::string target_;     // the file it names (a symbolic link followed)
  std::string temporary_;  // empty when writing directly
  int descriptor_ = -1;
  std::optional<DescriptorTarget> output_;
  std::unique_ptr<AptStreamOut> stream_;
  std::optional<TemporaryRegistration> registration_;
  bool committed_ = false;
};

}  // namespace quorlan
