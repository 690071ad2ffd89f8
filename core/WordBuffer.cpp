/*
 * Keeps four buffers in step: Add appends one item to each and DeleteFirst drops the first item of
 * each, so index i of Positions, Verdicts, Words and Separators names the same word; only Clear
 * empties Candidates.
 */
#include "core/WordBuffer.h"

#include "core/LetterChoice.h"
#include "core/Letters.h"

namespace zuv {

void TWordBuffer::Add(int position, const std::string& word, const std::string& sep) {
  Positions.AddEx(position);
  Verdicts.AddEx(lcNone);
  Words.AddEx(word);
  Separators.AddEx(sep);
}

void TWordBuffer::DeleteFirst() {
  Positions.MoveEx();
  Verdicts.MoveEx();
  Words.MoveEx();
  Separators.MoveEx();
}

void TWordBuffer::Clear() {
  Positions.Clear();
  Verdicts.Clear();
  Words.Clear();
  Separators.Clear();
  Candidates.Clear();
}

std::string DigitsToMarker(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  bool inDigits = false;
  for (char c : text) {
    const bool digit = IsAsciiDigit(static_cast<unsigned char>(c));
    if (!digit)
      out += c;
    else if (!inDigits)
      out += "\\0";
    // Only the first digit of a run writes the marker, e.g. "a12b3" gives a, \0, b, \0.
    inDigits = digit;
  }
  return out;
}

int GetBit(uint16_t value, uint16_t bit) {
  return bit < 16 ? (value >> bit) & 1 : 0;
}

}  // namespace zuv
