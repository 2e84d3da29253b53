// The profile file under arbitrary bytes: the input is a file's contents and
// then a run of reads and writes of arbitrary names and values through the two
// profile calls. Besides the sanitizers, it checks after every call that
// - a read changes nothing in the file and fills the buffer within its size;
// - a refused write leaves the file byte for byte as it was (or absent);
// - a write that succeeds reads back, changes no other key's value, and
//   leaves every line but the key's own byte for byte as it was, also right
//   after another program has rewritten the file.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/scratch.h"
#include "storage/profile.h"
#include "storage/profile_store.h"  // SameName

namespace {

using glyphmaze::fuzz::Fail;
using glyphmaze::fuzz::ReadFileBytes;

std::string g_path;

constexpr std::size_t kMaxName = 40;
constexpr std::size_t kMaxValue = 64;
constexpr unsigned long kBigBuffer = 4096;  // holds any value this target writes

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t\r") - b + 1));
}

std::string Lower(std::string s) {
  for (char& c : s) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return s;
}

// Lines end at "\n", or at "\r" in a file that holds no "\n".
std::vector<std::string> SplitLines(std::string_view bytes) {
  const char lineBreak = bytes.find('\n') == std::string_view::npos ? '\r' : '\n';
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = bytes.find(lineBreak, start)) != std::string_view::npos; start = nl + 1) {
    lines.emplace_back(bytes.substr(start, nl - start));
  }
  lines.emplace_back(bytes.substr(start));
  return lines;
}

// What a C call sees of text: up to its first NUL.
std::string AsCString(std::string text) {
  text.resize(std::strlen(text.c_str()));
  return text;
}

// What a section header and a key line look like to a plain reader of the
// file: enough to aim reads and writes at names the file really holds.
struct Harvest {
  std::vector<std::string> sections;
  std::vector<std::pair<std::string, std::string>> pairs;
};

Harvest HarvestNames(std::string_view bytes) {
  Harvest h;
  std::string section;
  for (const std::string& raw : SplitLines(bytes)) {
    const std::string line = Trim(raw);
    if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string::npos) {
      section = line.substr(1, line.find(']') - 1);
      if (h.sections.size() < 16) h.sections.push_back(AsCString(section));
    } else if (const auto eq = line.find('='); eq != std::string::npos && eq > 0 && h.pairs.size() < 32) {
      h.pairs.emplace_back(AsCString(section), AsCString(Trim(line.substr(0, eq))));
    }
  }
  return h;
}

// A read through the C call; nullopt when the key is missing. Two defaults
// that no value can equal tell a missing key from a present one.
std::optional<std::string> ReadValue(const std::string& s, const std::string& k) {
  std::string got[2];
  const char* defaults[2] = {"\x01\x02", "\x03"};
  for (int i = 0; i < 2; ++i) {
    std::vector<char> buffer(kBigBuffer, '#');
    const unsigned long n =
        GetPrivateProfileStringA(s.c_str(), k.c_str(), defaults[i], buffer.data(), kBigBuffer, g_path.c_str());
    if (n >= kBigBuffer || buffer[n] != '\0' || std::strlen(buffer.data()) != n) Fail("read does not end its text");
    got[i].assign(buffer.data(), n);
  }
  if (got[0] == defaults[0] && got[1] == defaults[1]) return std::nullopt;
  if (got[0] != got[1]) Fail("a read depends on the default of a present key: [" + s + "] " + k);
  return got[0];
}

bool SameLoosely(const std::string& a, const std::string& b) { return glyphmaze::storage::SameName(Trim(a), Trim(b)); }

// The lines of after differ from those of before by at most the key's own line
// replaced and a few lines added (a header, the key, a blank line).
void CheckUntouchedLinesKept(const std::string& before, const std::string& after, const std::string& key) {
  const auto a = SplitLines(before), b = SplitLines(after);
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t removed = a.size() - prefix - suffix;
  const std::size_t added = b.size() - prefix - suffix;
  // A header, the key, a blank line; and the old last line again with its
  // line break when it had none.
  const bool unended = !before.empty() && before.back() != '\n';
  if (removed > 1 || added > (unended ? 4u : 3u)) Fail("a write changed lines it does not own");
  if (removed == 0 || Lower(a[prefix]).find(Lower(Trim(key))) != std::string::npos) return;
  // A last line without a line break may gain one, in the file's own form.
  const bool lastLineEnded = unended && prefix == a.size() - 1 && added > 0 &&
                             (b[prefix] == a[prefix] || b[prefix] == a[prefix] + "\r");
  if (!lastLineEnded) Fail("a write changed a line that is not its key's: " + a[prefix]);
}

struct Session {
  FuzzedDataProvider& in;
  Harvest names;
  std::vector<std::pair<std::string, std::string>> probes;

