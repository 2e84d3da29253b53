/*
 * Looks up a message by its number, asks the catalogue in use for a translation and puts the
 * arguments in place. The table is expanded from the same list as the Msg enum, so a message's
 * value is its index. UseCatalogue replaces one catalogue shared by the whole program, and later
 * calls of Message use it.
 */
#include "text/messages.h"

#include <array>
#include <utility>

namespace glyphmaze::text {

namespace {

struct Entry {
  std::string_view name;
  std::string_view english;
};

// std::to_array, not a deduction guide: that one unfolds every element in
// one expression, deeper than a compiler's nesting limit lets a long
// catalogue go.
constexpr auto kMessages = std::to_array<Entry>({
#define GLYPHMAZE_MESSAGE(name, english) Entry{#name, english},
#include "text/messages/all.inc"
#undef GLYPHMAZE_MESSAGE
});

Catalogue& InUse() {
  static Catalogue catalogue;
  return catalogue;
}

// A value outside the table makes at() throw std::out_of_range.
const Entry& EntryOf(Msg message) { return kMessages.at(static_cast<std::size_t>(message)); }

}  // namespace

int MessageCount() { return static_cast<int>(kMessages.size()); }

std::string_view MessageName(Msg message) { return EntryOf(message).name; }

std::string_view EnglishText(Msg message) { return EntryOf(message).english; }

void UseCatalogue(Catalogue catalogue) { InUse() = std::move(catalogue); }

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" at the very end gets '\0' here and so is copied as plain text.
    const char next = text[i] == '%' && i + 1 < text.size() ? text[i + 1] : '\0';
    if (next == '%') {
      out += '%';
      ++i;
    } else if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '0') <= args.size()) {
      // The argument goes straight to out and is not scanned again, so a "%1" inside it stays.
      out.append(*(args.begin() + (next - '1')));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::array<bool, 10> ArgumentsUsed(std::string_view text) {
  std::array<bool, 10> used{};
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (text[i + 1] >= '0' && text[i + 1] <= '9') used.at(static_cast<std::size_t>(text[i + 1] - '0')) = true;
    // Steps over the character after "%", so "%%1" counts as a percent sign and a plain 1.
    ++i;
  }
  return used;
}

std::string Message(Msg message, std::initializer_list<std::string_view> args) {
  const Entry& entry = EntryOf(message);
  // An empty std::function tests false, which means English.
  if (const Catalogue& catalogue = InUse()) {
    if (const std::optional<std::string> translated = catalogue(entry.name, entry.english)) {
      return WithArguments(*translated, args);
    }
  }
  return WithArguments(entry.english, args);
}

}  // namespace glyphmaze::text
