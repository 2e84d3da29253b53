// Writes the program's messages as a gettext template: one entry a message,
// its name as the context and its English text as the id, so two messages
// with the same English text can still be translated apart.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "text/messages.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n\"\n\""; break;
      default: out += c;
    }
  }
  out += '"';
  // A text of several lines is written a line a string, after an empty one.
  if (text.find('\n') != std::string_view::npos) out.insert(0, "\"\"\n");
  if (out.ends_with("\n\"\"")) out.resize(out.size() - 3);
  return out;
}

// The comments of the message lists, for the translators: each block of
// "//" lines says what the messages after it are, until the next block.
std::map<std::string, std::string, std::less<>> Comments(int count, char** lists) {
  std::map<std::string, std::string, std::less<>> comments;
  for (int i = 0; i < count; ++i) {
    std::ifstream in(lists[i]);
    std::string line;
    std::string block;
    bool inBlock = false;
    while (std::getline(in, line)) {
      const std::size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos && line.compare(start, 2, "//") == 0) {
        if (!inBlock) block.clear();
        inBlock = true;
        const std::size_t textAt = line.find_first_not_of(' ', start + 2);
        block += "#. " + (textAt == std::string::npos ? std::string() : line.substr(textAt)) + "\n";
        continue;
      }
      inBlock = false;
      constexpr std::string_view kOpen = "GLYPHMAZE_MESSAGE(";
      if (line.starts_with(kOpen)) {
        const std::size_t end = line.find(',');
        if (end != std::string::npos) comments[line.substr(kOpen.size(), end - kOpen.size())] = block;
      }
    }
  }
  return comments;
}

}  // namespace

// The arguments are the message lists, whose comments the template keeps.
int main(int argc, char** argv) {
  namespace text = glyphmaze::text;
  const auto comments = Comments(argc - 1, argv + 1);
  std::cout << "msgid \"\"\nmsgstr \"\"\n"
               "\"Project-Id-Version: Glyphmaze\\n\"\n"
               "\"Language: \\n\"\n"
               "\"MIME-Version: 1.0\\n\"\n"
               "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               "\"Content-Transfer-Encoding: 8bit\\n\"\n"
               "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
  for (int i = 0; i < text::MessageCount(); ++i) {
    const auto message = static_cast<text::Msg>(i);
    const std::string_view english = text::EnglishText(message);
    std::cout << '\n';
    const std::string_view name = text::MessageName(message);
    if (const auto found = comments.find(name); found != comments.end()) std::cout << found->second;
    const auto used = text::ArgumentsUsed(english);
    if (std::find(used.begin() + 1, used.end(), true) != used.end()) std::cout << "#, qt-format\n";
    std::cout << "msgctxt \"" << name << "\"\n"
              << "msgid " << Quoted(english) << "\nmsgstr \"\"\n";
  }
}
