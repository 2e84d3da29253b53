#include "engine/puzzle_code.h"

#include <array>
#include <cctype>

#include "engine/fair_board.h"
#include "text/messages.h"

namespace glyphmaze::engine {

namespace {

constexpr std::size_t kSymbols = 12;
constexpr std::size_t kLongSymbols = 16;
constexpr std::size_t kGroup = 4;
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

// The symbols of a code as values 0 to 31, what is written between them
// aside; an error for anything else.
std::variant<std::vector<std::uint8_t>, CodeError> ReadSymbols(std::string_view text) {
  // Blanks and dashes as a player types or pastes them: no-break space, soft
  // hyphen and en dash in UTF-8, then the one-byte ones.
  static constexpr std::array<std::string_view, 3> kWideIgnored{"\xC2\xA0", "\xC2\xAD", "\xE2\x80\x93"};
  static constexpr std::string_view kIgnored = " -\t\n\r";
  static constexpr std::string_view kUnused = "OI01";
  std::vector<std::uint8_t> symbols;
  bool unused = false;
  for (std::size_t at = 0; at < text.size();) {
    const auto wide = std::find_if(kWideIgnored.begin(), kWideIgnored.end(),
                                   [&](std::string_view w) { return text.substr(at).starts_with(w); });
    if (wide != kWideIgnored.end()) {
      at += wide->size();
      continue;
    }
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
    if (kIgnored.find(c) != std::string_view::npos) continue;
    if (kUnused.find(c) != std::string_view::npos) {
      unused = true;
      continue;
    }
    const auto value = kCodeAlphabet.find(c);
    if (value == std::string_view::npos || symbols.size() > kLongSymbols) return CodeError::Malformed;
    symbols.push_back(static_cast<std::uint8_t>(value));
  }
  if (unused) return CodeError::UnusedSymbols;
  if (symbols.size() != kSymbols && symbols.size() != kLongSymbols) return CodeError::Malformed;
  return symbols;
}

// The second format's 80 bits: 14 symbols of payload, then two symbols of
// a Reed-Solomon code over GF(32) (x^5 + x^2 + 1) whose generator has the
// roots a and a^2 (a = x): a code differs from every other in three symbols
// at least, so one or two wrong symbols, two swapped among them, never make
// another code.
constexpr std::size_t kLongPayloadSymbols = kLongSymbols - 2;

std::uint8_t GfMul(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (int bit = 0; bit < 5; ++bit, b >>= 1) {
    if ((b & 1u) != 0) product ^= a;
    a = static_cast<std::uint8_t>(a << 1);
    if ((a & 0x20u) != 0) a ^= 0x25u;
  }
  return product;
}

// The generator (x + a)(x + a^2) = x^2 + 6x + 8.
constexpr std::uint8_t kGenerator1 = 6;
constexpr std::uint8_t kGenerator0 = 8;

void AppendLongCheck(std::vector<std::uint8_t>& symbols) {
  std::uint8_t high = 0;
  std::uint8_t low = 0;
  for (const std::uint8_t symbol : symbols) {
    const auto feedback = static_cast<std::uint8_t>(symbol ^ high);
    high = static_cast<std::uint8_t>(low ^ GfMul(feedback, kGenerator1));
    low = GfMul(feedback, kGenerator0);
  }
  symbols.push_back(high);
  symbols.push_back(low);
}

bool LongCheckHolds(const std::vector<std::uint8_t>& symbols) {
  for (const std::uint8_t root : {std::uint8_t{2}, std::uint8_t{4}}) {
    std::uint8_t value = 0;
    for (const std::uint8_t symbol : symbols) value = static_cast<std::uint8_t>(GfMul(value, root) ^ symbol);
    if (value != 0) return false;
  }
  return true;
}

// Words' check and seed, mixed as the first format mixes its payload, so
// that the codes of one game differ from their first symbol on; the 6 bits
// of format and directions are xored with the mix's top bits.
constexpr std::uint64_t kLongMixFactor = 0x9E3779B97F4A7C15ULL;  // odd

constexpr std::uint64_t InverseMod64(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
  return inverse;
}

std::uint64_t Mix64(std::uint64_t x, std::uint64_t factor) {
  x ^= x >> 32;
  x *= factor;
  return x ^ (x >> 32);
}

std::vector<std::uint8_t> LongSymbols(const PuzzleCode& code) {
  const std::uint64_t mixed = Mix64((std::uint64_t{code.wordsCheck} << 32) | code.seed, kLongMixFactor);
  const auto head = static_cast<std::uint32_t>(
      (((code.format & 0xFu) << 2) | static_cast<std::uint32_t>(code.directions)) ^ (mixed >> 58));
  std::vector<std::uint8_t> symbols;
  // 70 bits, the head's 6 above the mix's 64, 5 at a time from the top.
  for (int top = 69; top >= 4; top -= 5) {
    std::uint8_t symbol = 0;
    for (int bit = top; bit > top - 5; --bit) {
      const auto value = bit >= 64 ? (head >> (bit - 64)) & 1u : static_cast<std::uint32_t>(mixed >> bit) & 1u;
      symbol = static_cast<std::uint8_t>((symbol << 1) | value);
    }
    symbols.push_back(symbol);
  }
  AppendLongCheck(symbols);
  return symbols;
}

std::variant<PuzzleCode, CodeError> DecodeLong(const std::vector<std::uint8_t>& symbols) {
  if (!LongCheckHolds(symbols)) return CodeError::Mistyped;
  std::uint32_t head = 0;
  std::uint64_t mixed = 0;
  for (std::size_t i = 0; i < kLongPayloadSymbols; ++i) {
    for (int bit = 4; bit >= 0; --bit) {
      const unsigned value = (symbols[i] >> bit) & 1u;
      const int at = 69 - static_cast<int>(i) * 5 - (4 - bit);
      if (at >= 64) {
        head |= value << (at - 64);
      } else {
        mixed |= std::uint64_t{value} << at;
      }
    }
  }
  head ^= static_cast<std::uint32_t>(mixed >> 58);
  const std::uint64_t payload = Mix64(mixed, InverseMod64(kLongMixFactor));
  const std::uint32_t directions = head & 3u;
  PuzzleCode code{head >> 2, static_cast<std::uint32_t>(payload >> 32), static_cast<std::uint32_t>(payload),
                  static_cast<Directions>(directions)};
  if (code.format != kFairCodeFormat || directions > static_cast<std::uint32_t>(Directions::AcrossAndDown)) {
    return CodeError::NewerFormat;
  }
  return code;
}

std::string Written(const std::vector<std::uint8_t>& symbols) {
  std::string text;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % kGroup == 0) text += '-';
    text += kCodeAlphabet[symbols[i]];
  }
  return text;
}

