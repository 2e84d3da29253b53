#include "storage/ini_document.h"

#include <algorithm>
#include <numeric>

#include "storage/profile_store.h"

namespace glyphmaze::storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsEnclosedInQuotes(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A value as a line of the file holds it: in quotes when Get would otherwise
// not give it back (edge blanks, or quotes of its own around it).
std::string WrittenForm(std::string_view value) {
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsEnclosedInQuotes(value));
  return quote ? std::string(1, '"').append(value).append(1, '"') : std::string(value);
}

// The value of an entry line: after the key's "=", without the blanks around it.
std::string_view ValueAfter(std::string_view content, std::size_t keyEnd) {
  return Trim(content.substr(content.find('=', keyEnd) + 1));
}

// Where name is, or would go, in order, which nameOf of its items sorts.
template <typename NameOf>
auto Place(const std::vector<std::uint32_t>& order, std::string_view name, NameOf nameOf) {
  return std::lower_bound(order.begin(), order.end(), name,
                          [&](std::uint32_t item, std::string_view n) { return CompareNames(nameOf(item), n) < 0; });
}

template <typename NameOf>
std::optional<std::uint32_t> Find(const std::vector<std::uint32_t>& order, std::string_view name, NameOf nameOf) {
  const auto at = Place(order, name, nameOf);
  return at != order.end() && SameName(nameOf(*at), name) ? std::optional(*at) : std::nullopt;
}

// Puts the items in order, the first of a name first.
template <typename NameOf>
void Sort(std::vector<std::uint32_t>& order, NameOf nameOf) {
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return CompareNames(nameOf(a), nameOf(b)) < 0; });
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
  // At most one entry a line: the entries never move while the file is read.
  doc.entries_.reserve(static_cast<std::size_t>(std::count(all.begin(), all.end(), doc.break_)) + 1);
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = std::min(all.find(doc.break_, at), all.size()), next = std::min(end + 1, all.size());
    std::string_view line = Trim(all.substr(at, end - at).substr(at == 0 && all.starts_with(kByteOrderMark) ? 3 : 0));
    at = next;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (const std::size_t close = line.rfind(']');
        line.front() == '[' && close != std::string_view::npos && close > 0) {
      doc.sections_.push_back(
          Section{span(Trim(line.substr(1, close - 1))), static_cast<std::uint32_t>(next), kNone, kNone});
      continue;
    }
    const std::size_t equals = line.find('=');
    const std::string_view key = Trim(line.substr(0, equals));
    if (equals == std::string_view::npos || doc.sections_.empty() || key.empty()) continue;
    doc.AddEntry(static_cast<std::uint32_t>(doc.sections_.size() - 1), span(key), span(ValueAfter(line, equals)));
    doc.sections_.back().insertAt = static_cast<std::uint32_t>(next);
  }
  doc.fileEntries_ = static_cast<std::uint32_t>(doc.entries_.size());
  doc.byName_.resize(doc.sections_.size());
  std::iota(doc.byName_.begin(), doc.byName_.end(), 0U);
  Sort(doc.byName_, [&doc](std::uint32_t s) { return doc.Of(doc.sections_[s].name); });
  return doc;
}

bool IniDocument::IsStorableSection(std::string_view name) { return IsStorableText(name) && !Trim(name).empty(); }

bool IniDocument::CanSet(std::string_view section, std::string_view key, std::string_view value) {
  return IsStorableSection(section) && IsStorableKey(key) && IsStorableText(value);
}

bool IniDocument::IsStorableKey(std::string_view key) {
  const std::string_view k = Trim(key);
  return IsStorableSection(key) && k.find('=') == std::string_view::npos && k.front() != '[' && k.front() != ';' &&
         k.front() != '#';
}

IniDocument::Span IniDocument::Append(std::string_view text) {
  text_ += text;
  return Span{static_cast<std::uint32_t>(text_.size() - text.size()), static_cast<std::uint32_t>(text.size())};
}

std::optional<std::uint32_t> IniDocument::FindSection(std::string_view name) const {
  if (recent_ != kNone && SameName(Of(sections_[recent_].name), name)) return recent_;
  const auto found = Find(byName_, name, NameOf());
  if (found) recent_ = *found;
  return found;
}

