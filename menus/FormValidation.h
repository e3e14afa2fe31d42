#pragma once

#include <string>

#include "data/model/DateTime.h"

namespace jyr::views {

// The text rules of the menu forms, free of any widget so they can be checked
// on their own. Expressions run through ICU with a limit on the matcher's
// work: an input that would take the matcher too long counts as no match, so
// a pasted wall of text neither hangs the frame nor crashes it.
namespace FormValidation {

// Empty, or made of U+0020 spaces only; a tab or a line break is not a space here.
bool IsNullOrWhiteSpace(const std::string& text);

// Letters of the Latin alphabet (with the accented ones the forms accept),
// digits, white space and the usual punctuation, nothing else.
bool IsOnlyLatinCharacters(const std::string& text);

// Holds a letter of A to Z.
bool ContainsUpperCase(const std::string& text);

// Matches the address expression (case-sensitive: capitals fail).
bool IsValidEmail(const std::string& text);

// The date of a text written exactly "dd/MM/yyyy" that is a real calendar
// date; false otherwise.
bool ParseBirthDate(const std::string& text, model::DateTime& date);

// Whether a person born on `birth` (at midnight) is 18 at `now`: one whose
// 18th birthday is today is. A person born on 29 February comes of age on
// 1 March in years without one.
bool IsAdult(model::DateTime birth, model::DateTime now);

}  // namespace FormValidation

}  // namespace jyr::views
