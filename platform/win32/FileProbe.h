#pragma once
// What a name stands for on Windows, asked without opening it for reading or
// writing, so no other program's sharing refuses the question.

#include <string>

namespace quorlan::platform::detail {

struct Existing {
  bool exists = false;
  bool folder = false;
  bool regular = true;  // a disk file, not a device (NUL, CON, COM1) or a pipe
};

Existing Look(const std::wstring& path);

}  // namespace quorlan::platform::detail
