#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "designer/form2.h"
#include "designer/words.h"
#include "storage/library.h"

namespace glyphmaze {

namespace {

// A default no stored value can be: it tells a missing key from one that
// holds "none".
constexpr const char* kMissing = "\n";

}  // namespace

// A listed game is written back to the key it was read from: with an empty
// value among the keys, list position p no longer pairs with key p + 1.
int Form2::KeyForSave(const std::string& name) const {
  if (editKey_ > 0 && PositionOfKey(editKey_) >= 0) return editKey_;
  // Removing a game that is not listed writes no key.
  if (name.empty()) return 0;
  const int last = keys_.empty() ? 0 : keys_.back();
  if (last < storage::kMaxGames) return last + 1;
  // Every key up to the last listed one that lists no game holds the empty value.
  int expected = 1;
  for (const int key : keys_) {
    if (key != expected) return expected;
    ++expected;
  }
  return 0;
}

int Form2::PositionOfKey(int key) const {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
  return (at != keys_.end() && *at == key) ? static_cast<int>(at - keys_.begin()) : -1;
}

// All of a save's writes reach the file together, or none does. The words and
// the directions go to the section named as typed (SectionOf); section names
// match whatever their ASCII letter case.
bool Form2::WriteGame(int& key, const std::string& name, WordFilter filter, bool closeUp) {
  storage::Library& library = platform_.library;
  storage::Library::Batch batch(library);
  bool accepted = true;
  if (key > 0) accepted = library.Write("games", std::to_string(key), designer::UpperCase(name)) && accepted;
  const std::string section = designer::SectionOf(name);
  for (int i = 1; i <= kCells && !name.empty(); ++i) {
    TextBox& cell = Text[i];
    cell.SetText(filter == WordFilter::LettersOnly ? designer::LettersOnly(cell.Text())
                                                   : designer::WithoutSpaces(cell.Text()));
    accepted = library.Write(section, std::to_string(i), designer::UpperCase(cell.Text())) && accepted;
  }
  if (!name.empty()) accepted = library.Write(section, storage::kDirectionsKey, directions_) && accepted;
  if (closeUp) CloseUp(key);
  return batch.Commit() && accepted;
}

// Moves every name after an emptied key down one key, over the first
// CloseUpCount keys; a missing key moves down as "none", which ends the list.
// The pass runs key by key on the values read once, and only the keys it
// changed are written, each once, in key order: the file ends as if every
// step had been written. Its writes belong to the save's batch.
void Form2::CloseUp(int& key) {
  storage::Library& library = platform_.library;
  const int count = run_.CloseUpCount;
  if (count <= 0) return;
  // Key k at index k - 1; nullopt: missing, which reads as "none".
  std::vector<std::optional<std::string>> values;
  std::vector<bool> changed(static_cast<std::size_t>(count) + 1, false);
  for (int k = 1; k <= count + 1; ++k) {
    std::string value = library.Read("games", std::to_string(k), kMissing);
    values.push_back(value == kMissing ? std::nullopt : std::optional(std::move(value)));
  }
  const auto at = [&](int k) -> std::optional<std::string>& { return values[static_cast<std::size_t>(k - 1)]; };
  for (int i = 1; i <= count; ++i) {
    if (!at(i).value_or("none").empty()) continue;
    const std::string next = at(i + 1).value_or("none");
    // A name the file cannot hold again (a hand-made one with a bare carriage
    // return) stays where it is rather than be emptied without a copy.
    if (!storage::IsStorableText(next)) continue;
    at(i) = next;
    at(i + 1) = std::string();
    changed[static_cast<std::size_t>(i - 1)] = changed[static_cast<std::size_t>(i)] = true;
    if (key == i + 1) key = i;
  }
  for (int k = 1; k <= count + 1; ++k) {
    if (changed[static_cast<std::size_t>(k - 1)]) library.Write("games", std::to_string(k), *at(k));
  }
}

}  // namespace glyphmaze
