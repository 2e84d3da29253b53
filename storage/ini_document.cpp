#include "storage/ini_document.h"

#include <algorithm>
#include <numeric>

#include "storage/profile_store.h"

namespace glyphmaze::storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A section of up to this many entries is walked; a larger one is looked up
// through its keys in order.
constexpr std::uint32_t kWalked = 16;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsEnclosedInQuotes(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

std::string EncodeValue(std::string_view value) {
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsEnclosedInQuotes(value));
  return quote ? std::string(1, '"').append(value).append(1, '"') : std::string(value);
}

// The value of an entry line: after the key's "=", without the blanks around it.
std::string_view ValueAfter(std::string_view content, std::size_t keyEnd) {
  return Trim(content.substr(content.find('=', keyEnd) + 1));
}

}  // namespace

IniDocument IniDocument::Parse(std::string text) {
  IniDocument doc;
  doc.text_ = std::move(text);
  const std::string_view all = doc.text_;
  doc.fileSize_ = static_cast<std::uint32_t>(all.size());
  const auto span = [&](std::string_view part) {
    return Span{static_cast<std::uint32_t>(part.data() - all.data()), static_cast<std::uint32_t>(part.size())};
  };
  const std::size_t firstBreak = all.find('\n');
  if (firstBreak == std::string_view::npos && all.find('\r') != std::string_view::npos) {
    doc.break_ = '\r';
    doc.lineEnd_ = "\r";
  } else if (firstBreak != std::string_view::npos && firstBreak > 0 && all[firstBreak - 1] == '\r') {
    doc.lineEnd_ = "\r\n";
  }
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = std::min(all.find(doc.break_, at), all.size()), next = std::min(end + 1, all.size());
    std::string_view content = all.substr(at, end - at);
    if (at == 0 && content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    at = next;
    const std::string_view line = Trim(content);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (const std::size_t close = line.rfind(']'); line.front() == '[' && close != std::string_view::npos && close > 0) {
      doc.sections_.push_back(Section{span(Trim(line.substr(1, close - 1))), static_cast<std::uint32_t>(next), kNone,
                                      kNone, 0});
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || doc.sections_.empty()) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    doc.AddEntry(static_cast<std::uint32_t>(doc.sections_.size() - 1), span(key), span(ValueAfter(line, equals)));
    doc.sections_.back().insertAt = static_cast<std::uint32_t>(next);
  }
  doc.fileEntries_ = static_cast<std::uint32_t>(doc.entries_.size());
  doc.byName_.resize(doc.sections_.size());
  std::iota(doc.byName_.begin(), doc.byName_.end(), 0U);
  std::stable_sort(doc.byName_.begin(), doc.byName_.end(), [&doc](std::uint32_t a, std::uint32_t b) {
    return CompareNames(doc.Of(doc.sections_[a].name), doc.Of(doc.sections_[b].name)) < 0;
  });
  return doc;
}

std::string_view IniDocument::TrimName(std::string_view name) { return Trim(name); }

bool IniDocument::IsStorableSection(std::string_view name) { return IsStorableText(name) && !Trim(name).empty(); }

bool IniDocument::IsStorableKey(std::string_view key) {
  const std::string_view k = Trim(key);
  return IsStorableText(key) && !k.empty() && k.find('=') == std::string_view::npos && k.front() != '[' &&
         k.front() != ';' && k.front() != '#';
}

IniDocument::Span IniDocument::Append(std::string_view text) {
  const std::string copy(text);  // text may lie in text_, which grows
  const Span span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(copy.size())};
  text_ += copy;
  return span;
}

void IniDocument::AddEntry(std::uint32_t section, Span k, Span v) {
  const auto index = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back(Entry{k, v, kNone});
  Section& s = sections_[section];
  (s.last == kNone ? s.first : entries_[s.last].next) = index;
  s.last = index;
  ++s.count;
  if (const auto ordered = byKey_.find(section); ordered != byKey_.end()) {
    std::vector<std::uint32_t>& keys = ordered->second;
    const auto place = std::upper_bound(keys.begin(), keys.end(), index, [this](std::uint32_t a, std::uint32_t b) {
      return CompareNames(Of(entries_[a].key), Of(entries_[b].key)) < 0;
    });
    keys.insert(place, index);
  }
}

std::optional<std::uint32_t> IniDocument::FindSection(std::string_view name) const {
  const auto at = std::lower_bound(byName_.begin(), byName_.end(), name, [this](std::uint32_t s, std::string_view n) {
    return CompareNames(Of(sections_[s].name), n) < 0;
  });
  if (at == byName_.end() || !SameName(Of(sections_[*at].name), name)) return std::nullopt;
  return *at;
}

