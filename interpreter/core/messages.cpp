/*
 * Turns a message code into its fixed text by using the code's numeric value as an index into one
 * constant table.
 */
#include "interpreter/core/messages.h"

#include <cstddef>

#include "packaging/appended_script.h"

namespace interp {
namespace {

// In the order of Msg.
constexpr const char* kTexts[] = {
    "",
    "Syntax error",
    "Unbalanced comment markers",
    "Number is too large",
    "Color value greater than 255",
    "Label not found",
    "Label is multidefined",
    "Too many labels",
    "Too many numeric variables",
    "Too many string variables",
    "Not enough string variable memory",
    "Divide by zero",
    "Numeric underflow",
    "Numeric overflow",
    "Too many GOSUB nesting levels",
    "RETURN without GOSUB",
    "Too many buttons",
    "Cannot run program",
    "Cannot read the bitmap file",
    "File is not valid bitmap format",
    "ANSI code must be from 0 to 255",
    "Delimiter must be a valid character",
    "Filter must contain pairs of filter elements",
    "Not enough memory",
    packaging::kScriptTooLargeText,  // TVX_make says the same before it makes a program
    "Cannot read the script file",
    "Timer not available\rClose some applications and restart",
};
// Catches a text added or dropped without its enumerator, but checks the count alone: two swapped
// lines still compile and show the wrong message.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == static_cast<size_t>(Msg::Count));

}  // namespace

// No range check: Msg::Count would read past the table. None gives "", DivideByZero (11) gives
// "Divide by zero". The text is static, so callers never free it.
const char* messageText(Msg m) { return kTexts[static_cast<size_t>(m)]; }

}  // namespace interp
