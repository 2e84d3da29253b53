#include "storage/ini_document.h"

#include <algorithm>

namespace glyphmaze::storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A name's first bytes, letters in lower case, in the order CompareNames
// gives: names with different prefixes compare as their prefixes do.
template <typename Int>
Int Prefix(std::string_view name) {
  Int prefix = 0;
  for (std::size_t i = 0; i < sizeof(Int); ++i) {
    const char c = i < name.size() ? name[i] : '\0';
    prefix = static_cast<Int>(prefix << 8 | static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  return prefix;
}

// The first of the sorted items [first, last) for which before(prefix) is
// false, found without branches to mispredict.
template <typename Item, typename Before>
const Item* Bound(const Item* first, const Item* last, Before before) {
  for (auto count = static_cast<std::size_t>(last - first); count > 0;) {
    const std::size_t half = count / 2;
    const bool right = before(first[half].prefix);
    first = right ? first + half + 1 : first;
    count = right ? count - half - 1 : half;
  }
  return first;
}

// Where name is, or would go, among items sorted by name: by the prefixes
// alone, then by whole names among the few that share name's prefix.
template <typename Item, typename NameOf>
const Item* Search(const Item* first, const Item* last, std::string_view name, NameOf nameOf) {
  const auto prefix = Prefix<decltype(first->prefix)>(name);
  const Item* low = Bound(first, last, [&](auto p) { return p < prefix; });
  if (low == last || low->prefix != prefix) return low;
  std::size_t step = 1;
  while (step < static_cast<std::size_t>(last - low) && low[step].prefix == prefix) step *= 2;
  const Item* high = Bound(low + step / 2, low + std::min(step, static_cast<std::size_t>(last - low)),
                           [&](auto p) { return p <= prefix; });
  return std::lower_bound(low, high, name,
                          [&](const Item& item, std::string_view n) { return CompareNames(nameOf(item), n) < 0; });
}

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
  if (!quote) return std::string(value);
  std::string quoted;
  quoted.reserve(value.size() + 2);
  quoted.append(1, '"').append(value).append(1, '"');
  return quoted;
}

// Where the line holding at ends: at its line break, or at the end of the text.
std::size_t LineEnd(std::string_view all, std::size_t at, char lineBreak) {
  const std::size_t end = all.find(lineBreak, at);
  return end == std::string_view::npos ? all.size() : end;
}

enum class LineKind { Other, Header, Entry };

struct Classified {
  LineKind kind = LineKind::Other;
  std::string_view name;  // the section or the key
};

Classified Classify(std::string_view content) {
  const std::string_view text = Trim(content);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    const std::size_t close = text.rfind(']');
    if (close != std::string_view::npos && close > 0) return {LineKind::Header, Trim(text.substr(1, close - 1))};
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Trim(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::Entry, key};
}

}  // namespace