void IniDocument::AddEntry(std::uint32_t section, Span key, Span value) {
  const auto index = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back(Entry{key, value, kNone});
  Section& s = sections_[section];
  (s.last == kNone ? s.first : entries_[s.last].next) = index;
  s.last = index;
  if (s.keys != kNone) byKey_[s.keys].insert(Place(byKey_[s.keys], Of(key), KeyOf()), index);
}

std::optional<std::uint32_t> IniDocument::FindEntry(std::uint32_t section, std::string_view key) const {
  Section& s = sections_[section];
  if (s.keys == kNone) {
    // A short section is searched in file order; a longer one is ordered once.
    std::uint32_t e = s.first;
    for (int n = 0; e != kNone && n < 16; ++n, e = entries_[e].next) {
      if (SameName(Of(entries_[e].key), key)) return e;
    }
    if (e == kNone) return std::nullopt;
    s.keys = static_cast<std::uint32_t>(byKey_.size());
    std::vector<std::uint32_t>& keys = byKey_.emplace_back();
    for (std::uint32_t e = s.first; e != kNone; e = entries_[e].next) keys.push_back(e);
    Sort(keys, KeyOf());
  }
  return Find(byKey_[s.keys], key, KeyOf());
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const auto s = FindSection(Trim(section));
  const auto e = s ? FindEntry(*s, Trim(key)) : std::nullopt;
  if (!e) return std::nullopt;
  const std::string_view written = Of(entries_[*e].value);
  return std::string(IsEnclosedInQuotes(written) ? written.substr(1, written.size() - 2) : written);
}

bool IniDocument::Holds(std::string_view section, std::string_view key, std::string_view value) const {
  const auto s = FindSection(Trim(section));
  const auto e = s ? FindEntry(*s, Trim(key)) : std::nullopt;
  return e && Of(entries_[*e].value) == WrittenForm(value);
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view s = Trim(section), k = Trim(key);
  const std::string written = WrittenForm(value);
  auto found = FindSection(s);
  if (!found) {
    found = static_cast<std::uint32_t>(sections_.size());
    sections_.push_back(Section{Append(s), fileSize_, kNone, kNone});
    byName_.insert(Place(byName_, Of(sections_.back().name), NameOf()), *found);
    recent_ = *found;
  } else if (const auto e = FindEntry(*found, k)) {
    if (Of(entries_[*e].value) == written) return false;
    entries_[*e].value = Append(written);
    return true;
  }
  const Span keySpan = Append(k);
  AddEntry(*found, keySpan, Append(written));
  return true;
}

std::string IniDocument::Text() const {
  std::string out;
  out.reserve(text_.size() + lineEnd_.size());
  std::uint32_t done = 0;
  // A line added at the end of the file must not run on from its last line.
  bool ended = fileSize_ == 0 || text_[fileSize_ - 1] == break_;
  const auto copyTo = [&](std::uint32_t at) {
    out.append(text_, done, at - done);
    if (at == fileSize_ && !ended) out += lineEnd_;
    ended = ended || at == fileSize_;
    done = at;
  };
  for (const Section& section : sections_) {
    const bool added = section.name.at >= fileSize_;
    bool grew = added;
    for (std::uint32_t e = section.first; e != kNone; e = entries_[e].next) {
      grew = grew || e >= fileEntries_;
      if (added || e >= fileEntries_ || entries_[e].value.at < fileSize_) continue;
      // A value read from the file and written over since.
      const std::size_t keyEnd = entries_[e].key.at + entries_[e].key.size;
      const std::string_view old =
          ValueAfter(std::string_view(text_).substr(0, std::min(text_.find(break_, keyEnd), std::size_t{fileSize_})),
                     keyEnd);
      out.append(text_, done, static_cast<std::size_t>(old.data() - text_.data()) - done).append(Of(entries_[e].value));
      done = static_cast<std::uint32_t>(old.data() + old.size() - text_.data());
    }
    if (!grew) continue;
    copyTo(added ? fileSize_ : section.insertAt);
    if (added) out.append("[").append(Of(section.name)).append("]").append(lineEnd_);
    for (std::uint32_t e = section.first; e != kNone; e = entries_[e].next) {
      if (e >= fileEntries_) out.append(Of(entries_[e].key)).append("=").append(Of(entries_[e].value)).append(lineEnd_);
    }
  }
  out.append(text_, done, fileSize_ - done);
  return out;
}

}  // namespace glyphmaze::storage
