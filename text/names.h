#pragma once

#include <string>
#include <string_view>

// Names as the library file matches them: section and key names, the games
// list's names, the directions' values. ASCII letters match whatever their
// case; every other byte only itself.
namespace glyphmaze::text {

// The ASCII capital as its small letter.
constexpr char SmallLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Orders names by their bytes with ASCII letters taken in lower case.
constexpr int CompareNames(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return static_cast<unsigned char>(SmallLetter(c)); };
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

constexpr bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNames(a, b) == 0;
}

// The name with its ASCII letters in lower case: two names are the same
// name when these are equal.
inline std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = SmallLetter(c);
  return folded;
}

}  // namespace glyphmaze::text
