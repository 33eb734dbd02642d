#pragma once

namespace quorlan::app {

// Which of the two files a path is: the INC file is read and must exist, the
// APT file is written.

enum class FileKind { Input, Output };

}  // namespace quorlan::app
