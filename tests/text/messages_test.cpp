// Messages: numbered arguments put in place, and a catalogue that replaces a text whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "text/messages.h"

namespace glyphmaze::text {
namespace {

struct ArgumentCase {
  const char* name;
  const char* text;
  std::string expected;
};

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, takeTheirPlaceByNumberOnceAndOnlyOnce) {
  EXPECT_EQ(WithArguments(GetParam().text, {"A", "%1", "C"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, Arguments,
                         ::testing::Values(ArgumentCase{"inOrder", "%1 and %3", "A and C"},
                                           ArgumentCase{"reordered", "%3, %1", "C, A"},
                                           ArgumentCase{"repeated", "%1%1", "AA"},
                                           // An argument that holds a mark is put in as it is.
                                           ArgumentCase{"argumentWithAMark", "[%2]", "[%1]"},
                                           ArgumentCase{"percentSign", "100%% of %1", "100% of A"},
                                           ArgumentCase{"markWithoutItsArgument", "%4 %0 %x", "%4 %0 %x"},
                                           ArgumentCase{"percentAtTheEnd", "50%", "50%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Messages, areEnglishUntilACatalogueGivesAnotherTextWhole) {
  EXPECT_EQ(MessageName(Msg::ApplicationName), "ApplicationName");
  EXPECT_EQ(Message(Msg::ApplicationName), "Glyphmaze");
  UseCatalogue([](std::string_view name, std::string_view) -> std::optional<std::string> {
    if (name == "ApplicationName") return "Glyphmaze (%1)";
    return std::nullopt;
  });
  EXPECT_EQ(Message(Msg::ApplicationName, {"fr"}), "Glyphmaze (fr)");
  UseCatalogue({});
  EXPECT_EQ(Message(Msg::ApplicationName), "Glyphmaze");
}

// A translator puts a message's arguments where the English text has them: a
// text whose marks skip a number, or start at 0, would lose an argument.
TEST(Messages, numberTheirArgumentsFromOneWithoutGaps) {
  for (int i = 0; i < MessageCount(); ++i) {
    const Msg message = static_cast<Msg>(i);
    const std::array<bool, 10> marks = ArgumentsUsed(EnglishText(message));
    EXPECT_FALSE(marks[0]) << MessageName(message) << " uses %0";
    const auto last = std::find(marks.rbegin(), marks.rend() - 1, true);
    const auto highest = static_cast<std::size_t>(marks.rend() - 1 - last);
    for (std::size_t n = 1; n < highest; ++n) {
      EXPECT_TRUE(marks.at(n)) << MessageName(message) << " skips %" << n;
    }
  }
}

}  // namespace
}  // namespace glyphmaze::text
