#include "bench/tool/BenchText.h"

#include <string_view>
#include <vector>

#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv {
namespace {

// A small generator of its own: the standard distributions differ between libraries, and
// the texts must not.
class TRandom {
 public:
  explicit TRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1
  size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
  bool Percent(unsigned p) { return Below(100) < p; }

 private:
  uint64_t state_;
};

// Frequent words, most of them written with е; none of them takes ё.
constexpr const char* kCommonWords[] = {
    "и",        "в",       "не",      "на",      "я",       "он",      "что",     "с",
    "это",      "как",     "а",       "по",      "но",      "они",     "к",       "у",
    "мы",       "из",      "за",      "вы",      "так",     "же",      "от",      "она",
    "если",     "где",     "тебе",    "себе",    "мне",     "время",   "дело",    "место",
    "день",     "человек", "теперь",  "лес",     "небо",    "берег",   "дерево",  "земля",
    "белый",    "первый",  "через",   "речь",    "ветер",   "вечер",   "север",   "деревня",
    "неделя",   "семья",   "женщина", "дети",    "нет",     "есть",    "уже",     "хлеб",
    "город",    "сейчас",  "потом",   "тогда",   "здесь",   "везде",   "более",   "менее",
    "велел",    "следует", "перед",   "вместе",  "среди",   "между",   "тепло",   "лето",
    "снег",     "свет",    "песня",   "сердце",  "дверь",   "девочка", "мечта",   "цель",
    "неба",     "нельзя",  "говорил", "сказал",  "может",   "будет",   "хотел",   "видел",
    "жизнь",    "дом",     "рука",    "глаза",   "голова",  "дорога",  "окно",    "вода",
    "утро",     "ночь",    "мама",    "отец",    "брат",    "сестра",  "друг",    "школа",
    "работа",   "книга",   "стол",    "улица",   "страна",  "история", "правда",  "вопрос",
    "ответ",    "помощь",  "любовь",  "красный", "старый",  "новый",   "большой", "маленький",
    "медленно", "быстро",  "светлый", "летний",  "веселье", "метель",  "железо"};

// Phrases, as they should be written, for the combination dictionary and the word window.
constexpr const char* kPhrases[] = {"всё-таки", "о чём",        "ни о чём", "всё равно",
                                    "ещё раз",  "тем не менее", "125 лет",  "в 1999 году"};

constexpr std::string_view kSentenceEnds[] = {".", ".", ".", ".", "!", "?", "..."};

// Every common word the dictionary does not know as a word form: its letters are its truth.
std::vector<std::string> PlainWords(const TDic& dic) {
  std::vector<std::string> words;
  for (const char* w : kCommonWords) {
    if (HasZuv(w)) continue;  // a ё-word belongs to the dictionary's share
    if (FindWordForm(dic.YeWords, w) < 0) words.emplace_back(w);
  }
  return words;
}

// A dictionary form as the text should have it: an asked form stands with ё or е at random.
std::string DictionaryWord(const TDic& dic, TRandom& random) {
  const size_t i = random.Below(dic.YeWords.size());
  if (dic.WordAsk[static_cast<int>(i)] != 0 && random.Percent(50)) return dic.YeWords[i];
  return dic.ZuvWords[i];
}

std::string Capitalized(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(UpperChar(static_cast<unsigned char>(word[0])));
  return word;
}

}  // namespace

std::string GenerateTruthText(const TDic& dic, size_t bytes, uint64_t seed, unsigned dicPercent) {
  TRandom random(seed);
  const std::vector<std::string> plain = PlainWords(dic);
  const bool withDic = !dic.YeWords.empty();
  std::string text;
  text.reserve(bytes + 4096);
  while (text.size() < bytes) {
    // A paragraph is one line of a few sentences, as texts made from books have them.
    const size_t sentences = 1 + random.Below(6);
    for (size_t s = 0; s < sentences; ++s) {
      if (s > 0) text += ' ';
      const size_t words = 3 + random.Below(13);
      for (size_t w = 0; w < words; ++w) {
        std::string word;
        const size_t pick = random.Below(100);
        if (pick < 2 + dicPercent && pick >= 2 && withDic)
          word = DictionaryWord(dic, random);
        else if (pick < 2 || plain.empty())
          word = kPhrases[random.Below(std::size(kPhrases))];
        else
          word = plain[random.Below(plain.size())];
        if (w == 0) word = Capitalized(word);
        if (random.Percent(1)) word = UpperCaseWord(word);
        if (w > 0) text += random.Percent(2) ? " - " : " ";
        if (random.Percent(2))
          text += "«" + word + "»";
        else
          text += word;
        if (w + 1 < words && random.Percent(9)) text += ',';
      }
      text += kSentenceEnds[random.Below(std::size(kSentenceEnds))];
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace zuv
