/*
 * Passes each write on to the joiner at once: no put area is set up, so single characters arrive
 * through overflow and blocks through xsputn.
 */
#include "tools/preview/read/LineStreamBuf.h"

namespace quorlan::preview {

std::streamsize LineStreamBuf::xsputn(const char* data, std::streamsize size) {
  if (size > 0) joiner_.Feed(data, static_cast<std::size_t>(size));
  return size;
}

LineStreamBuf::int_type LineStreamBuf::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  joiner_.Feed(&ch, 1);
  return c;
}

}  // namespace quorlan::preview
