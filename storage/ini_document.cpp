#include "storage/ini_document.h"

#include <algorithm>
#include <numeric>

namespace glyphmaze::storage {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR is a blank so that a line cut at "\n" sheds the CR of a "\r\n" ending.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Text of blanks alone leaves an empty view that still points into it, which SpanOf relies on: in
// "k=" at offset 0 the empty value lies at 2, where Text later puts a new one.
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
  // A value "a" with its own quotes is written ""a"", and ValueOf takes off the outer pair again.
  // A lone quote mark is no pair and stays bare.
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsEnclosedInQuotes(value));
  return quote ? std::string(1, '"').append(value).append(1, '"') : std::string(value);
}

// Where name is, or would go, in order, which nameOf of its items sorts.
template <typename NameOf>
auto Place(const std::vector<std::uint32_t>& order, std::string_view name, NameOf nameOf) {
  return std::lower_bound(order.begin(), order.end(), name,
                          [&](std::uint32_t item, std::string_view n) { return CompareNames(nameOf(item), n) < 0; });
}

// Puts the items in order, the first of a name first.
template <typename NameOf>
void Sort(std::vector<std::uint32_t>& order, NameOf nameOf) {
  // Stability matters: equal names keep their file order, so the lower bound in Place lands on the
  // first of them, the one that counts.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return CompareNames(nameOf(a), nameOf(b)) < 0; });
}

}  // namespace

IniDocument IniDocument::Parse(files::Bytes text) {
  IniDocument doc;
  doc.text_ = std::move(text);
  const std::string_view all = doc.text_;
  doc.fileSize_ = static_cast<std::uint32_t>(all.size());
  const std::size_t firstBreak = all.find('\n');
  if (firstBreak == std::string_view::npos && all.find('\r') != std::string_view::npos) {
    doc.break_ = '\r';
    doc.lineEnd_ = "\r";
  } else if (firstBreak != std::string_view::npos && firstBreak > 0 && all[firstBreak - 1] == '\r') {
    doc.lineEnd_ = "\r\n";
  }
  // The headers: lines whose first non-blank is a "[" with a "]" after it.
  const std::size_t bom = all.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (std::size_t open = all.find('['); open != std::string_view::npos;) {
    std::size_t start = open;
    while (start > bom && IsBlank(all[start - 1]) && all[start - 1] != doc.break_) --start;
    if (start > bom && all[start - 1] != doc.break_) {  // not the line's first non-blank
      open = all.find('[', open + 1);
      continue;
    }
    const std::size_t end = std::min(all.find(doc.break_, open), all.size());
    const std::string_view line = Trim(all.substr(open, end - open));
    if (const std::size_t close = line.rfind(']'); close != std::string_view::npos && close > 0) {
      if (!doc.sections_.empty()) doc.sections_.back().end = static_cast<std::uint32_t>(start);
      doc.sections_.push_back(Section{doc.SpanOf(Trim(line.substr(1, close - 1))),
                                      static_cast<std::uint32_t>(std::min(end + 1, all.size())), doc.fileSize_});
    }
    open = all.find('[', end);
  }
  return doc;
}

std::string_view IniDocument::WithoutBlanks(std::string_view text) { return Trim(text); }

bool IniDocument::IsStorableSection(std::string_view name) { return IsStorableText(name) && !Trim(name).empty(); }

bool IniDocument::IsStorableKey(std::string_view key) {
  const std::string_view k = Trim(key);
  return IsStorableText(key) && !k.empty() && k.find('=') == std::string_view::npos && k.front() != '[' &&
         k.front() != ';' && k.front() != '#';
}