const std::vector<std::uint32_t>& IniDocument::KeysInOrder(std::uint32_t section) const {
  std::vector<std::uint32_t>& keys = byKey_[section];
  if (keys.empty()) {
    for (std::uint32_t e = sections_[section].first; e != kNone; e = entries_[e].next) keys.push_back(e);
    std::stable_sort(keys.begin(), keys.end(), [this](std::uint32_t a, std::uint32_t b) {
      return CompareNames(Of(entries_[a].key), Of(entries_[b].key)) < 0;
    });
  }
  return keys;
}

std::optional<std::uint32_t> IniDocument::FindEntry(std::uint32_t section, std::string_view key) const {
  if (sections_[section].count <= kWalked) {
    for (std::uint32_t e = sections_[section].first; e != kNone; e = entries_[e].next) {
      if (SameName(Of(entries_[e].key), key)) return e;
    }
    return std::nullopt;
  }
  const std::vector<std::uint32_t>& keys = KeysInOrder(section);
  const auto at = std::lower_bound(keys.begin(), keys.end(), key, [this](std::uint32_t e, std::string_view k) {
    return CompareNames(Of(entries_[e].key), k) < 0;
  });
  if (at == keys.end() || !SameName(Of(entries_[*at].key), key)) return std::nullopt;
  return *at;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const auto value = View(section, key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<std::string_view> IniDocument::View(std::string_view section, std::string_view key) const {
  const auto s = FindSection(Trim(section));
  if (!s) return std::nullopt;
  const auto e = FindEntry(*s, Trim(key));
  if (!e) return std::nullopt;
  const std::string_view written = Of(entries_[*e].value);
  return IsEnclosedInQuotes(written) ? written.substr(1, written.size() - 2) : written;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view s = Trim(section), k = Trim(key);
  const std::string encoded = EncodeValue(value);
  auto found = FindSection(s);
  if (found) {
    if (const auto e = FindEntry(*found, k)) {
      if (Of(entries_[*e].value) == encoded) return false;
      entries_[*e].value = Append(encoded);
      return true;
    }
  } else {
    found = static_cast<std::uint32_t>(sections_.size());
    sections_.push_back(Section{Append(s), fileSize_, kNone, kNone, 0});
    // Added only when no section has its name, so it goes where the search ends.
    const auto at = std::lower_bound(byName_.begin(), byName_.end(), *found, [this](std::uint32_t a, std::uint32_t b) {
      return CompareNames(Of(sections_[a].name), Of(sections_[b].name)) < 0;
    });
    byName_.insert(at, *found);
  }
  const Span keySpan = Append(k);
  AddEntry(*found, keySpan, Append(encoded));
  return true;
}

// Where an entry read from the file had its value there.
IniDocument::Span IniDocument::OriginalValue(const Entry& entry) const {
  const std::string_view all(text_.data(), fileSize_);
  const std::size_t keyEnd = entry.key.at + entry.key.size;
  const std::size_t lineEnd = std::min(all.find(break_, keyEnd), all.size());
  const std::string_view value = ValueAfter(all.substr(0, lineEnd), keyEnd);
  return Span{static_cast<std::uint32_t>(value.data() - all.data()), static_cast<std::uint32_t>(value.size())};
}

// The lines of the entries Set added to section, and its header when Set added it.
void IniDocument::AppendAdded(std::string& out, const Section& section, bool withHeader) const {
  if (withHeader) out.append("[").append(Of(section.name)).append("]").append(lineEnd_);
  for (std::uint32_t e = section.first; e != kNone; e = entries_[e].next) {
    if (e < fileEntries_) continue;
    out.append(Of(entries_[e].key)).append("=").append(Of(entries_[e].value)).append(lineEnd_);
  }
}

std::string IniDocument::Text() const {
  std::string out;
  out.reserve(text_.size() + lineEnd_.size());
  std::uint32_t done = 0;
  // A line added at the end of the file must not run on from its last line.
  bool ended = fileSize_ == 0 || text_[fileSize_ - 1] == break_;
  const auto copyTo = [&](std::uint32_t at) {
    out.append(text_, done, at - done);
    done = at;
    if (at == fileSize_ && !ended) out += lineEnd_;
    ended = ended || at == fileSize_;
  };
  for (const Section& section : sections_) {
    const bool added = section.name.at >= fileSize_;
    bool grew = false;
    for (std::uint32_t e = section.first; e != kNone && !added; e = entries_[e].next) {
      grew = grew || e >= fileEntries_;
      if (e >= fileEntries_ || entries_[e].value.at < fileSize_) continue;
      const Span old = OriginalValue(entries_[e]);
      out.append(text_, done, old.at - done).append(Of(entries_[e].value));
      done = old.at + old.size;
    }
    if (added) copyTo(fileSize_);
    if (grew && !added) copyTo(section.insertAt);
    if (grew || added) AppendAdded(out, section, added);
  }
  out.append(text_, done, fileSize_ - done);
  return out;
}

}  // namespace glyphmaze::storage
