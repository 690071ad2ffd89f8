// Russian letters of Windows-1251 text and the small word routines shared by the
// dictionaries, the engine and the dictionary editor. Texts are byte strings; positions
// are 1-based, 0 means "no position".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuv {

inline bool IsRussianLetter(unsigned char c) {
  return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}
inline bool IsRussianUpper(unsigned char c) {
  return (c >= 0xC0 && c <= 0xDF) || c == 0xA8;
}
inline bool IsDicLineChar(unsigned char c) {
  return IsRussianLetter(c) || c == '*' || c == '?';
}
inline bool IsBlankChar(unsigned char c) {
  return c == 0x09 || c == 0x20 || c == 0xA0;
}
inline bool IsAsciiDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

// The code page's case pairs, byte by byte; a byte without a partner maps to itself.
extern const std::array<unsigned char, 256> kLowerTable;
extern const std::array<unsigned char, 256> kUpperTable;
inline unsigned char LowerChar(unsigned char c) {
  return kLowerTable[c];
}
inline unsigned char UpperChar(unsigned char c) {
  return kUpperTable[c];
}

bool IsCommentLine(std::string_view line);
bool IsRuleLine(std::string_view line);
bool IsRussianWord(std::string_view text);
bool IsDicLineText(std::string_view text);
bool HasRussianUpper(std::string_view text);
bool HasZuv(std::string_view text);
bool HasYeOrZuv(std::string_view text);
// Reads the engine's options CollectMode and CheckZuv1 (EngineOptions.h).
bool IsCandidateWord(std::string_view word);
int CountWords(std::string_view text);

std::string ZuvToYe(std::string_view text);
std::string LowerCaseWord(std::string_view text);
std::string UpperCaseWord(std::string_view text);
std::string KeepFirstLowerRest(std::string_view text);
std::string CopyUpperCase(std::string_view word, std::string_view pattern);
std::string CollapseBlanks(std::string_view text);
int PosFrom(std::string_view sought, std::string_view text, int start);
std::string LastChar(std::string_view text);
std::string DropLastChar(std::string_view text);
// The Russian ending agreeing with n; kind 1 after "словоформ", 2 after "правил"/"слов",
// 3 after "словосочетани".
std::string PluralEnding(int n, int kind);

}  // namespace zuv
