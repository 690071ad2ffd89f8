// Bringing the text in line with the decided word: entry statistics, only the changed
// letters rewritten (so formatting inside a word survives), undo records for asked words,
// and the run's letter counters.
#include <algorithm>

#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/RunSummary.h"

namespace zuv {
namespace {

constexpr unsigned char kSmallYe = 0xE5;  // е
constexpr TColor kChangedLetterColor = clBlue;

// Adds delta to one entry of a counter list; index must be a valid position of that list, since it
// is read before it is written back.
void AddTo(TIntegerList& list, int index, int delta) {
  list.SetItem(index, list[index] + delta);
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

// Statistics only count when the word came from a dictionary entry or rule (index >= 0). WasSo or
// WasNotSo records whether the word arrived in the entry's form, and SoDelta moves toward or away
// from that form. For example, entry "ёлка", text "елка", new word "ёлка" gives WasNotSo +1 and
// SoDelta +1.
void TZuvEngine::ReplaceWord(int pos, const std::string& oldWord, const std::string& newWord,
                             int index) {
  if (index >= 0) {
    const std::string oldLower = LowerCaseWord(oldWord);
    const std::string newLower = LowerCaseWord(newWord);
    // RuleUsed was set by the lookup that produced index, so it tells whether index names a word
    // form or a rule.
    if (!RuleUsed) {
      const std::string dic = LowerCaseWord(dic_.ZuvWords[index]);
      if (oldLower == dic) {
        AddTo(dic_.WordWasSo, index, 1);
        if (newLower != dic) AddTo(dic_.WordSoDelta, index, -1);
      } else {
        AddTo(dic_.WordWasNotSo, index, 1);
        if (newLower == dic) AddTo(dic_.WordSoDelta, index, 1);
      }
    } else {
      // A rule has no whole form to compare with, so a word counts as "so" when its lowercase text
      // contains the rule's lowercase body.
      const std::string stem = LowerCaseWord(dic_.RuleBodies[index]);
      if (Contains(oldLower, stem)) {
        AddTo(dic_.RuleWasSo, index, 1);
        if (!Contains(newLower, stem)) AddTo(dic_.RuleSoDelta, index, -1);
      } else {
        AddTo(dic_.RuleWasNotSo, index, 1);
        if (Contains(newLower, stem)) AddTo(dic_.RuleSoDelta, index, 1);
      }
    }
  }

  // Only the common length is compared, so positions past the shorter word are never written.
  const size_t length = std::min(oldWord.size(), newWord.size());
  for (size_t p = 0; p < length; ++p) {
    if (oldWord[p] == newWord[p]) continue;
    const int offset = pos + static_cast<int>(p);
    // A changed letter that becomes small е counts as a new е; any other change counts as a new ё.
    if (LowerChar(static_cast<unsigned char>(newWord[p])) == kSmallYe)
      SetNewYeCount(NewYeCount + 1);
    else
      SetNewZuvCount(NewZuvCount + 1);
    // Each differing letter is rewritten on its own through a one-letter selection, which leaves
    // the unchanged letters and their formatting alone.
    editor_.SetSelStart(offset);
    editor_.SetSelLength(1);
    // Only replacements made after a question can be undone.
    if (Asked) host_.PushUndo(pos, offset, oldWord[p], editor_.SelColor(), oldWord, newWord);
    // The undo record above has already read the letter's old color, so marking it here does not
    // lose that color.
    if (EngineOptions.Mark1) editor_.SetSelColor(kChangedLetterColor);
    editor_.SetSelText(std::string(1, newWord[p]));
    editor_.SetSelLength(0);
  }
}

// Both setters go through SetLetterCount, so the asked counters, the ClearStat1 menu item and the
// status line move with the count.
void TZuvEngine::SetNewZuvCount(int value) {
  SetLetterCount(NewZuvCount, AskedZuvCount, value);
}

void TZuvEngine::SetNewYeCount(int value) {
  SetLetterCount(NewYeCount, AskedYeCount, value);
}

// The ClearStat1 item stays enabled while either new-letter count is above zero, and each call
// redraws the summary.
void TZuvEngine::SetLetterCount(int& count, int& askedCount, int value) {
  count = value;
  // One per call, whatever the value: the statistics reset zeroes the asked count after.
  if (Asked) ++askedCount;
  host_.SetMenuItemEnabled(TMenuItem::ClearStat1, NewZuvCount > 0 || NewYeCount > 0);
  ShowRunSummary();
}

// Times are measured from StartTime with the engine's Clock, and numbers are formatted with the
// system's decimal separator.
void TZuvEngine::ShowRunSummary() {
  const int64_t elapsedMs = Clock() - StartTime;
  const int64_t timeMs = Clock() - StartTime;
  const TRunCounts counts{NewZuvCount, NewYeCount, AskedZuvCount, AskedYeCount, CombiDecisionCount};
  host_.SetStatusText(FormatRunSummary(counts, EngineOptions.CollectMode, elapsedMs, timeMs,
                                       SystemDecimalSeparator()));
}

}  // namespace zuv
