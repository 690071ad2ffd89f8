/*
 * Reads the hand-made phrase list into TPhrase records and stops at the first line that could not
 * be a sound combination. Each line is split at its first "#" into a body and a comment, both
 * trimmed of blanks, and a "/-" at the end of the body marks the phrase refused. PhraseProblem
 * checks the body's shape against the word window's length. An ё-to-е key, compared by the
 * dictionary's own order, catches duplicates. Messages name the 1-based line and the phrase.
 */
#include "tools/combibuild/PhraseList.h"

#include <algorithm>

#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"

namespace zuv::combibuild {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlankChar(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

// Why a phrase cannot be a combination of the dictionary; empty when it can.
std::string PhraseProblem(const std::string& text, int wordsBufferLength) {
  const int words = CountWords(text);
  if (words == 0) return "no word";
  // Runs after the zero-word check, so an empty body never gets here; a word with a separator of
  // its own passes on as a combination.
  if (IsRussianWord(text)) return "a single word is no combination";
  if (words > wordsBufferLength) return "more than " + std::to_string(wordsBufferLength) + " words";
  if (!HasYeOrZuv(text)) return "no word with е or ё: it would decide nothing";
  // The pass collapses every run of blanks to one space before it looks a phrase up.
  if (CollapseBlanks(text) != text || text.find('\t') != std::string::npos)
    return "blanks must be single spaces";
  return {};
}

}  // namespace

bool ReadPhraseList(std::string_view text, int wordsBufferLength, std::vector<TPhrase>& phrases,
                    std::string& error) {
  phrases.clear();
  error.clear();
  std::vector<std::string> keys;
  int lineNumber = 0;
  ForEachLine(text, [&](std::string_view line) {
    ++lineNumber;
    // Later lines are still numbered but skipped, so error keeps the message of the first failing
    // line.
    if (!error.empty()) return;
    const size_t hash = line.find('#');
    TPhrase phrase;
    phrase.Line = lineNumber;
    // Everything after the first "#" is the comment, so a phrase can never contain "#" itself.
    std::string_view body = TrimBlanks(line.substr(0, hash));
    if (hash != std::string_view::npos) phrase.Reason = TrimBlanks(line.substr(hash + 1));
    if (body.empty()) return;
    // The "/-" must end the trimmed body, and the text before it is trimmed again: "a b /-  # why"
    // gives Text "a b", refused, Reason "why".
    if (body.size() >= 2 && body.substr(body.size() - 2) == "/-") {
      phrase.Refused = true;
      body = TrimBlanks(body.substr(0, body.size() - 2));
    }
    phrase.Text = body;
    std::string problem = PhraseProblem(phrase.Text, wordsBufferLength);
    if (problem.empty() && phrase.Refused && phrase.Reason.empty())
      problem = "a refused phrase needs its reason after \"#\"";
    // With ё turned to е, two lines that differ only in ё, or that CompareWords calls equal, share
    // a key and the later one is refused as listed twice.
    std::string key = ZuvToYe(phrase.Text);
    if (problem.empty() && std::any_of(keys.begin(), keys.end(), [&](const std::string& k) {
          return CompareWords(k, key) == 0;
        }))
      problem = "listed twice";
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNumber) + ", \"" + phrase.Text + "\": " + problem;
      return;
    }
    // Keys grow only with accepted phrases, so the duplicate test sees only lines that passed.
    keys.push_back(std::move(key));
    phrases.push_back(std::move(phrase));
  });
  return error.empty();
}

}  // namespace zuv::combibuild