// Growth may move the bytes, so views taken through Of before this call are no longer valid.
// Replaced values stay in text_ unused, so it grows with each stored change.
IniDocument::Span IniDocument::Append(std::string_view text) {
  text_ += text;
  return Span{static_cast<std::uint32_t>(text_.size() - text.size()), static_cast<std::uint32_t>(text.size())};
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  if (recent_ < sections_.size() && SameName(Of(sections_[recent_].name), name)) return &sections_[recent_];
  std::optional<std::uint32_t> found;
  // Sections are mostly read in their order: the one after the last found is
  // tried first, unless an earlier section has its name.
  if (const std::uint32_t next = recent_ + 1;
      indexed_ && next < sections_.size() && !sections_[next].repeated && SameName(Of(sections_[next].name), name)) {
    found = next;
  } else if (!indexed_ && ++lookups_ <= kSearchesInOrder) {
    for (std::uint32_t s = 0; s < sections_.size() && !found; ++s) {
      if (SameName(Of(sections_[s].name), name)) found = s;
    }
  } else {
    if (!indexed_) {
      byName_.resize(sections_.size());
      std::iota(byName_.begin(), byName_.end(), 0U);
      Sort(byName_, NameOf());
      for (std::size_t i = 1; i < byName_.size(); ++i) {
        sections_[byName_[i]].repeated = SameName(Of(sections_[byName_[i - 1]].name), Of(sections_[byName_[i]].name));
      }
      indexed_ = true;
    }
    const auto at = Place(byName_, name, NameOf());
    missingAt_ = static_cast<std::uint32_t>(at - byName_.begin());  // where Set adds it, if it is missing
    if (at != byName_.end() && SameName(NameOf()(*at), name)) found = *at;
  }
  if (!found) return nullptr;
  recent_ = *found;
  return &sections_[*found];
}

// Calls add(key, value, where the next line begins) for each entry of the
// section's lines, which the file's later lines cannot change.
template <typename Add>
void IniDocument::EachEntry(const Section& section, Add add) const {
  const std::string_view all(text_.data(), fileSize_);
  for (std::size_t at = section.body; at < section.end;) {
    const std::size_t end = std::min<std::size_t>(all.find(break_, at), section.end);
    std::string_view line = all.substr(at, end - at);  // its end is trimmed with the value
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    at = std::min(end + 1, all.size());
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    const std::size_t equals = std::find(line.begin(), line.end(), '=') - line.begin();  // lines are short
    const std::string_view key = Trim(line.substr(0, equals));
    if (equals == line.size() || key.empty()) continue;
    add(SpanOf(key), SpanOf(Trim(line.substr(equals + 1))), at);
  }
}

IniDocument::Lines& IniDocument::LinesOf(Section& section) const {
  if (section.lines != UINT32_MAX) return lines_[section.lines];
  section.lines = static_cast<std::uint32_t>(lines_.size());
  Lines& lines = lines_.emplace_back(Lines{.insertAt = section.body});
  EachEntry(section, [&](Span key, Span value, std::size_t next) {
    AddEntry(lines, key, value);
    lines.insertAt = static_cast<std::uint32_t>(next);
  });
  lines.fileEntries = static_cast<std::uint32_t>(lines.entries.size());
  return lines;
}

void IniDocument::AddEntry(Lines& lines, Span key, Span value) const {
  lines.entries.push_back(Entry{key, value, value});
  if (lines.byKey.empty()) return;
  lines.byKey.insert(Place(lines.byKey, Of(key), KeyOf(lines)), static_cast<std::uint32_t>(lines.entries.size() - 1));
}

IniDocument::Entry* IniDocument::FindEntry(Lines& lines, std::string_view key) const {
  // A short section is searched in order; a longer one is ordered once.
  if (lines.entries.size() <= kShortSection) {
    const auto e = std::ranges::find_if(lines.entries, [&](const Entry& x) { return SameName(Of(x.key), key); });
    return e != lines.entries.end() ? &*e : nullptr;
  }
  if (lines.byKey.empty()) {
    lines.byKey.resize(lines.entries.size());
    std::iota(lines.byKey.begin(), lines.byKey.end(), 0U);
    Sort(lines.byKey, KeyOf(lines));
  }
  const auto at = Place(lines.byKey, key, KeyOf(lines));
  return at != lines.byKey.end() && SameName(KeyOf(lines)(*at), key) ? &lines.entries[*at] : nullptr;
}

