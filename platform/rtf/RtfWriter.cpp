/*
 * Serialises TRichText into one Windows-1251 RTF string. A first pass over the runs gathers
 * distinct font names and colours into tables, and keeps each run's table indexes. The header,
 * font table and colour table are written next. The body then follows, one run at a time. A
 * TWriterState holds the character format last written, so each run emits only the control words
 * that differ from the run before it. startLine emits a paragraph's "\pard" words only when its
 * format differs from the previous line's.
 */
#include "platform/rtf/RtfWriter.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zuv {
namespace {

// Text colours written as the automatic colour (index 0 of the colour table).
bool IsAutoColor(TColor c) {
  return c == clBlack || c == clNone;
}

// Returns the item's position, appending it first when absent, so repeated fonts or colours share
// one table entry.
template <typename T>
int IndexOf(std::vector<T>& items, const T& item) {
  const auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) return static_cast<int>(it - items.begin());
  items.push_back(item);
  return static_cast<int>(items.size()) - 1;
}

void AppendHexByte(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\'";
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

// Text of the document or of a font name: the RTF specials escaped, bytes outside
// printable ASCII as "\'hh".
void AppendEscaped(std::string& out, char c) {
  // Bytes are compared unsigned so that Cyrillic bytes (0x80 and up) come out as "\'hh" rather
  // than being taken as negative.
  const auto b = static_cast<unsigned char>(c);
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += c;
  } else if (b < 0x20 || b >= 0x80) {
    AppendHexByte(out, b);
  } else {
    out += c;
  }
}

struct TWriterState {
  int Font = 0;
  // The other fields start at the defaults that "\plain" restores, so the first run writes only
  // what differs from them.
  int Size = 12;  // what "\plain" sets
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  int Color = 0;
  int Back = 0;
  TScript Script = TScript::Normal;
  int Raise = 0;
};

void AppendWord(std::string& out, const char* word, int value) {
  out += '\\';
  out += word;
  out += std::to_string(value);
}

void AppendSwitch(std::string& out, const char* on, const char* off, bool value) {
  out += '\\';
  out += value ? on : off;
}

// The words of a paragraph's format after "\pard", which sets the default one.
void AppendParagraph(std::string& out, const TParaFormat& p) {
  out += "\\pard";
  // Left alignment is what "\pard" already sets, so index 0 adds nothing.
  static constexpr const char* kAlign[] = {"", "\\qc", "\\qr", "\\qj"};
  out += kAlign[static_cast<int>(p.Align)];
  if (p.LeftIndent) AppendWord(out, "li", p.LeftIndent);
  if (p.RightIndent) AppendWord(out, "ri", p.RightIndent);
  if (p.FirstIndent) AppendWord(out, "fi", p.FirstIndent);
  if (p.SpaceBefore) AppendWord(out, "sb", p.SpaceBefore);
  if (p.SpaceAfter) AppendWord(out, "sa", p.SpaceAfter);
  if (p.LineSpacing) {
    AppendWord(out, "sl", p.LineSpacing);
    // The value 1 means the spacing is a multiple of single spacing; 0 means it is exact.
    AppendWord(out, "slmult", p.LineMultiple ? 1 : 0);
  }
}

void AppendScript(std::string& out, TScript script) {
  static constexpr const char* kScript[] = {"\\nosupersub", "\\super", "\\sub"};
  out += kScript[static_cast<int>(script)];
}

}  // namespace

