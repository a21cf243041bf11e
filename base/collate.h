#pragma once
// Windows-1252 text operations with the order of the Windows language
// driver: letters compare alphabetically first (accented letters beside
// their base letter, the ligatures as the two letters they join), accents
// second, and case only breaks a tie with lower case first ("apple" <
// "Banana", "a" < "A"). Symbols sort before digits, digits before letters.
// IF, STRCMP, STRCMPI, the list box and menu searches all use these.
namespace base {

int lstrcmp(const char* a, const char* b);   // negative, zero or positive
int lstrcmpi(const char* a, const char* b);  // the same without the case level
void ansiUpperInPlace(char* text);                  // in place
void ansiLowerInPlace(char* text);
unsigned char ansiUpper(unsigned char c);
unsigned char ansiLower(unsigned char c);

}  // namespace base
