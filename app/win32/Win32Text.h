#pragma once
// UTF-8 texts of the program for the wide Win32 calls, and back.

#include <string>
#include <string_view>

std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view wide);
