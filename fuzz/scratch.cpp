/*
 * Gives the fuzz targets their file access, where a failed setup step or write ends the process
 * through the same reporting path as a failed check, printing the message with the trace gathered
 * so far.
 */
#include "fuzz/scratch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace glyphmaze::fuzz {

std::string MakeScratchFolder(const char* name) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + name + "-XXXXXX";
  // mkdtemp overwrites the six X's in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder from " + pattern);
  return pattern;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out errors on buffered bytes, which the destructor would swallow.
  if (!out.flush()) Fail("cannot write " + path);
}

void RemoveFile(const std::string& path) { std::remove(path.c_str()); }

std::string& Trace() {
  // Lives across inputs, so a target has to assign it afresh at the start of each one.
  static std::string trace;
  return trace;
}

namespace {

// Line breaks as they are, other control bytes and bytes past ASCII as \xNN.
std::string Printable(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Without the cast, a negative char such as 0xE9 would widen to FFFFFFE9 when printed.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n' || (byte >= 0x20 && byte < 0x7f)) {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    }
  }
  return out;
}

}  // namespace

void Fail(const std::string& message) {
  std::fprintf(stderr, "FUZZ FAILURE: %s\n--- trace of the input:\n%s\n", Printable(message).c_str(),
               Printable(Trace()).c_str());
  std::abort();
}

}  // namespace glyphmaze::fuzz
