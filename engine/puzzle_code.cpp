#include "engine/puzzle_code.h"

#include <cctype>

#include "text/messages.h"

namespace glyphmaze::engine {

namespace {

constexpr int kSymbols = 12;
constexpr int kGroup = 4;
constexpr int kCheckBits = 8;

std::uint32_t Fnv1a(std::uint32_t hash, unsigned char byte) { return (hash ^ byte) * 16777619u; }

// The payload: format (4 bits), words' check (16) and seed (32).
std::uint64_t Payload(const PuzzleCode& code) {
  return (static_cast<std::uint64_t>(code.format & 0xFu) << 48) |
         (static_cast<std::uint64_t>(code.wordsCheck & 0xFFFFu) << 32) | code.seed;
}

// The payload's bits are mixed before they are written, so that the codes of
// one game differ from their first symbol on, not only in the seed's part.
// Each step can be undone: a shift by half the width, and a product with an
// odd number, modulo 2^52.
constexpr int kPayloadBits = 52;
constexpr std::uint64_t kPayloadMask = (std::uint64_t{1} << kPayloadBits) - 1;
constexpr std::uint64_t kMixFactor = 0x9E3779B97F4A7ULL;  // odd

constexpr std::uint64_t InverseModPayload(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right to 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse & kPayloadMask;
}

std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> (kPayloadBits / 2);
  x = (x * kMixFactor) & kPayloadMask;
  return x ^ (x >> (kPayloadBits / 2));
}

std::uint64_t Unmix(std::uint64_t x) {
  x ^= x >> (kPayloadBits / 2);
  x = (x * InverseModPayload(kMixFactor)) & kPayloadMask;
  return x ^ (x >> (kPayloadBits / 2));
}

// Any single wrong symbol changes it; so does swapping two.
std::uint32_t PayloadCheck(std::uint64_t payload) {
  std::uint32_t hash = 2166136261u;
  for (int shift = 0; shift < 64; shift += 8) hash = Fnv1a(hash, static_cast<unsigned char>(payload >> shift));
  return (hash ^ (hash >> 8) ^ (hash >> 16) ^ (hash >> 24)) & ((1u << kCheckBits) - 1);
}

std::optional<std::uint64_t> ReadSymbols(std::string_view text) {
  std::uint64_t bits = 0;
  int read = 0;
  for (const char c : text) {
    if (c == '-' || c == ' ') continue;
    const auto at = kCodeAlphabet.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (at == std::string_view::npos || ++read > kSymbols) return std::nullopt;
    bits = (bits << 5) | at;
  }
  if (read != kSymbols) return std::nullopt;
  return bits;
}

}  // namespace

std::uint32_t WordsCheck(std::span<const std::string> words, Directions directions) {
  std::uint32_t hash = 2166136261u;
  for (const std::string& word : words) {
    for (const char c : word) hash = Fnv1a(hash, static_cast<unsigned char>(c));
    hash = Fnv1a(hash, 0);  // "AB", "C" is not "A", "BC"
  }
  // No word holds a byte 0xFF, so the mark cannot be read as a word's end.
  if (directions != Directions::AllEight) hash = Fnv1a(hash, 0xF0 + static_cast<unsigned char>(directions));
  return (hash ^ (hash >> 16)) & 0xFFFFu;
}

std::string EncodeCode(const PuzzleCode& code) {
  const std::uint64_t payload = Payload(code);
  const std::uint64_t bits = (Mix(payload) << kCheckBits) | PayloadCheck(payload);
  std::string text;
  for (int i = 0; i < kSymbols; ++i) {
    if (i > 0 && i % kGroup == 0) text += '-';
    text += kCodeAlphabet[(bits >> (5 * (kSymbols - 1 - i))) & 31u];
  }
  return text;
}

std::string CodeErrorText(CodeError error) {
  switch (error) {
    case CodeError::Malformed: return text::Message(text::Msg::PuzzleCodeMalformed);
    case CodeError::Mistyped: return text::Message(text::Msg::PuzzleCodeMistyped);
    case CodeError::NewerFormat: return text::Message(text::Msg::PuzzleCodeNewerFormat);
    case CodeError::OtherWords: return text::Message(text::Msg::PuzzleCodeOtherWords);
  }
  return {};
}

std::variant<PuzzleCode, CodeError> DecodeCode(std::string_view text) {
  const std::optional<std::uint64_t> bits = ReadSymbols(text);
  if (!bits) return CodeError::Malformed;
  const std::uint64_t payload = Unmix(*bits >> kCheckBits);
  if (PayloadCheck(payload) != (*bits & ((1u << kCheckBits) - 1))) return CodeError::Mistyped;
  PuzzleCode code;
  code.format = static_cast<std::uint32_t>(payload >> 48) & 0xFu;
  code.wordsCheck = static_cast<std::uint32_t>(payload >> 32) & 0xFFFFu;
  code.seed = static_cast<std::uint32_t>(payload);
  if (code.format != kCodeFormat) return CodeError::NewerFormat;
  return code;
}

std::variant<PuzzleCode, CodeError> CodeForWords(std::string_view text, std::span<const std::string> words,
                                                 Directions directions) {
  auto decoded = DecodeCode(text);
  if (const auto* code = std::get_if<PuzzleCode>(&decoded);
      code != nullptr && code->wordsCheck != WordsCheck(words, directions)) {
    return CodeError::OtherWords;
  }
  return decoded;
}

std::uint32_t DrawSeed(Random& random) {
  random.Reseed();
  return static_cast<std::uint32_t>(random.Next() * 4294967296.0);
}

Puzzle BuildSeededPuzzle(Board& board, std::uint32_t seed, std::span<const std::string> words, bool practice,
                         Directions directions) {
  // Every reading is the seed too, so the reseeds depend on the seed alone.
  Random random(seed, seed);
  return BuildPuzzle(board, random, seed, words, practice, directions);
}

}  // namespace glyphmaze::engine