std::string WriteRtf(const TRichText& text) {
  std::vector<std::string> fonts;
  std::vector<TColor> colors{clNone};  // index 0: the automatic colour
  struct TRunIndexes {
    int Font;
    int Color;
    int Back;
  };
  std::vector<TRunIndexes> indexes;
  indexes.reserve(text.Runs.size());
  for (const TTextRun& run : text.Runs) {
    const TCharFormat& f = run.Format;
    // Colours are masked to their low 24 bits before lookup. Black and clNone share index 0, the
    // table's empty first entry.
    const int color = IsAutoColor(f.Color) ? 0 : IndexOf(colors, f.Color & 0xFFFFFF);
    const int back = f.BackColor == clNone ? 0 : IndexOf(colors, f.BackColor & 0xFFFFFF);
    indexes.push_back({IndexOf(fonts, f.Name), color, back});
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 ";
    for (const char c : fonts[i]) {
      // A raw ';' would end the name early; written as \'3b it stays part of the name.
      if (c == ';')  // the end of a name when written as it is
        AppendHexByte(out, ';');
      else
        AppendEscaped(out, c);
    }
    out += ";}";
  }
  out += "}\r\n{\\colortbl ;";
  for (size_t i = 1; i < colors.size(); ++i) {
    const TColor c = colors[i];
    // The low byte is red, the next byte green and the third byte blue; 0x0000FF gives
    // \red255\green0\blue0.
    out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
           "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
  }
  out += "}\r\n";

  TWriterState state;
  bool afterCr = false;
  // Set after any control word, so that a space separates it from following text; the reader takes
  // that space as the delimiter, not as text.
  bool needDelimiter = true;
  // Each line's format, written where it differs from the line before.
  auto paragraph = text.Paragraphs.begin();
  size_t line = 0;
  TParaFormat written;
  const auto startLine = [&] {
    TParaFormat format;
    // Assumes Paragraphs are sorted by ascending Line. A line with no entry gets the default
    // format.
    while (paragraph != text.Paragraphs.end() && paragraph->Line < line)
      ++paragraph;
    if (paragraph != text.Paragraphs.end() && paragraph->Line == line) format = paragraph->Format;
    if (line == 0 || !(format == written)) {
      AppendParagraph(out, format);
      needDelimiter = true;
    }
    written = format;
  };
  startLine();
  out += "\\plain";
  for (size_t r = 0; r < text.Runs.size(); ++r) {
    const TCharFormat& f = text.Runs[r].Format;
    const TRunIndexes& ix = indexes[r];
    const size_t before = out.size();
    // A size of 0 or less is written as 1. \fs counts half-points, so size 12 gives \fs24.
    const int size = std::max(f.Size, 1);
    if (ix.Font != state.Font) AppendWord(out, "f", ix.Font);
    if (size != state.Size) AppendWord(out, "fs", size * 2);
    if (f.Bold != state.Bold) AppendSwitch(out, "b", "b0", f.Bold);
    if (f.Italic != state.Italic) AppendSwitch(out, "i", "i0", f.Italic);
    if (f.Underline != state.Underline) AppendSwitch(out, "ul", "ulnone", f.Underline);
    if (f.StrikeOut != state.StrikeOut) AppendSwitch(out, "strike", "strike0", f.StrikeOut);
    if (ix.Color != state.Color) AppendWord(out, "cf", ix.Color);
    if (ix.Back != state.Back) AppendWord(out, "highlight", ix.Back);
    if (f.Script != state.Script) AppendScript(out, f.Script);
    if (f.Raise != state.Raise) AppendWord(out, f.Raise < 0 ? "dn" : "up", std::abs(f.Raise));
    state = {ix.Font,     size,     f.Bold,  f.Italic, f.Underline,
             f.StrikeOut, ix.Color, ix.Back, f.Script, f.Raise};
    // Comparing the output length shows whether this run wrote any control word.
    needDelimiter = needDelimiter || out.size() != before;

    for (const char c : text.Runs[r].Text) {
      // CR LF, and a lone CR or LF, is one line break, also when a run ends between CR and LF.
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c == '\r' || c == '\n') {
        out += "\\par\r\n";
        needDelimiter = false;
        ++line;
        startLine();
        continue;
      }
      if (needDelimiter) out += ' ';
      needDelimiter = false;
      if (c == '\t') {
        out += "\\tab";
        // "\tab" is a control word, so text that follows also needs a delimiter.
        needDelimiter = true;
      } else {
        AppendEscaped(out, c);
      }
    }
  }
  out += "}\r\n";
  return out;
}

}  // namespace zuv