IniDocument IniDocument::Parse(std::string text) {
  IniDocument doc;
  doc.text_ = std::move(text);
  const std::string_view all = doc.text_;
  doc.fileSize_ = static_cast<std::uint32_t>(all.size());
  const auto offset = [&](std::string_view part) { return static_cast<std::uint32_t>(part.data() - all.data()); };
  const auto size = [](std::size_t n) { return static_cast<std::uint32_t>(n); };
  const std::size_t firstBreak = all.find('\n');
  if (firstBreak == std::string_view::npos && all.find('\r') != std::string_view::npos) {
    doc.break_ = '\r';
    doc.lineEnd_ = "\r";
  } else if (firstBreak != std::string_view::npos && firstBreak > 0 && all[firstBreak - 1] == '\r') {
    doc.lineEnd_ = "\r\n";
  }
  for (std::size_t at = 0; at < all.size();) {
    const std::size_t end = LineEnd(all, at, doc.break_), next = std::min(end + 1, all.size());
    std::string_view content = all.substr(at, end - at);
    if (at == 0 && content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    const Classified line = Classify(content);
    if (line.kind == LineKind::Header) {
      doc.sections_.push_back(
          Section{offset(line.name), size(line.name.size()), size(doc.entries_.size()), size(next)});
    } else if (line.kind == LineKind::Entry && !doc.sections_.empty()) {
      doc.entries_.push_back(Entry{offset(line.name), size(line.name.size()), Prefix<std::uint32_t>(line.name)});
      doc.sections_.back().insertAt = size(next);
    }
    at = next;
  }
  const auto byKey = [&doc](const Entry& a, const Entry& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : CompareNames(doc.Key(a), doc.Key(b)) < 0;
  };
  for (std::size_t s = 0; s < doc.sections_.size(); ++s) {
    const auto end = s + 1 < doc.sections_.size() ? doc.sections_[s + 1].first : doc.entries_.size();
    std::stable_sort(doc.entries_.begin() + doc.sections_[s].first, doc.entries_.begin() + end, byKey);
  }
  doc.byName_.reserve(doc.sections_.size());
  for (std::uint32_t s = 0; s < doc.sections_.size(); ++s) {
    doc.byName_.push_back({Prefix<std::uint64_t>(doc.Name(doc.sections_[s])), s});
  }
  std::stable_sort(doc.byName_.begin(), doc.byName_.end(), [&doc](const Named& a, const Named& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix
                                : CompareNames(doc.Name(doc.sections_[a.section]), doc.Name(doc.sections_[b.section])) < 0;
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

std::optional<std::uint32_t> IniDocument::FindSection(std::string_view name) const {
  const auto nameOf = [this](const Named& n) { return Name(sections_[n.section]); };
  const Named* end = byName_.data() + byName_.size();
  const Named* at = Search(byName_.data(), end, name, nameOf);
  if (at == end || CompareNames(nameOf(*at), name) != 0) return std::nullopt;
  return at->section;
}

std::optional<std::uint32_t> IniDocument::FindEntry(std::uint32_t section, std::string_view key) const {
  const Entry* first = entries_.data() + sections_[section].first;
  const Entry* last = entries_.data() + (section + 1 < sections_.size() ? sections_[section + 1].first : entries_.size());
  const auto keyOf = [this](const Entry& e) { return Key(e); };
  const Entry* at = Search(first, last, key, keyOf);
  if (at == last || CompareNames(Key(*at), key) != 0) return std::nullopt;
  return static_cast<std::uint32_t>(at - entries_.data());
}

// The value's place in the text: after the "=" that follows the key, without
// the blanks around it.
std::pair<std::uint32_t, std::uint32_t> IniDocument::ValueRange(const Entry& entry) const {
  const std::string_view all(text_.data(), fileSize_);
  std::size_t start = all.find('=', entry.key + entry.keyLength) + 1;
  while (start < all.size() && all[start] != break_ && IsBlank(all[start])) ++start;
  std::size_t end = LineEnd(all, start, break_);
  while (end > start && IsBlank(all[end - 1])) --end;
  return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end)};
}

std::string_view IniDocument::WrittenValue(std::uint32_t entry) const {
  if (!valueOf_.empty() && valueOf_[entry] != 0) return values_[valueOf_[entry] - 1].second;
  const auto [start, end] = ValueRange(entries_[entry]);
  return std::string_view(text_).substr(start, end - start);
}

std::optional<std::string_view> IniDocument::View(std::string_view section, std::string_view key) const {
  const auto s = FindSection(Trim(section));
  if (!s) return std::nullopt;
  const std::string_view k = Trim(key);
  std::string_view written;
  if (const auto e = FindEntry(*s, k)) {
    written = WrittenValue(*e);
  } else if (const auto a = addedIndex_.find(AddedKey{*s, std::string(k)}); a != addedIndex_.end()) {
    written = added_[a->second].value;
  } else {
    return std::nullopt;
  }
  return IsEnclosedInQuotes(written) ? written.substr(1, written.size() - 2) : written;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view s = Trim(section), k = Trim(key);
  std::string encoded = EncodeValue(value);
  const auto found = FindSection(s);
  if (found) {
    if (const auto e = FindEntry(*found, k)) {
      if (WrittenValue(*e) == encoded) return false;
      if (valueOf_.empty()) valueOf_.resize(entries_.size());
      if (valueOf_[*e] == 0) {
        values_.emplace_back(*e, std::move(encoded));
        valueOf_[*e] = static_cast<std::uint32_t>(values_.size());
      } else {
        values_[valueOf_[*e] - 1].second = std::move(encoded);
      }
      return true;
    }
    if (const auto a = addedIndex_.find(AddedKey{*found, std::string(k)}); a != addedIndex_.end()) {
      std::string& now = added_[a->second].value;
      if (now == encoded) return false;
      now = std::move(encoded);
      return true;
    }
  }
  const std::uint32_t index = found ? *found : AddSection(s);
  addedIndex_.emplace(AddedKey{index, std::string(k)}, static_cast<std::uint32_t>(added_.size()));
  added_.push_back(Added{index, std::string(k), std::move(encoded)});
  return true;
}

std::uint32_t IniDocument::AddSection(std::string_view name) {
  const std::string copy(name);  // name may point into text_, which grows
  const auto index = static_cast<std::uint32_t>(sections_.size());
  sections_.push_back(Section{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(copy.size()),
                              static_cast<std::uint32_t>(entries_.size()), fileSize_});
  text_ += copy;
  // A section is added only when none has its name, so it goes where the search ends.
  const Named* at = Search(byName_.data(), byName_.data() + byName_.size(), copy,
                           [this](const Named& n) { return Name(sections_[n.section]); });
  byName_.insert(byName_.begin() + (at - byName_.data()), Named{Prefix<std::uint64_t>(copy), index});
  return index;
}

std::string IniDocument::Text() const {
  // What goes in at a place of the file: a new value, or the lines added to
  // a section. At one place a value goes first, then sections in file order.
  struct Splice {
    std::uint32_t at, end, order;
    std::string_view text;
  };
  std::vector<Splice> splices;
  for (const auto& [entry, value] : values_) {
    const auto [start, end] = ValueRange(entries_[entry]);
    splices.push_back(Splice{start, end, 0, value});
  }
  std::map<std::uint32_t, std::string> lines;  // by section
  for (const Added& a : added_) {
    std::string& text = lines[a.section];
    if (text.empty() && sections_[a.section].name >= fileSize_) {
      text.append("[").append(Name(sections_[a.section])).append("]").append(lineEnd_);
    }
    text.append(a.key).append("=").append(a.value).append(lineEnd_);
  }
  for (const auto& [section, text] : lines) {
    const std::uint32_t at = sections_[section].insertAt;
    splices.push_back(Splice{at, at, 1 + section, text});
  }
  std::sort(splices.begin(), splices.end(),
            [](const Splice& a, const Splice& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
  // A line added at the end of the file must not run on from its last line.
  bool ended = fileSize_ == 0 || text_[fileSize_ - 1] == break_;
  std::size_t size = fileSize_ + lineEnd_.size();
  for (const Splice& splice : splices) size += splice.text.size();
  std::string out;
  out.reserve(size);
  std::uint32_t done = 0;
  for (const Splice& splice : splices) {
    out.append(text_, done, splice.at - done);
    if (splice.order > 0 && splice.at == fileSize_ && !ended) {
      out += lineEnd_;
      ended = true;
    }
    out += splice.text;
    done = splice.end;
  }
  out.append(text_, done, fileSize_ - done);
  return out;
}

}  // namespace glyphmaze::storage