  std::string Name(bool section) {
    std::string name;
    const auto pick = in.ConsumeIntegral<std::uint8_t>();
    if (pick % 4 != 0 && section && !names.sections.empty()) {
      name = names.sections[pick % names.sections.size()];
    } else if (pick % 4 != 0 && !section && !names.pairs.empty()) {
      name = names.pairs[pick % names.pairs.size()].second;
    } else {
      name = in.ConsumeRandomLengthString(kMaxName);
    }
    if (pick & 0x80) {
      std::transform(name.begin(), name.end(), name.begin(),
                     [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    return AsCString(name);
  }

  void Probe() {
    probes.clear();
    for (const auto& p : names.pairs) {
      if (probes.size() < 24) probes.push_back(p);
    }
  }

  // Another program rewrites the file in place. Its size changes, so that the
  // store can tell; what it then writes must build on the new bytes.
  void Replace() {
    std::string bytes = in.ConsumeRandomLengthString(kMaxValue * 4);
    if (bytes.size() == ReadFileBytes(g_path).value_or("").size()) bytes += '\n';
    glyphmaze::fuzz::WriteFileBytes(g_path, bytes);
    glyphmaze::fuzz::Trace() += "another program wrote:\n" + bytes + "\n";
    names = HarvestNames(bytes);
    Probe();
  }

  void Read() {
    const std::string s = Name(true), k = Name(false), d = AsCString(in.ConsumeRandomLengthString(kMaxName));
    const auto size = in.ConsumeIntegralInRange<unsigned long>(0, 40);
    const auto before = ReadFileBytes(g_path);
    auto buffer = std::make_unique<char[]>(size == 0 ? 1 : size);  // exactly size: ASan sees any overrun
    const unsigned long n = GetPrivateProfileStringA(s.c_str(), k.c_str(), d.c_str(),
                                                     size == 0 ? nullptr : buffer.get(), size, g_path.c_str());
    if (size == 0 && n != 0) Fail("a read into no buffer reported characters");
    if (size > 0 && (n > size - 1 || buffer[n] != '\0')) Fail("a read overran or did not end its buffer");
    if (ReadFileBytes(g_path) != before) Fail("a read changed the file");
    const auto full = ReadValue(s, k);
    const std::string expected = (full ? *full : d).substr(0, size == 0 ? 0 : size - 1);
    if (size > 0 && std::string(buffer.get(), n) != expected.substr(0, expected.find('\0'))) {
      Fail("a short read is not the start of the value");
    }
    probes.emplace_back(s, k);
  }

  void Write() {
    const std::string s = Name(true), k = Name(false), v = AsCString(in.ConsumeRandomLengthString(kMaxValue));
    const auto before = ReadFileBytes(g_path);
    std::vector<std::pair<std::pair<std::string, std::string>, std::optional<std::string>>> others;
    for (const auto& p : probes) others.emplace_back(p, ReadValue(p.first, p.second));
    const int ok = WritePrivateProfileStringA(s.c_str(), k.c_str(), v.c_str(), g_path.c_str());
    const auto after = ReadFileBytes(g_path);
    glyphmaze::fuzz::Trace() += "write [" + s + "] " + k + "=" + v + (ok ? " accepted" : " refused") +
                                "; the file now:\n" + after.value_or("(none)") + "\n";
    if (ok == 0) {
      if (after != before) Fail("a refused write changed the file");
      return;
    }
    if (!after) Fail("a write that succeeded left no file");
    if (ReadValue(s, k) != v) Fail("a written value does not read back: [" + s + "] " + k + "=" + v);
    CheckUntouchedLinesKept(before.value_or(""), *after, k);
    for (const auto& [p, value] : others) {
      if (SameLoosely(p.first, s) && SameLoosely(p.second, k)) continue;
      if (ReadValue(p.first, p.second) != value) Fail("a write changed another key: [" + p.first + "] " + p.second);
    }
    probes.emplace_back(s, k);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_path = glyphmaze::fuzz::MakeScratchFolder("fuzz-profile") + "/wsearch.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool noFile = in.ConsumeBool();
  const std::string bytes = in.ConsumeRandomLengthString(size);
  glyphmaze::fuzz::Trace() = noFile ? "no file\n" : "the file:\n" + bytes + "\n";
  if (noFile) {
    glyphmaze::fuzz::RemoveFile(g_path);
  } else {
    glyphmaze::fuzz::WriteFileBytes(g_path, bytes);
  }
  Session session{in, HarvestNames(bytes), {}};
  session.Probe();
  for (int op = 0; op < 12 && in.remaining_bytes() > 0; ++op) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
      case 0:
      case 1: session.Write(); break;
      case 2:
      case 3: session.Read(); break;
      default: session.Replace();
    }
  }
  return 0;
}
