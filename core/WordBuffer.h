// The word window of combination analysis: the last words read, so that the words after a
// word can decide it. Item 0 is the oldest word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MyLists.h"

namespace zuv {

class TWordBuffer {
 public:
  TIntegerBuffer Positions;  // offset of each word's first letter in the editor text
  TIntegerBuffer Verdicts;   // combination verdict of each word, a TLetterChoice
  TStringBuffer Words;       // the words as written
  TStringBuffer Separators;  // the text before each word, blank runs collapsed to one space
  TStringBuffer Candidates;  // phrases beginning with the oldest word, rebuilt per analysis

  // Appends a word without verdict; a full window drops its oldest word first.
  void Add(int position, const std::string& word, const std::string& sep);
  // Drops the oldest word (not the candidates).
  void DeleteFirst();
  void Clear();
  int Count() const { return Words.Count(); }
};

// Every run of ASCII digits becomes the two characters "\0", the dictionary's number marker.
std::string DigitsToMarker(std::string_view text);
// Bit of the low 16 bits of a combination's ё-mask; higher words always read 0.
int GetBit(uint16_t value, uint16_t bit);

}  // namespace zuv
