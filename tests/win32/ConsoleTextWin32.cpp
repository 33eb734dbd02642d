// The program's text on a real console (under wine and Xvfb here), as a
// German user's cmd has one: code page 850, where UTF-8 bytes written one at
// a time show as "f├╝r". The program writes characters, whole lines, and
// leaves the console's code page and mode as it found them.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/ConsoleText.h"
#include "platform/win32/Wide.h"
#include "tests/support/TestSupport.h"
#include "tests/win32/WindowDriving.h"
#include "tools/incasm/Assembler.h"

namespace quorlan {

namespace {

using platform::detail::Utf8;
using platform::detail::WholeCharacters;

TEST(ConsoleText, AWriteEndsWhereACharacterEnds) {
  struct Case {
    std::string text;
    std::size_t whole;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"f\xC3\xBC", 3},             // "fü"
      {"f\xC3", 1},                 // the ü's second byte still to come
      {"\xE9\x83\xA8\xE5\x93", 3},  // "部" and two of "品"'s three bytes
      {"\xF0\x9F\x98", 0},          // three of four
      {"\xF0\x9F\x98\x80", 4},      // a character outside the BMP, whole
      {"\x80\x80\x80\x80\x80", 5},  // no UTF-8 at all: written as it is
  };
  for (const Case& c : cases) EXPECT_EQ(WholeCharacters(c.text), c.whole) << c.text;
}

#ifdef QUORLAN_EXECUTABLE

/// Every character of the console's screen buffer, row after row (a long
/// line runs on into the next row).
std::string ScreenText(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(screen, &info)) return "no screen buffer";
  std::wstring text(static_cast<std::size_t>(info.dwSize.X) * static_cast<std::size_t>(info.dwSize.Y), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), {0, 0}, &read);
  text.resize(read);
  return Utf8(text);
}

// The console is this test's own, as cmd's is shared with the programs it
// starts; the program runs on it with its standard streams there.
TEST(ConsoleText, AGermanWarningReadsRightInACodePage850ConsoleWhoseCodePageStays) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir / "teil.inc", incasm::Assemble("header\nrecord 250 hex:0102\nrecord 250\n"));
  FreeConsole();
  ASSERT_TRUE(AllocConsole()) << GetLastError();
  ASSERT_TRUE(SetConsoleOutputCP(850));
  const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD modeBefore = 0;
  GetConsoleMode(screen, &modeBefore);

  windriving::StartedProgram program;
  windriving::Start(program, dir, {"-I", "teil.inc", "-O", "teil.apt", "-NOSAVE", "-FOOBAR"},
                    windriving::ConsoleKind::Inherited, false);
  EXPECT_EQ(program.Wait(), 0);

  EXPECT_EQ(GetConsoleOutputCP(), 850u) << "the user's console keeps its code page";
  DWORD modeAfter = 0;
  GetConsoleMode(screen, &modeAfter);
  EXPECT_EQ(modeAfter, modeBefore);
  const std::string shown = ScreenText(screen);
  for (const char* line :
       {"quorlan: Warnung: unbekannter Schalter -FOOBAR wird ignoriert",
        "quorlan: Warnung: 2 Einträge unbekannten Typs übersprungen (2 x Typ 250); -DEBUG schreibt sie als Kommentare "
        "in die APT-Datei"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\nnot on the console, which shows:\n"
                                                   << shown.substr(0, shown.find_last_not_of(' ') + 1);
  CloseHandle(screen);
  FreeConsole();
}

#endif  // QUORLAN_EXECUTABLE

}  // namespace

}  // namespace quorlan