std::variant<PuzzleCode, CodeError> DecodeShort(const std::vector<std::uint8_t>& symbols) {
  std::uint64_t bits = 0;
  for (const std::uint8_t symbol : symbols) bits = (bits << 5) | symbol;
  const std::uint64_t payload = Unmix(bits >> kCheckBits);
  if (PayloadCheck(payload) != (bits & ((1u << kCheckBits) - 1))) return CodeError::Mistyped;
  PuzzleCode code;
  code.format = static_cast<std::uint32_t>(payload >> 48) & 0xFu;
  code.wordsCheck = static_cast<std::uint32_t>(payload >> 32) & 0xFFFFu;
  code.seed = static_cast<std::uint32_t>(payload);
  if (code.format != kCodeFormat) return CodeError::NewerFormat;
  return code;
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

std::uint32_t LongWordsCheck(std::span<const std::string> words) {
  std::uint32_t hash = 2166136261u;
  for (const std::string& word : words) {
    for (const char c : word) hash = Fnv1a(hash, static_cast<unsigned char>(c));
    hash = Fnv1a(hash, 0);
  }
  // FNV's last bytes reach the high bits only weakly: spread them.
  hash ^= hash >> 16;
  hash *= 0x7FEB352Du;
  hash ^= hash >> 15;
  hash *= 0x846CA68Bu;
  return hash ^ (hash >> 16);
}

PuzzleCode CodeOfBoard(std::uint32_t format, std::span<const std::string> words, Directions directions,
                       std::uint32_t seed) {
  if (format == kFairCodeFormat) return {format, LongWordsCheck(words), seed, directions};
  return {kCodeFormat, WordsCheck(words, directions), seed, directions};
}

std::string EncodeCode(const PuzzleCode& code) {
  if (code.format != kCodeFormat) return Written(LongSymbols(code));
  const std::uint64_t payload = Payload(code);
  const std::uint64_t bits = (Mix(payload) << kCheckBits) | PayloadCheck(payload);
  std::vector<std::uint8_t> symbols;
  for (std::size_t i = 0; i < kSymbols; ++i) symbols.push_back((bits >> (5 * (kSymbols - 1 - i))) & 31u);
  return Written(symbols);
}

std::string CodeErrorText(CodeError error) {
  switch (error) {
    case CodeError::Malformed: return text::Message(text::Msg::PuzzleCodeMalformed);
    case CodeError::Mistyped: return text::Message(text::Msg::PuzzleCodeMistyped);
    case CodeError::NewerFormat: return text::Message(text::Msg::PuzzleCodeNewerFormat);
    case CodeError::OtherWords: return text::Message(text::Msg::PuzzleCodeOtherWords);
    case CodeError::UnusedSymbols: return text::Message(text::Msg::PuzzleCodeUnusedSymbols);
  }
  return {};
}

std::variant<PuzzleCode, CodeError> DecodeCode(std::string_view text) {
  const auto symbols = ReadSymbols(text);
  if (const auto* error = std::get_if<CodeError>(&symbols)) return *error;
  const auto& read = std::get<std::vector<std::uint8_t>>(symbols);
  return read.size() == kSymbols ? DecodeShort(read) : DecodeLong(read);
}

bool CodeMatches(const PuzzleCode& code, std::span<const std::string> words, Directions directions) {
  if (code.format == kCodeFormat) return code.wordsCheck == WordsCheck(words, directions);
  return code.wordsCheck == LongWordsCheck(words);
}

std::variant<PuzzleCode, CodeError> CodeForWords(std::string_view text, std::span<const std::string> words,
                                                 Directions directions) {
  auto decoded = DecodeCode(text);
  auto* code = std::get_if<PuzzleCode>(&decoded);
  if (code == nullptr) return decoded;
  if (!CodeMatches(*code, words, directions)) return CodeError::OtherWords;
  if (code->format == kCodeFormat) code->directions = directions;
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

Puzzle BuildCodePuzzle(Board& board, const PuzzleCode& code, std::span<const std::string> words, bool practice) {
  if (code.format == kCodeFormat) {
    // The board is made as it always was; only what it shows is told.
    Puzzle puzzle = BuildSeededPuzzle(board, code.seed, words, practice, code.directions);
    puzzle.repeated = RepeatedWords(board, puzzle);
    return puzzle;
  }
  return BuildFairPuzzle(board, code.seed, words, practice, code.directions);
}

}  // namespace glyphmaze::engine
