#pragma once
// The APT file of one conversion run. A regular (or new) file is written as
// a temporary file beside it and put in its place when the run ends, so a
// file under the APT name is always a whole run's output: a run that is
// killed, or two runs on the same name, never leave a mix. A device or a
// pipe named as the APT file is written directly (platform/ReplacedFile.h).

#include <memory>
#include <optional>
#include <string>

#include "apt/AptStreamOut.h"
#include "apt/OutputTarget.h"
#include "platform/ReplacedFile.h"

namespace quorlan::apt {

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
  /// The file as an output target: a system error becomes an OutputError
  /// that names the file.
  class FileTarget final : public OutputTarget {
   public:
    FileTarget(platform::ReplacedFile& file, const std::string& path) : file_(file), path_(path) {}
    void Write(const char* data, std::size_t size) override;
    void Flush() override {}

   private:
    platform::ReplacedFile& file_;
    const std::string& path_;
  };

  std::string path_;  // as the user named it
  std::unique_ptr<platform::ReplacedFile> file_;
  std::optional<FileTarget> output_;
  std::unique_ptr<AptStreamOut> stream_;
  bool committed_ = false;
};

}  // namespace quorlan::apt
