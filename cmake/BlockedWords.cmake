# Writes the source that holds the shipped blocked lists (data/blocked/*.txt)
# as text, so that the installed program cannot change a code's board:
#   cmake -DOUT=<source> -DBLOCKED=<file|file...> -P BlockedWords.cmake
string(REPLACE "|" ";" _lists "${BLOCKED}")
set(_text "// Made from data/blocked/ when the program is built.\n#include \"engine/word_set.h\"\n\n")
string(APPEND _text "namespace glyphmaze::engine {\n\nstd::span<const std::string_view> ShippedBlockedLists() {\n")
string(APPEND _text "  static constexpr std::string_view kLists[] = {\n")
foreach(_list IN LISTS _lists)
  file(READ ${_list} _words)
  string(APPEND _text "      R\"glyphmaze(${_words})glyphmaze\",\n")
endforeach()
string(APPEND _text "  };\n  return kLists;\n}\n\n}  // namespace glyphmaze::engine\n")
file(WRITE ${OUT}.new "${_text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
