/*
 * Parses RTF bytes into a TRichText of Windows-1251 runs and per-line paragraph formats.
 * TRtfParser walks the input once: braces push and pop a TState holding the destination and the
 * character and paragraph format. Control words change that state, fill the font and color tables
 * or emit characters. Bytes in the text destination are decoded in the code page of the current
 * font's charset and appended by Emit, which starts a run when the format differs. Words for
 * pictures, tables and the like set bits that ReadRtf reports through its unkept argument.
 */
#include "platform/rtf/RtfReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/files/Cp1251.h"

// The bytes of this reader are written as escapes: the fuzzing build compiles it with a
// compiler whose narrow strings are UTF-8.

namespace zuv {
namespace {

constexpr int kMaxGroupDepth = 4096;  // deeper groups share their parent's state
// Without \fs, (24 + 1) / 2 gives 12 points.
constexpr int kDefaultHalfPoints = 24;
// \fs takes at most twice this in half-points, so no size exceeds it.
constexpr int kMaxPoints = 1638;
constexpr int kMaxTwips = 31680;  // 22 inches

// Code pages the reader decodes; any other one turns its bytes above $7F into "?".
enum class TCodePage { Cp1251, Cp1252, Raw, Unknown };

// Windows-1252 at $80..$9F; the rest of its upper half is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 204 is read as Windows-1251, 0 as Windows-1252 and 2 as raw bytes; any other value, 1 included,
// is Unknown here, and CodePageOfFont turns 1 into the document's page.
TCodePage CodePageOfCharset(int charset) {
  switch (charset) {
    case 204:
      return TCodePage::Cp1251;
    case 0:
      return TCodePage::Cp1252;
    case 2:  // symbol fonts: the byte is the glyph
      return TCodePage::Raw;
    default:
      return TCodePage::Unknown;
  }
}

// Any \ansicpg but 1251 and 1252 is Unknown, whose bytes above $7F become "?".
TCodePage CodePageOfNumber(int codePage) {
  switch (codePage) {
    case 1251:
      return TCodePage::Cp1251;
    case 1252:
      return TCodePage::Cp1252;
    default:
      return TCodePage::Unknown;
  }
}

// Where the current group's bytes go: the document's text, the font or color table, or nowhere.
enum class TDest { Text, FontTable, ColorTable, Skip };

// Destinations whose text is not part of the document.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {"annotation",
                                                  "atnauthor",
                                                  "atndate",
                                                  "atnid",
                                                  "atnref",
                                                  "bkmkend",
                                                  "bkmkstart",
                                                  "colorschememapping",
                                                  "datastore",
                                                  "docvar",
                                                  "falt",
                                                  "fldinst",
                                                  "fontemb",
                                                  "fontfile",
                                                  "footer",
                                                  "footerf",
                                                  "footerl",
                                                  "footerr",
                                                  "footnote",
                                                  "generator",
                                                  "header",
                                                  "headerf",
                                                  "headerl",
                                                  "headerr",
                                                  "info",
                                                  "latentstyles",
                                                  "listoverridetable",
                                                  "listtable",
                                                  "nonshppict",
                                                  "object",
                                                  "objdata",
                                                  "panose",
                                                  "pgdsctbl",
                                                  "pict",
                                                  "private",
                                                  "revtbl",
                                                  "rsidtbl",
                                                  "rxe",
                                                  "shp",
                                                  "stylesheet",
                                                  "tc",
                                                  "template",
                                                  "themedata",
                                                  "txe",
                                                  "userprops",
                                                  "xe",
                                                  "xmlnstbl",
                                                  "filetbl",
                                                  "fname",
                                                  "mmathPr",
                                                  "operator",
                                                  "password"};
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

bool IsUnderlineWord(std::string_view word) {
  static constexpr std::string_view kUnderlines[] = {
      "ul",         "uld",       "uldash",     "uldashd", "uldashdd", "uldb",
      "ulhwave",    "ulldash",   "ulth",       "ulthd",   "ulthdash", "ulthdashd",
      "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};
  return std::find(std::begin(kUnderlines), std::end(kUnderlines), word) != std::end(kUnderlines);
}

// One character the document spells with a control word.
int SymbolOfWord(std::string_view word) {
  struct TSymbol {
    std::string_view Word;
    char Byte;
  };
  // "par", "line" and "row" give '\n', which Emit turns into a line break; "cell" gives a tab.
  static constexpr TSymbol kSymbols[] = {
      {"par", '\n'},      {"line", '\n'},        {"row", '\n'},         {"tab", '\t'},
      {"cell", '\t'},     {"emdash", '\x97'},    {"endash", '\x96'},    {"lquote", '\x91'},
      {"rquote", '\x92'}, {"ldblquote", '\x93'}, {"rdblquote", '\x94'}, {"bullet", '\x95'},
      {"emspace", ' '},   {"enspace", ' '},      {"qmspace", ' '}};
  for (const TSymbol& s : kSymbols)
    if (s.Word == word) return static_cast<unsigned char>(s.Byte);
  return -1;
}

struct TFont {
  std::string Name;
  // A font without \fcharset keeps 1 and so is read in the document's code page.
  int Charset = 1;  // the default character set: the document's code page
};

// What a group carries and restores when it ends.
struct TState {
  TDest Dest = TDest::Text;
  int Font = -1;  // -1: the document's default font
  int HalfPoints = kDefaultHalfPoints;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Color = 0;
  int Shading = 0;    // \cb, \chcbpat
  int Highlight = 0;  // \highlight, which shows over the shading
  TScript Script = TScript::Normal;
  int Raise = 0;
  int UnicodeSkip = 1;
  TParaFormat Para;

  void ResetCharacter() {
    const TState plain;
    Font = plain.Font;
    HalfPoints = plain.HalfPoints;
    Bold = Italic = Underline = StrikeOut = false;
    Color = Shading = Highlight = 0;
    Script = TScript::Normal;
    Raise = 0;
  }
};

// What a word processor puts in a document besides its formatted text.
struct TUnkeptWord {
  std::string_view Word;
  unsigned Part;
};
// The part bits of these words are ORed into unkept_ by ControlWord.
constexpr TUnkeptWord kUnkeptWords[] = {
    {"pict", rtfPictures},   {"shppict", rtfPictures},   {"nonshppict", rtfPictures},
    {"shp", rtfPictures},    {"do", rtfPictures},        {"object", rtfObjects},
    {"trowd", rtfTables},    {"footnote", rtfFootnotes}, {"header", rtfHeaders},
    {"headerl", rtfHeaders}, {"headerr", rtfHeaders},    {"headerf", rtfHeaders},
    {"footer", rtfHeaders},  {"footerl", rtfHeaders},    {"footerr", rtfHeaders},
    {"footerf", rtfHeaders}, {"annotation", rtfComments}};

unsigned UnkeptPartOf(std::string_view word) {
  for (const TUnkeptWord& w : kUnkeptWords)
    if (w.Word == word) return w.Part;
  return 0;
}

class TRtfParser {
 public:
  explicit TRtfParser(std::string_view in) : in_(in) {}

  // Reading stops at the end of input or once the outermost group closes; bare CR, LF and NUL
  // bytes are part of the file's layout, not text.
  TRichText Parse() {
    while (pos_ < in_.size() && !done_) {
      const char c = in_[pos_++];
      switch (c) {
        case '{':
          fallbackLeft_ = 0;
          OpenGroup();
          break;
        case '}':
          fallbackLeft_ = 0;
          CloseGroup();
          break;
        case '\\':
          ControlSequence();
          break;
        case '\r':
        case '\n':
        case '\0':
          break;
        default:
          if (!TakeFallback()) TextByte(static_cast<unsigned char>(c));
      }
    }
    // A last line that ends without a break is still ended, so its paragraph format is recorded.
    if (lineHasText_) EndLine(linePara_);
    return std::move(out_);
  }

  // What the document holds that its text cannot keep: rtfPictures and the rest.
  unsigned Unkept() const { return unkept_; }

 private:
  void OpenGroup() {
    if (stack_.size() >= kMaxGroupDepth) {
      ++overflow_;
      return;
    }
    stack_.push_back(state_);
  }

  void CloseGroup() {
    // A close that matches a brace opened past kMaxGroupDepth pops nothing, which keeps the stack
    // in step with the opens it recorded.
    if (overflow_ > 0) {
      --overflow_;
      return;
    }
    // A font table entry without a closing ";" is committed when its group ends.
    if (state_.Dest == TDest::FontTable) CommitFontName();
    // A "}" with nothing open ends parsing, as closing the outermost group does below.
    if (stack_.empty()) {
      done_ = true;
      return;
    }
    state_ = stack_.back();
    stack_.pop_back();
    // The restored state may differ from the last run's, so the next character checks its format
    // again.
    formatDirty_ = true;
    if (stack_.empty()) done_ = true;  // the document's own group has ended
  }

  // True while the characters after a "\u" are its fallback, which is dropped.
  bool TakeFallback() {
    if (fallbackLeft_ <= 0) return false;
    --fallbackLeft_;
    return true;
  }

  void ControlSequence() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_]))
      ++pos_;
    // A word longer than 32 letters is cut for matching and so matches no known word; all of its
    // letters are still consumed.
    const std::string_view word = in_.substr(start, std::min<size_t>(pos_ - start, 32));
    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    // "-" is a sign only when a digit follows; otherwise it stays and is read next as an ordinary
    // byte.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      // The value stops growing at 2^40, so a long run of digits cannot overflow; it is then
      // clamped to 32 bits.
      param = std::min<long long>(param * 10 + (in_[pos_] - '0'), 1LL << 40);
      ++pos_;
    }
    // One space after a control word is its delimiter and belongs to the word, not to the text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    param = std::clamp<long long>(negative ? -param : param, INT32_MIN, INT32_MAX);
    if (word == "bin") {  // binary data: skipped whatever the destination
      // Example: "\bin5 " skips the next 5 bytes; a count past the input stops at its end, and a
      // negative one skips nothing.
      pos_ +=
          std::min<size_t>(static_cast<size_t>(std::max<long long>(param, 0)), in_.size() - pos_);
      return;
    }
    if (TakeFallback()) return;
    ControlWord(word, hasParam, static_cast<int>(param));
  }

  void ControlSymbol(char c) {
    if (c == '\'') {
      int value = 0;
      int digits = 0;
      // At most two hex digits are read: "\'4" followed by a non-hex byte gives byte 4, and "\'"
      // with no digit gives no byte.
      while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
        value = value * 16 + HexValue(in_[pos_++]);
        ++digits;
      }
      if (TakeFallback() || digits == 0) return;
      const auto byte = static_cast<unsigned char>(value);
      // An escaped byte in a font name is part of the name, even a ";".
      if (state_.Dest != TDest::FontTable)
        TextByte(byte);
      else if (fontNameOpen_ && byte >= 0x20)
        AddToFontName(DecodeByte(byte, CodePageOfFont(fonts_[fontInTable_])));
      return;
    }
    if (c == '*') {  // an ignorable destination: none of them is shown
      // afterStar_ records that the "\*" group started in the text, so the next word is still
      // counted toward unkept_ though the destination is now Skip.
      afterStar_ = state_.Dest == TDest::Text;
      state_.Dest = TDest::Skip;
      return;
    }
    if (TakeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        // "\\", "\{" and "\}" are the literal characters, taken like any other byte of the
        // destination.
        TextByte(static_cast<unsigned char>(c));
        break;
      case '~':
        Emit('\xA0');
        break;
      case '_':
        Emit('-');
        break;
      case '\r':
      case '\n':
        // A backslash before a raw CR or LF is a paragraph break.
        Emit('\n');
        break;
      default:  // "\-" optional hyphen, "\|", "\:" and the unknown ones
        break;
    }
  }

  void ControlWord(std::string_view word, bool hasParam, int param) {
    // A toggle without a number, or with any nonzero one, turns on: "\b" and "\b1" set bold, "\b0"
    // clears it.
    const bool on = !hasParam || param != 0;
    // Counted in the document's text, not in a destination that is skipped (a picture of
    // the list table); "\*" skips a group that starts in the text.
    const bool starred = afterStar_;
    afterStar_ = false;
    if (state_.Dest == TDest::Text || starred) unkept_ |= UnkeptPartOf(word);
    if (word == "fonttbl") {
      state_.Dest = TDest::FontTable;
    } else if (word == "colortbl") {
      state_.Dest = TDest::ColorTable;
      colors_.clear();
      colorHasValue_ = false;
    } else if (IsSkippedDestination(word)) {
      state_.Dest = TDest::Skip;
    } else if (word == "u") {
      UnicodeChar(param);
      // The count is set after the character is written, so the next UnicodeSkip characters or
      // control words are dropped.
      fallbackLeft_ = state_.UnicodeSkip;
    } else if (word == "uc") {
      state_.UnicodeSkip = std::clamp(param, 0, 16);
    } else if (state_.Dest == TDest::FontTable) {
      FontTableWord(word, param);
    } else if (state_.Dest == TDest::ColorTable) {
      ColorTableWord(word, param);
    } else if (const int symbol = SymbolOfWord(word); symbol >= 0) {
      Emit(static_cast<char>(symbol));
    } else if (word == "ansicpg") {
      // Only bytes decoded after this word take the new code page.
      docCodePage_ = CodePageOfNumber(param);
    } else if (word == "mac" || word == "pc" || word == "pca") {
      docCodePage_ = TCodePage::Unknown;
    } else if (word == "deff") {
      defaultFont_ = param;
    } else if (!ParagraphWord(word, hasParam, param)) {
      FormatWord(word, hasParam, on, param);
    }
  }

  bool ParagraphWord(std::string_view word, bool hasParam, int param) {
    TParaFormat& p = state_.Para;
    // Lengths beyond a page are a broken file's: they are kept within one.
    const int twips = std::clamp(param, -kMaxTwips, kMaxTwips);
    if (word == "pard") {
      p = TParaFormat();
    } else if (word == "ql") {
      p.Align = TAlign::Left;
    } else if (word == "qc") {
      p.Align = TAlign::Center;
    } else if (word == "qr") {
      p.Align = TAlign::Right;
    } else if (word == "qj" || word == "qd") {
      p.Align = TAlign::Justify;
    } else if (word == "li") {
      p.LeftIndent = twips;
    } else if (word == "ri") {
      p.RightIndent = twips;
    } else if (word == "fi") {
      p.FirstIndent = twips;
    } else if (word == "sb") {
      p.SpaceBefore = std::max(twips, 0);
    } else if (word == "sa") {
      p.SpaceAfter = std::max(twips, 0);
    } else if (word == "sl") {
      // "\sl" without a number returns to single spacing.
      p.LineSpacing = hasParam ? twips : 0;
    } else if (word == "slmult") {
      // Only \slmult1 makes the spacing a multiple; \slmult0 or any other value makes it plain
      // twips.
      p.LineMultiple = param == 1;
    } else {
      return false;
    }
    return true;
  }

  void FormatWord(std::string_view word, bool hasParam, bool on, int param) {
    if (word == "plain") {
      state_.ResetCharacter();
    } else if (word == "f") {
      state_.Font = param;
    } else if (word == "fs") {
      // \fs0 or a negative value gives back 24 half-points; \fs9999 is cut to 3276.
      state_.HalfPoints = param > 0 ? std::min(param, 2 * kMaxPoints) : kDefaultHalfPoints;
    } else if (word == "b") {
      state_.Bold = on;
    } else if (word == "i") {
      state_.Italic = on;
    } else if (IsUnderlineWord(word)) {
      state_.Underline = on;
    } else if (word == "ulnone") {
      state_.Underline = false;
    } else if (word == "strike" || word == "striked") {
      state_.StrikeOut = on;
    } else if (word == "cf") {
      state_.Color = param;
    } else if (word == "cb" || word == "chcbpat") {
      state_.Shading = param;
    } else if (word == "highlight") {
      state_.Highlight = param;
    } else if (word == "super" || word == "sub") {
      // "\super0" or "\sub0" go back to normal script.
      state_.Script = !on ? TScript::Normal : word == "super" ? TScript::Super : TScript::Sub;
    } else if (word == "nosupersub") {
      state_.Script = TScript::Normal;
    } else if (word == "up" || word == "dn") {
      // Without a number, 3 points as in the format's definition.
      const int halfPoints = hasParam ? std::clamp(param, 0, 2 * kMaxPoints) : 6;
      state_.Raise = word == "up" ? halfPoints : -halfPoints;
    } else {
      return;  // unknown control words change nothing
    }
    // Every recognised format word marks the format dirty, even one that sets the same value; Emit
    // compares formats before starting a run.
    formatDirty_ = true;
  }

  void FontTableWord(std::string_view word, int param) {
    if (word == "f") {
      CommitFontName();
      // "\fN" starts entry N: the previous name is committed first, and the entry is created even
      // if it gets no name.
      fontInTable_ = param;
      fonts_[param];
      fontNameOpen_ = true;
    } else if (word == "fcharset" && fontNameOpen_) {
      // \fcharset counts only inside an open entry, after its \f.
      fonts_[fontInTable_].Charset = param;
    }
  }

  void ColorTableWord(std::string_view word, int param) {
    const int value = std::clamp(param, 0, 255);
    if (word == "red") {
      // color_ keeps red in the low byte, green in the next one and blue in the third; each part
      // is clamped to 0..255.
      color_ = (color_ & 0xFFFF00) | value;
    } else if (word == "green") {
      color_ = (color_ & 0xFF00FF) | (value << 8);
    } else if (word == "blue") {
      color_ = (color_ & 0x00FFFF) | (value << 16);
    } else {
      return;
    }
    // colorHasValue_ lets an entry without any part, such as the usual empty first ";", be stored
    // as clNone, which TableColor replaces by its fallback.
    colorHasValue_ = true;
  }

  void CommitFontName() {
    if (!fontNameOpen_) return;
    std::string name = fontName_;
    // Spaces are trimmed at both ends; a name of spaces alone becomes empty.
    while (!name.empty() && name.back() == ' ')
      name.pop_back();
    const size_t first = name.find_first_not_of(' ');
    fonts_[fontInTable_].Name = first == std::string::npos ? "" : name.substr(first);
    fontName_.clear();
    fontNameOpen_ = false;
  }

  // A byte of the document: text, or part of a table entry.
  void TextByte(unsigned char byte) {
    switch (state_.Dest) {
      case TDest::Text:
        // Control bytes below $20 other than tab are dropped; line breaks reach Emit only as '\n'
        // from \par and the like.
        if (byte >= 0x20 || byte == '\t') Emit(DecodeByte(byte, CurrentCodePage()));
        break;
      case TDest::FontTable:
        if (byte == ';')
          CommitFontName();
        else if (byte >= 0x20 && fontNameOpen_)
          AddToFontName(DecodeByte(byte, CodePageOfFont(fonts_[fontInTable_])));
        break;
      case TDest::ColorTable:
        if (byte == ';') {
          // Each ";" closes one entry; the first entry has index 0.
          colors_.push_back(colorHasValue_ ? color_ : clNone);
          color_ = 0;
          colorHasValue_ = false;
        }
        break;
      case TDest::Skip:
        break;
    }
  }

  void UnicodeChar(int param) {
    const int unit = param < 0 ? param + 0x10000 : param;
    const bool lowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
    // The low half of a surrogate pair writes nothing, because the pair was written once, at its
    // high half.
    if (lowSurrogate && afterHighSurrogate_) {
      afterHighSurrogate_ = false;  // the pair's "?" is already written
      return;
    }
    // Values beyond 0xFFFF, which the 32-bit clamp lets through, become "?".
    const char c = unit < 0 || unit > 0xFFFF ? '?' : UnicodeToCp1251(static_cast<char16_t>(unit));
    afterHighSurrogate_ = false;
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return;  // as raw control bytes
    if (state_.Dest == TDest::FontTable)
      AddToFontName(c);
    else
      Emit(c);
    afterHighSurrogate_ = unit >= 0xD800 && unit <= 0xDBFF;
  }

  void AddToFontName(char c) {
    // Font names stop at 256 bytes, and control characters are left out.
    if (fontNameOpen_ && fontName_.size() < 256 && static_cast<unsigned char>(c) >= 0x20)
      fontName_ += c;
  }

  TCodePage CodePageOfFont(const TFont& font) const {
    const TCodePage page = CodePageOfCharset(font.Charset);
    // Example: a font with \fcharset1, or with none, is decoded in the document's page;
    // \fcharset77 gives Unknown, and its bytes above $7F become "?".
    return page == TCodePage::Unknown && font.Charset == 1 ? docCodePage_ : page;
  }

  // The group's font; one the table does not hold is the default font.
  const TFont* CurrentFont() const {
    auto it = fonts_.find(state_.Font < 0 ? defaultFont_ : state_.Font);
    // An unknown font number falls back to the \deff font; if neither exists, no name is set and
    // the document's page is used.
    if (it == fonts_.end()) it = fonts_.find(defaultFont_);
    return it == fonts_.end() ? nullptr : &it->second;
  }

  TCodePage CurrentCodePage() const {
    const TFont* font = CurrentFont();
    return font ? CodePageOfFont(*font) : docCodePage_;
  }

  static char DecodeByte(unsigned char byte, TCodePage page) {
    if (byte < 0x80) return static_cast<char>(byte);
    switch (page) {
      case TCodePage::Cp1251:
      case TCodePage::Raw:
        return static_cast<char>(byte);
      case TCodePage::Cp1252:
        // Bytes $80..$9F go through the table and the rest are taken as Latin-1 code points;
        // UnicodeToCp1251 maps both into Windows-1251.
        return UnicodeToCp1251(byte < 0xA0 ? kCp1252High[byte - 0x80] : char16_t{byte});
      case TCodePage::Unknown:
        break;
    }
    return '?';
  }

  // Writes one character of the document's text; '\n' stands for a line break.
  void Emit(char c) {
    if (state_.Dest != TDest::Text) return;
    afterHighSurrogate_ = false;
    // A run is started only when the format really differs from the last run's, so a property
    // turned on and back off adds no run.
    if (formatDirty_ || out_.Runs.empty()) {
      TCharFormat format = CurrentFormat();
      if (out_.Runs.empty() || !(out_.Runs.back().Format == format))
        out_.Runs.push_back(TTextRun{"", std::move(format)});
      formatDirty_ = false;
    }
    if (c == '\n') {
      out_.Runs.back().Text += "\r\n";
      EndLine(state_.Para);  // a paragraph has the format in force at its end
    } else {
      out_.Runs.back().Text += c;
      lineHasText_ = true;
      // linePara_ holds the format for a last line without a break, which Parse ends with it.
      linePara_ = state_.Para;
    }
  }

  void EndLine(TParaFormat format) {
    // A multiple of no spacing, or of an exact one, is single or exact spacing.
    if (format.LineSpacing <= 0) format.LineMultiple = false;
    // Lines in the default format are only counted by line_, not listed.
    if (!(format == TParaFormat())) out_.Paragraphs.push_back({line_, format});
    ++line_;
    lineHasText_ = false;
  }

  TColor TableColor(int index, TColor fallback) const {
    // Index 0 and any index outside the table give the fallback: \cf0 is black and \cb0 no
    // background.
    if (index <= 0 || static_cast<size_t>(index) >= colors_.size()) return fallback;
    return colors_[index] == clNone ? fallback : colors_[index];
  }

  TCharFormat CurrentFormat() const {
    TCharFormat f;
    f.Color = TableColor(state_.Color, clBlack);
    // A highlight wins over shading; with neither, BackColor is clNone.
    f.BackColor = TableColor(state_.Highlight, TableColor(state_.Shading, clNone));
    // Half-points round up to points: \fs21 gives 11.
    f.Size = (state_.HalfPoints + 1) / 2;
    if (const TFont* font = CurrentFont()) f.Name = font->Name;
    f.Bold = state_.Bold;
    f.Italic = state_.Italic;
    f.Underline = state_.Underline;
    f.StrikeOut = state_.StrikeOut;
    f.Script = state_.Script;
    f.Raise = state_.Raise;
    return f;
  }

  static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  std::string_view in_;
  size_t pos_ = 0;
  bool done_ = false;

  TState state_;
  std::vector<TState> stack_;
  int overflow_ = 0;
  int fallbackLeft_ = 0;
  bool afterHighSurrogate_ = false;

  // Without "\ansicpg" the bytes are taken in the system's code page.
  TCodePage docCodePage_ = TCodePage::Cp1251;
  // The \deff number, 0 until one is given; it is also the font of a state whose Font is -1.
  int defaultFont_ = 0;
  std::map<int, TFont> fonts_;
  int fontInTable_ = 0;
  bool fontNameOpen_ = false;
  std::string fontName_;
  std::vector<TColor> colors_;
  TColor color_ = 0;
  bool colorHasValue_ = false;

  TRichText out_;
  // Starts true, so the first character always works out its format.
  bool formatDirty_ = true;
  // The number of the current line, which TParagraph::Line refers to.
  size_t line_ = 0;
  bool lineHasText_ = false;
  TParaFormat linePara_;  // in force at the last character of a line without its end yet
  unsigned unkept_ = 0;
  bool afterStar_ = false;  // "\*" in the text, before the word it makes skipped
};

}  // namespace

bool IsRtf(std::string_view bytes) {
  // Only the "{\rtf" signature is checked; input without it is not read.
  return bytes.substr(0, 5) == "{\\rtf";
}

std::optional<TRichText> ReadRtf(std::string_view bytes, unsigned* unkept) {
  if (!IsRtf(bytes)) return std::nullopt;
  TRtfParser parser(bytes);
  TRichText text = parser.Parse();
  // unkept may be null; otherwise it receives the part bits found.
  if (unkept) *unkept = parser.Unkept();
  return text;
}

}  // namespace zuv
