#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Every text the program shows a player, a teacher or a terminal, as one
// message each: a name, and its English text with "%1" to "%9" where its
// arguments go. A sentence is never built by joining pieces, so a catalogue
// of another language can replace each message whole.
//
// The messages are listed in text/messages/*.inc, one file for each part of
// the program, one line a message: GLYPHMAZE_MESSAGE(Name, "English text").
namespace glyphmaze::text {

enum class Msg {
#define GLYPHMAZE_MESSAGE(name, english) name,
#include "text/messages/all.inc"
#undef GLYPHMAZE_MESSAGE
};

// How many messages there are: Msg's values run from 0 to one below it.
int MessageCount();

// The message's name, which the catalogues know it by ("ResignQuestion").
std::string_view MessageName(Msg message);

// The English text, with its "%n" marks.
std::string_view EnglishText(Msg message);

// The text in the language in use, with each "%n" replaced by the n-th of
// args (from 1) and "%%" by "%". A mark without its argument stays as it
// is; an argument's own "%" marks are never replaced.
std::string Message(Msg message, std::initializer_list<std::string_view> args = {});

// A catalogue: the text of a message (by its name and English text) in
// another language, nothing where it has none, and then the English
// text is used. Unset: English.
using Catalogue = std::function<std::optional<std::string>(std::string_view name, std::string_view english)>;
void UseCatalogue(Catalogue catalogue);

// Replaces the "%n" marks of text as Message does.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> args);

// The marks text uses, read as WithArguments reads them ("%%" is a percent
// sign, never the start of a mark): [n] is whether "%n" stands in it.
std::array<bool, 10> ArgumentsUsed(std::string_view text);

}  // namespace glyphmaze::text