std::string_view IniDocument::ValueOf(Span value) const {
  const std::string_view written = Of(value);
  return IsEnclosedInQuotes(written) ? written.substr(1, written.size() - 2) : written;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  Section* s = FindSection(Trim(section));
  const Entry* e = s != nullptr ? FindEntry(LinesOf(*s), Trim(key)) : nullptr;
  return e != nullptr ? std::optional<std::string>(ValueOf(e->value)) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  const Section* s = FindSection(Trim(section));
  if (s != nullptr && s->lines == UINT32_MAX) {  // read, not kept: most sections are read once
    entries.reserve(std::count(text_.begin() + s->body, text_.begin() + s->end, break_) + 1);
    EachEntry(*s, [&](Span key, Span value, std::size_t) { entries.emplace_back(Of(key), ValueOf(value)); });
  } else if (s != nullptr) {
    for (const Entry& e : lines_[s->lines].entries) entries.emplace_back(Of(e.key), ValueOf(e.value));
  }
  return entries;
}

bool IniDocument::Set(std::string_view section, ProfileStore::KeyValues entries) {
  const std::string_view s = Trim(section);
  Section* found = FindSection(s);
  if (found == nullptr) {
    recent_ = static_cast<std::uint32_t>(sections_.size());
    if (indexed_) byName_.insert(byName_.begin() + missingAt_, recent_);  // FindSection searched the index
    found = &sections_.emplace_back(Section{Append(s), fileSize_, fileSize_, false, std::uint32_t(lines_.size())});
    lines_.emplace_back().entries.reserve(entries.size());
  }
  Lines& lines = LinesOf(*found);
  bool changed = false;
  for (const auto& [key, value] : entries) {
    const std::string_view k = Trim(key);
    const std::string written = WrittenForm(value);
    Entry* e = FindEntry(lines, k);
    if (e != nullptr && Of(e->value) == written) continue;
    changed = true;
    if (e != nullptr) {
      e->value = Append(written);
    } else {
      const Span keySpan = Append(k);
      AddEntry(lines, keySpan, Append(written));
    }
  }
  return changed;
}

files::Bytes IniDocument::Text() const {
  // Room for the file, a line end, and each byte Set wrote with an "=", "[]" or line end of its own.
  files::Bytes out;
  out.reserve(fileSize_ + lineEnd_.size() + (text_.size() - fileSize_) * (3 + lineEnd_.size()));
  std::uint32_t done = 0;
  // A line added at the end of the file must not run on from its last line.
  bool ended = fileSize_ == 0 || text_[fileSize_ - 1] == break_;
  const auto copyTo = [&](std::uint32_t at) {
    out.append(text_.data() + done, at - done);
    if (at == fileSize_ && !ended) out += lineEnd_;
    ended = ended || at == fileSize_;
    done = at;
  };
  for (const Section& section : sections_) {
    if (section.lines == UINT32_MAX) continue;
    const Lines& lines = lines_[section.lines];
    const auto fileEntries = lines.entries.begin() + lines.fileEntries;
    for (auto e = lines.entries.begin(); e != fileEntries; ++e) {
      // An empty value at the end of the file and the first text Set wrote
      // begin at one place: their sizes tell them apart.
      if (e->value.at == e->fileValue.at && e->value.size == e->fileValue.size) continue;
      out.append(text_.data() + done, e->fileValue.at - done).append(Of(e->value));
      done = e->fileValue.at + e->fileValue.size;
    }
    const bool added = section.name.at >= fileSize_;
    if (!added && fileEntries == lines.entries.end()) continue;
    copyTo(added ? fileSize_ : lines.insertAt);
    if (added) out.append("[").append(Of(section.name)).append("]").append(lineEnd_);
    for (auto e = fileEntries; e != lines.entries.end(); ++e) {
      out.append(Of(e->key)).append("=").append(Of(e->value)).append(lineEnd_);
    }
  }
  out.append(text_.data() + done, fileSize_ - done);
  return out;
}

}  // namespace glyphmaze::storage
