// What the Explorer and the file properties read from quorlan.exe without
// starting it: icon resource 1 in the sizes that the Explorer, the task bar
// and the title bars ask for, the version of the project, and the manifest.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <set>
#include <string>

#include "app/Version.h"
#include "platform/win32/Wide.h"

namespace quorlan {

#ifdef QUORLAN_EXECUTABLE

namespace {

using platform::detail::Utf8;
using platform::detail::Wide;

// The resource types by number: RT_ICON, RT_GROUP_ICON and RT_MANIFEST are
// the narrow forms in a build without UNICODE.
const LPCWSTR kIconImage = MAKEINTRESOURCEW(3);
const LPCWSTR kIconGroup = MAKEINTRESOURCEW(14);
const LPCWSTR kManifest = MAKEINTRESOURCEW(24);

// Opens the built program as data, so none of its code runs and the resources are read from the
// file itself. The module is null when loading fails, which is why the first test asserts on it
// before reading, and the destructor then has nothing to free.
struct Program {
  HMODULE module = LoadLibraryExW(Wide(QUORLAN_EXECUTABLE).c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ~Program() {
    if (module != nullptr) FreeLibrary(module);
  }
  // Returns a copy of the resource's bytes, or an empty string when there is none, so the tests
  // take empty as absent. The copy matters: the bytes belong to the loaded module and go with it.
  std::string Resource(int id, LPCWSTR type) const {
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(bytes, SizeofResource(module, found));
  }
};

#pragma pack(push, 2)
// One image's entry in the icon group. Packing to two bytes keeps it at the 14 bytes it has in the
// resource; with natural alignment the DWORD would round the size up to 16 and the size check and
// every offset after the first entry would be wrong.
struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

TEST(ProgramResources, IconOneHasTheLargeAndSmallSizes) {
  const Program program;
  ASSERT_NE(program.module, nullptr) << GetLastError();
  const std::string group = program.Resource(1, kIconGroup);
  ASSERT_GE(group.size(), 6u) << "no icon resource 1";
  // The count is little-endian at bytes 4 and 5 of the six-byte header: 5 and 0 give 5 images, so
  // the group must be 6 + 5 * 14 = 76 bytes long.
  const auto count = static_cast<std::size_t>(static_cast<unsigned char>(group[4]) | group[5] << 8);
  ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));
  std::set<int> sizes;
  for (std::size_t i = 0; i < count; ++i) {
    IconGroupEntry entry{};
    std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
    EXPECT_EQ(entry.bits, 32);
    EXPECT_FALSE(program.Resource(entry.id, kIconImage).empty()) << "icon image " << entry.id;
    // A byte cannot hold 256, so the format stores that width as 0.
    sizes.insert(entry.width == 0 ? 256 : entry.width);
  }
  for (const int size : {16, 24, 32, 48, 256}) EXPECT_TRUE(sizes.contains(size)) << size;
  // As the Explorer loads it.
  HICON large = nullptr, small = nullptr;
  // One index with both pointers given counts the large and the small icon, hence 2.
  EXPECT_EQ(ExtractIconExW(Wide(QUORLAN_EXECUTABLE).c_str(), 0, &large, &small, 1), 2u);
  if (large) DestroyIcon(large);
  if (small) DestroyIcon(small);
}

TEST(ProgramResources, TheVersionIsTheProjects) {
  const std::wstring path = Wide(QUORLAN_EXECUTABLE);
  std::string data(GetFileVersionInfoSizeW(path.c_str(), nullptr), '\0');
  ASSERT_FALSE(data.empty()) << "no version information";
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  // The high word is the major number and the low word the minor: 0x00010002 reads as "1.2".
  const std::string version =
      std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS));
  EXPECT_EQ(version, kQuorlanVersion);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  // Looks a name up in the version's string table; a missing or empty value becomes "none", so the
  // comparison fails with a readable text.
  const auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT size = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    return VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &size) && size > 0
               ? Utf8(value)
               : std::string("none");
  };
  EXPECT_EQ(text(L"ProductVersion"), kQuorlanVersion);
  EXPECT_EQ(text(L"FileVersion"), kQuorlanVersion);
  EXPECT_EQ(text(L"ProductName"), "Quorlan");
  EXPECT_EQ(text(L"OriginalFilename"), "quorlan.exe");
  EXPECT_EQ(text(L"FileDescription"), "Quorlan INC zu APT Dateikonvertierer");
}

TEST(ProgramResources, TheManifestAsksForCurrentControlsSharpTextAndLongPaths) {
  // The temporary module is released at the end of this statement; the copied string stays valid.
  const std::string manifest = Program().Resource(1, kManifest);
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  for (const char* part :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", ">PerMonitorV2, PerMonitor</dpiAwareness>",
        ">true/pm</dpiAware>", ">true</longPathAware>", ">detached</consoleAllocationPolicy>", "level=\"asInvoker\""})
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

}  // namespace

#endif  // QUORLAN_EXECUTABLE

}  // namespace quorlan
