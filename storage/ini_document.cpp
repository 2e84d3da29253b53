#include "storage/ini_document.h"

#include <algorithm>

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

// The line without its "\n" or "\r\n".
std::string_view Content(std::string_view line) {
  if (!line.empty() && line.back() == '\n') {
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return line;
}

bool IsEnclosedInQuotes(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

std::string EncodeValue(std::string_view value) {
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsEnclosedInQuotes(value));
  if (!quote) return std::string(value);
  std::string out;
  out.reserve(value.size() + 2);
  out += '"';
  out += value;
  out += '"';
  return out;
}

// Where an entry line's value starts and ends; the line holds an "=".
std::pair<std::size_t, std::size_t> ValueRange(std::string_view content) {
  std::size_t start = content.find('=') + 1;
  while (start < content.size() && IsBlank(content[start])) ++start;
  std::size_t end = content.size();
  while (end > start && IsBlank(content[end - 1])) --end;
  return {start, end};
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

// Where the line whose first non-blank character is at `at` begins; npos when
// something else comes first on that line. The first line of the file begins
// after its byte-order mark.
std::size_t LineBeginBefore(std::string_view all, std::size_t at) {
  std::size_t begin = at;
  while (begin > 0 && IsBlank(all[begin - 1])) --begin;
  if (begin == 0 || all[begin - 1] == '\n') return begin;
  if (begin == kByteOrderMark.size() && all.starts_with(kByteOrderMark)) return 0;
  return std::string_view::npos;
}

struct Header {
  std::size_t begin;  // of its line
  std::string_view name;
};

// Every header line of the file, in order. A header's first non-blank
// character is "[", so only lines holding one are looked at, each once.
std::vector<Header> FindHeaders(std::string_view all) {
  std::vector<Header> headers;
  for (std::size_t at = all.find('['); at != std::string_view::npos; at = all.find('[', at)) {
    const std::size_t next = all.find('\n', at);
    const std::size_t end = next == std::string_view::npos ? all.size() : next + 1;
    if (const std::size_t begin = LineBeginBefore(all, at); begin != std::string_view::npos) {
      std::string_view content = Content(all.substr(begin, end - begin));
      if (begin == 0 && content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
      if (const Classified c = Classify(content); c.kind == LineKind::Header) headers.push_back(Header{begin, c.name});
    }
    at = end;
  }
  return headers;
}

}  // namespace

// Sections this small are searched entry by entry; an index would cost more.
constexpr std::size_t kLinearSearchLimit = 24;

IniDocument::IniDocument() : raw_(std::make_unique<std::string>()), blocks_(1) {}
IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;

IniDocument IniDocument::Parse(std::string text) {
  IniDocument doc;
  doc.raw_ = std::make_unique<std::string>(std::move(text));
  const std::string_view all = *doc.raw_;
  const std::size_t firstBreak = all.find('\n');
  if (firstBreak != std::string_view::npos && firstBreak > 0 && all[firstBreak - 1] == '\r') doc.lineEnd_ = "\r\n";
  const std::vector<Header> headers = FindHeaders(all);
  doc.blocks_.resize(headers.size() + 1);
  doc.sections_.Reserve(headers.size());
  for (std::size_t h = 0; h <= headers.size(); ++h) {
    const std::size_t begin = h == 0 ? 0 : headers[h - 1].begin;
    const std::size_t end = h == headers.size() ? all.size() : headers[h].begin;
    doc.blocks_[h].bytes = all.substr(begin, end - begin);
    doc.blocks_[h].parsed = false;
    if (h > 0) doc.sections_.Add(headers[h - 1].name, static_cast<std::uint32_t>(h));
  }
  return doc;
}

// Splits the block into its lines and finds its entries; a block's first line
// is its header, and no later line is one.
IniDocument::Block& IniDocument::Parsed(std::uint32_t b) const {
  Block& block = blocks_[b];
  if (block.parsed) return block;
  const std::string_view bytes = block.bytes;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t next = bytes.find('\n', start);
    const std::size_t end = next == std::string_view::npos ? bytes.size() : next + 1;
    const std::string_view line = bytes.substr(start, end - start);
    if (b > 0 && !block.lines.empty()) {
      const Classified c = Classify(Content(line));
      if (c.kind == LineKind::Entry) block.entries.push_back(Entry{c.name, static_cast<std::uint32_t>(block.lines.size())});
    }
    block.lines.push_back(Line{line});
    start = end;
  }
  block.bytes = {};
  block.parsed = true;
  return block;
}

std::string_view IniDocument::TrimName(std::string_view name) { return Trim(name); }

bool IniDocument::IsStorableSection(std::string_view name) { return IsStorableText(name) && !Trim(name).empty(); }

bool IniDocument::IsStorableKey(std::string_view key) {
  const std::string_view k = Trim(key);
  return IsStorableText(key) && !k.empty() && k.find('=') == std::string_view::npos && k.front() != '[' &&
         k.front() != ';' && k.front() != '#';
}

std::optional<std::uint32_t> IniDocument::FindEntry(Block& block, std::string_view key) {
  if (block.entries.size() <= kLinearSearchLimit) {
    for (const Entry& entry : block.entries) {
      if (SameName(entry.key, key)) return entry.line;
    }
    return std::nullopt;
  }
  if (block.index.Size() == 0) {
    block.index.Reserve(block.entries.size());
    for (const Entry& entry : block.entries) block.index.Add(entry.key, entry.line);
  }
  return block.index.Find(key);
}

std::optional<std::uint32_t> IniDocument::FindSection(std::string_view name) const {
  // The bound check keeps a moved-from document from using what it remembers.
  if (lastSection_ && lastSection_->block < blocks_.size() && SameName(lastSection_->name, name)) {
    return lastSection_->block;
  }
  const auto b = sections_.Find(name);
  if (b) lastSection_ = LastSection{std::string(name), *b};
  return b;
}

std::optional<IniDocument::Place> IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto b = FindSection(Trim(section));
  if (!b) return std::nullopt;
  const auto line = FindEntry(Parsed(*b), Trim(key));
  if (!line) return std::nullopt;
  return Place{*b, *line};
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  const auto value = View(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::optional<std::string_view> IniDocument::View(std::string_view section, std::string_view key) const {
  const auto place = Find(section, key);
  if (!place) return std::nullopt;
  const std::string_view content = Content(blocks_[place->block].lines[place->line].text);
  const auto [start, end] = ValueRange(content);
  std::string_view value = content.substr(start, end - start);
  if (IsEnclosedInQuotes(value)) value = value.substr(1, value.size() - 2);
  return value;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view s = Trim(section), k = Trim(key);
  const std::string encoded = EncodeValue(value);
  if (const auto place = Find(s, k)) {
    Line& line = blocks_[place->block].lines[place->line];
    const std::string_view content = Content(line.text);
    const auto [start, end] = ValueRange(content);
    std::string text(content.substr(0, start));
    text += encoded;
    text += content.substr(end);
    text += line.text.substr(content.size());
    if (text == line.text) return false;
    Rewrite(line, std::move(text));
    return true;
  }
  const auto found = sections_.Find(s);
  const std::uint32_t b = found ? *found : AddSection(s);
  Block& block = Parsed(b);
  const std::uint32_t lastEntry = block.entries.empty() ? 0 : block.entries.back().line;
  Line& previous = block.lines[lastEntry];
  if (!previous.text.ends_with('\n')) Rewrite(previous, std::string(previous.text) + std::string(lineEnd_));
  const std::uint32_t at = lastEntry + 1;
  block.lines.insert(block.lines.begin() + at, Line{});
  Rewrite(block.lines[at], std::string(k) + "=" + encoded + std::string(lineEnd_));
  const Entry entry{Keep(k), at};
  block.entries.push_back(entry);
  if (block.index.Size() > 0) block.index.Add(entry.key, entry.line);
  return true;
}

std::uint32_t IniDocument::AddSection(std::string_view name) {
  EndLastLine();
  const auto b = static_cast<std::uint32_t>(blocks_.size());
  blocks_.emplace_back().lines.emplace_back();
  std::string header = "[";
  header.append(name).append("]").append(lineEnd_);
  Rewrite(blocks_.back().lines[0], std::move(header));
  sections_.Add(Keep(name), b);
  return b;
}

// A line added at the end of the file must not run on from the last line.
void IniDocument::EndLastLine() {
  for (auto b = static_cast<std::uint32_t>(blocks_.size()); b-- > 0;) {
    const Block& block = blocks_[b];
    if (block.parsed ? block.lines.empty() : block.bytes.empty()) continue;
    if (!block.parsed && block.bytes.ends_with('\n')) return;
    Line& last = Parsed(b).lines.back();
    if (!last.text.ends_with('\n')) Rewrite(last, std::string(last.text) + std::string(lineEnd_));
    return;
  }
}

std::string_view IniDocument::Keep(std::string_view name) {
  owned_.push_back(std::make_unique<std::string>(name));
  return *owned_.back();
}

void IniDocument::Rewrite(Line& line, std::string text) {
  if (line.owned < 0) {
    line.owned = static_cast<std::int32_t>(owned_.size());
    owned_.push_back(std::make_unique<std::string>());
  }
  std::string& held = *owned_[static_cast<std::size_t>(line.owned)];
  held = std::move(text);
  line.text = held;
}

// Every edit that changes the text keeps a line or a name in owned_.
bool IniDocument::IsUneditedParseOf(std::string_view text) const { return owned_.empty() && *raw_ == text; }

std::string IniDocument::Text() const {
  std::size_t size = 0;
  for (const Block& block : blocks_) {
    size += block.bytes.size();
    for (const Line& line : block.lines) size += line.text.size();
  }
  std::string out;
  out.reserve(size);
  for (const Block& block : blocks_) {
    out += block.bytes;
    for (const Line& line : block.lines) out += line.text;
  }
  return out;
}

}  // namespace glyphmaze::storage
