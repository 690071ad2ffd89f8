#include <gtest/gtest.h>

#include "core/LineBreaks.h"
#include "platform/files/TextFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

namespace zuv {
namespace {

std::string WholeText(const TRichText& rich) {
  std::string text;
  for (const TTextRun& run : rich.Runs)
    text += run.Text;
  return text;
}

// One entry per byte of each run's text, so the indexes line up with positions in WholeText's
// string.
std::vector<TCharFormat> FormatPerChar(const TRichText& rich) {
  std::vector<TCharFormat> formats;
  for (const TTextRun& run : rich.Runs)
    formats.insert(formats.end(), run.Text.size(), run.Format);
  return formats;
}

// The format of the first occurrence of `part`, which every one of its characters shares.
TCharFormat FormatOf(const TRichText& rich, std::string_view part) {
  // A missing part is logged as a failure and a default format is returned, so the caller's
  // comparison still runs.
  const std::string text = WholeText(rich);
  const size_t at = text.find(part);
  if (at == std::string::npos) {
    ADD_FAILURE() << "missing: " << part;
    return {};
  }
  const std::vector<TCharFormat> formats = FormatPerChar(rich);
  // Every byte of the part must share the first byte's format; a change inside is logged, and the
  // first byte's format is still returned.
  for (size_t i = at; i < at + part.size(); ++i)
    if (!(formats[i] == formats[at])) ADD_FAILURE() << "format changes inside: " << part;
  return formats[at];
}

// A rich text with no value means the input was not taken as RTF; that is a failure here, and an
// empty TRichText stands in.
TRichText Read(std::string_view rtf) {
  const auto rich = ReadRtf(rtf);
  EXPECT_TRUE(rich.has_value());
  return rich.value_or(TRichText{});
}

TRichText ReadFixture(const char* name) {
  std::string bytes;
  // Fixtures are read from the directory the build defines as ZUV_TEST_DATA_DIR; if the file
  // cannot be read, the empty string goes to Read, which logs a second failure.
  EXPECT_TRUE(ReadWholeFile(std::string(ZUV_TEST_DATA_DIR) + "/" + name, bytes));
  return Read(bytes);
}

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;
constexpr TColor kYellow = 0x00FFFF;

// A piece of a fixture's text and the format all its characters have.
struct TExpectedFormat {
  std::string Part;
  TCharFormat Format;
};

// The format is taken by value, so each expectation starts from an untouched copy of the base. The
// captureless lambdas at the call sites convert to this function pointer, and their
// comma-separated assignments all run.
TCharFormat With(TCharFormat f, void (*change)(TCharFormat&)) {
  change(f);
  return f;
}

// Each part is looked up by its first occurrence, so every part must be unique in the text; the
// capital Еще in the second line differs from the еще of the first only by case, which find tells
// apart.
void ExpectFormats(const TRichText& rich, const std::vector<TExpectedFormat>& expected) {
  for (const TExpectedFormat& e : expected)
    EXPECT_EQ(FormatOf(rich, e.Part), e.Format) << e.Part;
}

// Lines are compared after SplitLines, so the paragraph marks between them are not checked here,
// only what each line holds.
TEST(RtfFixtures, WordProcessorFile) {
  const TRichText rich = ReadFixture("writer-formatted.rtf");
  EXPECT_EQ(
      SplitLines(WholeText(rich)),
      (std::vector<std::string>{"Первая строка: еще один тест, все хорошо.",
                                "Вторая строка: жирное, курсив, подчеркнутое, красное "
                                "слово, Еще.",
                                "Моноширинный шрифт: Ёлка и елка; «кавычки» — тире; №5.",
                                "Желтый фон и обычный текст.", "Строка после мягкого переноса.",
                                "Последняя строка без ё: Трехведерный самовар."}));
  // Every expected format starts from this base, and its other fields keep TCharFormat's defaults,
  // so a stray flag set by the reader shows up as a mismatch.
  TCharFormat serif;
  serif.Name = "Liberation Serif";
  serif.Size = 12;
  ExpectFormats(
      rich,
      {{"Первая строка: еще один тест, все хорошо.", serif},
       {"Вторая строка: ", serif},
       {"жирное", With(serif, [](TCharFormat& f) { f.Bold = true; })},
       {"курсив", With(serif, [](TCharFormat& f) { f.Italic = true; })},
       {"подчеркнутое", With(serif, [](TCharFormat& f) { f.Underline = true; })},
       {"красное слово", With(serif, [](TCharFormat& f) { f.Color = kRed; })},
       {"Еще", With(serif, [](TCharFormat& f) { f.Bold = true, f.Size = 30, f.Color = kGreen; })},
       {"Моноширинный шрифт: Ёлка и елка; «кавычки» — тире; №5.",
        With(serif, [](TCharFormat& f) { f.Name = "Liberation Mono", f.Size = 10; })},
       {"Желтый фон", With(serif, [](TCharFormat& f) { f.BackColor = kYellow; })},
       {" и обычный текст.", serif},
       {"Трехведерный самовар.", serif}});
}

TEST(RtfFixtures, ConverterFile) {
  const TRichText rich = ReadFixture("converter-simple.rtf");
  EXPECT_EQ(SplitLines(WholeText(rich)),
            (std::vector<std::string>{
                "Заголовок: еще раз о букве",
                "Обычный абзац: все знают, что ещё пишется с точками, а елка — по-разному.",
                "Второй абзац с моноширинным текстом и числом 125 лет."}));
  TCharFormat body;
  body.Name = "Helvetica";
  body.Size = 12;
  ExpectFormats(rich, {{"Заголовок: еще раз о букве",
                        With(body, [](TCharFormat& f) { f.Bold = true, f.Size = 18; })},
                       {"Обычный абзац: все знают, что ", body},
                       {"ещё", With(body, [](TCharFormat& f) { f.Bold = true; })},
                       {"елка", With(body, [](TCharFormat& f) { f.Italic = true; })},
                       {"моноширинным", With(body, [](TCharFormat& f) { f.Name = "Courier"; })},
                       {" текстом и числом 125 лет.", body}});
}

// What our writer wrote for this text, opened and saved again by LibreOffice 7.4.
TEST(RtfFixtures, OurFileSavedAgainByAWordProcessor) {
  TCharFormat base;
  base.Name = "Courier New";
  base.Size = 10;
  const TRichText ours{
      {{"Ёлка и ещё: «кавычки» — №5\r\n", base},
       {"жирное синее",
        With(base, [](TCharFormat& f) { f.Bold = true, f.Color = clBlue, f.Size = 14; })},
       {" фон\tтаб", With(base, [](TCharFormat& f) { f.BackColor = clAqua, f.Italic = true; })},
       {"\r\nпоследняя {скобки} \\ строка", base}},
      {}};
  const TRichText resaved = ReadFixture("libreoffice-resaved.rtf");
  // The resaved file must give back exactly our text plus one more paragraph mark at its end.
  EXPECT_EQ(WholeText(resaved), WholeText(ours) + "\r\n");
  // Its paragraph marks take the paragraph's font; every other character keeps its format.
  const std::string text = WholeText(ours);
  const auto expected = FormatPerChar(ours);
  const auto got = FormatPerChar(resaved);
  // The texts match up to that last mark, so both per-byte vectors are indexed by the same
  // positions.
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\r' && text[i] != '\n') {
      EXPECT_EQ(got[i], expected[i]) << i;
    }
}

// Written by LibreOffice 7.4 from a page with a centred title, a justified paragraph with
// indents, a note reference «1», H2O and m2, a right-aligned line, a picture and a table.
TEST(RtfFixtures, AWordProcessorsParagraphsRaisedTextAndWhatTheTextCannotHold) {
  // The file is read here rather than through ReadFixture so that the mask of unkept content can
  // be collected.
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(std::string(ZUV_TEST_DATA_DIR) + "/libreoffice-layout.rtf", bytes));
  unsigned unkept = 0;
  const TRichText rich = ReadRtf(bytes, &unkept).value_or(TRichText{});
  // Only the picture and the table are flagged; the note reference and the raised text are kept in
  // the text and add no bit.
  EXPECT_EQ(unkept, rtfPictures | rtfTables);
  const std::vector<std::string> lines = SplitLines(WholeText(rich));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Заголовок по центру");
  EXPECT_EQ(lines[2], "Справа: все хорошо");
  // The table's cells come out joined by tabs, each cell ending with one.
  EXPECT_EQ(lines[4], "Ячейка один\tЯчейка два\t");
  // LibreOffice raises and lowers by half-points.
  const std::string text = WholeText(rich);
  const auto formats = FormatPerChar(rich);
  const TCharFormat note = formats[text.find("сноска") + 6];
  EXPECT_EQ(note.Raise, 8);
  // The 2 of H2O is lowered and the H before it is not, so the lowering starts exactly at the
  // digit; in " м2" the digit is two bytes past the blank.
  EXPECT_EQ(formats[text.find("H2O") + 1].Raise, -2);
  EXPECT_EQ(formats[text.find("H2O")].Raise, 0);
  EXPECT_EQ(formats[text.find(" м2") + 2].Raise, 8);
  // Every paragraph of this page has 115% line spacing and 7 points below.
  TParaFormat body;
  // 276 with LineMultiple on is 1.15 × 240, where 240 is single spacing, and 140 is 7 points at 20
  // twips each.
  body.LineSpacing = 276;
  body.LineMultiple = true;
  body.SpaceAfter = 140;
  // The indents default to zero, so the centred and right-aligned paragraphs share the helper with
  // the justified one.
  auto with = [&](TAlign align, int left = 0, int first = 0) {
    TParaFormat f = body;
    f.Align = align;
    f.LeftIndent = left;
    f.FirstIndent = first;
    return f;
  };
  // Each TParagraph pairs a paragraph's index in the text with its format; every paragraph of this
  // page has an entry, since none has the default format.
  ASSERT_GE(rich.Paragraphs.size(), 3u);
  EXPECT_EQ(rich.Paragraphs[0], (TParagraph{0, with(TAlign::Center)}));
  EXPECT_EQ(rich.Paragraphs[1], (TParagraph{1, with(TAlign::Justify, 567, 283)}));
  EXPECT_EQ(rich.Paragraphs[2], (TParagraph{2, with(TAlign::Right)}));
}

// Only input that begins exactly with {\rtf is read: an empty string, RTF after other text, or a
// leading blank all make ReadRtf return no value, leaving the input to the plain-text reader.
TEST(RtfReader, NotRtfIsLeftToThePlainTextReader) {
  EXPECT_FALSE(ReadRtf("").has_value());
  EXPECT_FALSE(ReadRtf("Просто текст {\\rtf1}").has_value());
  EXPECT_FALSE(ReadRtf(" {\\rtf1 x}").has_value());
  EXPECT_TRUE(IsRtf("{\\rtf1 x}"));
}

struct TTextCase {
  const char* Name;
  std::string Rtf;
  std::string Text;
};

class RtfText : public ::testing::TestWithParam<TTextCase> {};

TEST_P(RtfText, Reads) {
  EXPECT_EQ(WholeText(Read(GetParam().Rtf)), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    RtfReader, RtfText,
    ::testing::Values(
        TTextCase{
            "CyrillicFontBytes",
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 A;}}\\f0 \\'e5\\'f9\\'b8}",
            "ещё"},
        TTextCase{"DocumentCodePage", "{\\rtf1\\ansi\\ansicpg1251 \\'b8\\'eb\\'EA\\'e0}", "ёлка"},
        TTextCase{"WesternFontBytes",
                  "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 \\'ab\\'e9\\'bb\\'97\\'80}",
                  "«?»—€"},
        TTextCase{"UnknownCodePage", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 A;}}\\f0 a\\'e9}",
                  "a?"},
        TTextCase{"RawBytesInText", "{\\rtf1\\ansi\\ansicpg1251 \xE5\xF9\xB8}", "ещё"},
        TTextCase{"UnicodeWithFallbacks",
                  "{\\rtf1 \\u1105?\\uc2\\u1025\\'3f\\'3fa{\\uc0\\u1077}b\\u-3999??x\\u10??y}",
                  "ёЁaеb?xy"},
        TTextCase{"FallbackEndsAtGroup", "{\\rtf1\\uc3{\\u1105}ab}", "ёab"},
        TTextCase{"OutsideTheCodePage", "{\\rtf1 \\u20013?\\u55357?\\u56832?z}", "??z"},
        TTextCase{"BreaksAndSymbols",
                  "{\\rtf1 a\\par b\\line c\\tab d\\~e\\-f\\_g\\{\\}\\\\\\emdash\\endash"
                  "\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\r\n\\\nh}",
                  "a\r\nb\r\nc\td\xA0"
                  "ef-g{}\\\x97\x96\x91\x92\x93\x94\x95\r\nh"},
        TTextCase{"ControlWordDelimiters", "{\\rtf1 \\b1 a\\b0  b\\fs-5x\\par\r\nc}", "a bx\r\nc"},
        TTextCase{"SkippedDestinations",
                  "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}{\\*\\generator G;}"
                  "{\\*\\unknowndest zzz}{\\pict\\bin4 \x01{}\xff}A{\\header H}{\\footnote F}"
                  "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}",
                  "Alink"},
        TTextCase{"UnknownWordsIgnored", "{\\rtf1 a\\foo12 b\\bar c\\'zz d}", "abczz d"},
        TTextCase{"TextAfterTheEndIgnored", "{\\rtf1 a}b}c", "a"},
        TTextCase{"Truncated", "{\\rtf1{\\b a\\par b\\'e", "a\r\nb"},
        TTextCase{"TruncatedInWord", "{\\rtf1 a\\u105", "ai"},
        TTextCase{"BinBeyondTheEnd", "{\\rtf1 a{\\pict\\bin999999 x", "a"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Text off the base line, and each paragraph's format as it stands at the paragraph's end;
// "\pard" and groups restore it, "\plain" restores the character's.
TEST(RtfReader, RaisedTextAndParagraphFormats) {
  const TRichText rich = Read(
      "{\\rtf1 a{\\super 1}{\\sub 2}{\\up6 3}{\\dn 4}\\super 5\\nosupersub 6\\up4\\plain 7\\par\r\n"
      "\\pard\\qc\\slmult1 c\\par{\\pard\\qj\\li720\\ri360\\fi-360\\sb120\\sa240\\sl360\\slmult1 "
      "j\\par}"
      "\\qr\\sl-300 r{\\ql\\sa99 }\\par\\pard\\qc last}");
  EXPECT_EQ(SplitLines(WholeText(rich)),
            (std::vector<std::string>{"a1234567", "c", "j", "r", "last"}));
  const struct {
    const char* Part;
    TScript Script;
    int Raise;
  } positions[] = {{"a", TScript::Normal, 0}, {"1", TScript::Super, 0},   {"2", TScript::Sub, 0},
                   {"3", TScript::Normal, 6}, {"4", TScript::Normal, -6}, {"5", TScript::Super, 0},
                   {"6", TScript::Normal, 0}, {"7", TScript::Normal, 0}};
  for (const auto& p : positions) {
    const TCharFormat f = FormatOf(rich, p.Part);
    EXPECT_EQ(f.Script, p.Script) << p.Part;
    EXPECT_EQ(f.Raise, p.Raise) << p.Part;
  }
  // The values follow the j paragraph's \li720, \ri360, \fi-360, \sb120, \sa240, \sl360 and
  // \slmult1, in that order.
  TParaFormat justified{TAlign::Justify, 720, 360, -360, 120, 240, 360, true};
  TParaFormat right;
  right.Align = TAlign::Right;
  right.LineSpacing = -300;
  TParaFormat centred;
  centred.Align = TAlign::Center;
  EXPECT_EQ(rich.Paragraphs,
            (std::vector<TParagraph>{{1, centred}, {2, justified}, {3, right}, {4, centred}}));
}

// What a document holds that the text cannot keep is named, where it is in the document's
// text: a picture of a bullet in the list table, or one in the style sheet, is no loss.
TEST(RtfReader, NamesWhatTheTextCannotHold) {
  // A picture counts whether it comes as \pict, inside \shppict or \nonshppict, or as a \shp
  // shape. The footnote and header bits come from their destinations, not from the \chftn mark. A
  // picture in the list table or style sheet and a footnote inside \info add nothing, and the last
  // case shows that the bits combine with |.
  const struct {
    const char* Rtf;
    unsigned Unkept;
  } cases[] = {
      {"{\\rtf1 a{\\pict\\pngblip 00}}", rtfPictures},
      {"{\\rtf1{\\*\\shppict{\\pict 00}}{\\nonshppict{\\pict 00}}}", rtfPictures},
      {"{\\rtf1{\\shp{\\*\\shpinst x}}}", rtfPictures},
      {"{\\rtf1{\\object\\objemb{\\*\\objdata 00}{\\result r}}}", rtfObjects},
      {"{\\rtf1\\trowd\\cellx100 a\\cell\\row}", rtfTables},
      {"{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\chftn f}}", rtfFootnotes},
      {"{\\rtf1{\\header h}{\\*\\footerr f}}", rtfHeaders},
      {"{\\rtf1{\\*\\annotation n}}", rtfComments},
      {"{\\rtf1{\\*\\listtable{\\list{\\*\\listpicture{\\pict 00}}}}{\\stylesheet{\\pict}}"
       "{\\info{\\*\\footnote}} a}",
       0},
      {"{\\rtf1{\\pict 00}{\\header{\\pict 00}}\\trowd}", rtfPictures | rtfHeaders | rtfTables},
  };
  for (const auto& c : cases) {
    // The mask starts at 99, so a reader that never writes it fails every case.
    unsigned unkept = 99;
    ASSERT_TRUE(ReadRtf(c.Rtf, &unkept).has_value());
    EXPECT_EQ(unkept, c.Unkept) << c.Rtf;
  }
}

TEST(RtfReader, GroupsRestoreTheFormat) {
  const TRichText rich = Read(
      "{\\rtf1{\\fonttbl\\f0\\fcharset204 Courier New;\\f1 Arial;}"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "\\fs20 a{\\b\\i\\ul\\strike\\cf1\\highlight2\\f1\\fs40 b{\\plain c}d}e"
      "{\\cb1 f}{\\chcbpat1\\highlight2 g}{\\cf9 h}{\\ul\\ulnone i}{\\strike\\strike0 j}}");
  TCharFormat a;
  a.Name = "Courier New";
  TCharFormat b = a;
  b.Bold = b.Italic = b.Underline = b.StrikeOut = true;
  b.Color = kRed;
  b.BackColor = clBlue;
  b.Name = "Arial";
  b.Size = 20;
  TCharFormat c = a;
  c.Size = 12;  // \plain: the default size of RTF
  TCharFormat f = a;
  f.BackColor = kRed;
  TCharFormat g = a;
  g.BackColor = clBlue;  // the highlight shows over the shading
  EXPECT_EQ(WholeText(rich), "abcdefghij");
  EXPECT_EQ(FormatOf(rich, "a"), a);
  EXPECT_EQ(FormatOf(rich, "b"), b);
  EXPECT_EQ(FormatOf(rich, "c"), c);
  EXPECT_EQ(FormatOf(rich, "d"), b);
  EXPECT_EQ(FormatOf(rich, "e"), a);
  EXPECT_EQ(FormatOf(rich, "f"), f);
  EXPECT_EQ(FormatOf(rich, "g"), g);
  EXPECT_EQ(FormatOf(rich, "h"), a);  // a colour beyond the table is the automatic one
  EXPECT_EQ(FormatOf(rich, "ij"), a);
}

TEST(RtfReader, FontNames) {
  const TRichText rich = Read(
      "{\\rtf1\\uc0{\\fonttbl{\\f0\\fcharset204{\\*\\panose 02}  \\'c0ri\\u1072l\\u9 "
      "\\'09\\'3b1 ;}{\\f1 B}}\\f0 x\\f1 y\\f7 z}");
  EXPECT_EQ(FormatOf(rich, "x").Name, "Аriаl;1");  // control characters dropped, "\\'3b" kept
  EXPECT_EQ(FormatOf(rich, "y").Name, "B");        // a name the group ends without ";"
  EXPECT_EQ(FormatOf(rich, "z").Name, "Аriаl;1");  // an unknown font is the default one
}

TEST(RtfReader, HugeNumbersAreClamped) {
  // Each colour component is clamped to 0 to 255: red 99999 becomes 255, green -5 becomes 0 and
  // blue 256 becomes 255, which packs to 0xFF00FF whatever the byte order.
  const TRichText rich = Read(
      "{\\rtf1{\\colortbl;\\red99999\\green-5\\blue256;}\\fs2147483647\\cf1\\uc99999999999 "
      "a\\f-2147483648\\highlight-1\\u99999\\u-99999 b}");
  EXPECT_EQ(WholeText(rich), "a?");  // the second "\\u" is the first one's fallback
  TCharFormat f;
  f.Size = 1638;
  f.Color = 0xFF00FF;
  EXPECT_EQ(FormatOf(rich, "a"), f);
}

TEST(RtfReader, DeepAndUnbalancedGroupsDoNotBreakIt) {
  std::string deep = "{\\rtf1 a";
  // 100000 nested groups must neither break the reader nor leave \b switched on once they close,
  // so b after them is not bold.
  deep += std::string(100000, '{') + "\\b x" + std::string(100000, '}') + "b}";
  const TRichText rich = Read(deep);
  EXPECT_EQ(WholeText(rich), "axb");
  EXPECT_FALSE(FormatOf(rich, "b").Bold);
}

// Covers every format field, braces and a backslash that the writer must escape, a tab, a
// one-point size, every byte from 0x20 to 0xFF in a font whose name holds ; and braces, a raise
// combined with Script, and lines with and without a paragraph entry; paragraph 2 has none and
// keeps the default.
TRichText SampleText() {
  TCharFormat base;
  base.Name = "Courier New";
  base.Size = 10;
  TRichText text;
  // Each run starts from base, so a change never carries over from one run to the next.
  const auto add = [&](std::string s, auto change) {
    TCharFormat f = base;
    change(f);
    text.Runs.push_back({std::move(s), f});
  };
  add("Ёлка и ещё\r\n", [](TCharFormat&) {});
  add("всё", [](TCharFormat& f) { f.Color = clBlue; });
  add(" {скобки} \\ и\tтаб ", [](TCharFormat& f) { f.BackColor = clAqua; });
  add("жирный", [](TCharFormat& f) {
    f.Bold = true;
    f.Size = 30;
  });
  add(" курсив", [](TCharFormat& f) {
    f.Italic = true;
    f.Underline = true;
  });
  add("\r\n", [](TCharFormat& f) { f.StrikeOut = true; });
  add("Arial 8 ", [](TCharFormat& f) {
    f.Name = "Arial";
    f.Size = 8;
    f.Color = clRed;
  });
  add("чёрный на чёрном", [](TCharFormat& f) { f.BackColor = clBlack; });
  add(" 1 ", [](TCharFormat& f) { f.Size = 1; });
  std::string everyByte;
  for (int b = 0x20; b < 256; ++b)
    everyByte += static_cast<char>(b);
  add(everyByte, [](TCharFormat& f) { f.Name = "Имя; шрифта {x}"; });
  add("\r\n", [](TCharFormat&) {});
  add("note", [](TCharFormat&) {});
  add("1", [](TCharFormat& f) { f.Script = TScript::Super; });
  add("2", [](TCharFormat& f) { f.Script = TScript::Sub; });
  add("3", [](TCharFormat& f) { f.Raise = 8; });
  add("4", [](TCharFormat& f) {
    f.Raise = -3;
    f.Script = TScript::Super;
  });
  add("\r\n\r\n", [](TCharFormat&) {});
  TParaFormat centred;
  centred.Align = TAlign::Center;
  TParaFormat right;
  right.Align = TAlign::Right;
  right.LineSpacing = 300;
  text.Paragraphs = {{0, centred},
                     {1, {TAlign::Justify, 720, 360, -360, 120, 240, 360, true}},
                     {3, right},
                     {4, right}};
  return text;
}

// The header is fixed, every byte written stays below 0x80, and reading back gives the same text,
// per-byte formats and paragraphs. Writing the result again must give the same bytes.
TEST(RtfWriter, RoundTripKeepsTextAndEveryCharactersFormat) {
  const TRichText original = SampleText();
  const std::string rtf = WriteRtf(original);
  EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251\\deff0", 0), 0u);
  for (const char c : rtf)
    EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "bytes above $7F are written as \\'hh";
  const TRichText back = Read(rtf);
  EXPECT_EQ(WholeText(back), WholeText(original));
  EXPECT_EQ(FormatPerChar(back), FormatPerChar(original));
  EXPECT_EQ(back.Paragraphs, original.Paragraphs);
  EXPECT_EQ(WriteRtf(back), rtf);
}

// A lone CR, a lone LF and a CR LF each become one \par followed by a line break; the CR LF here
// is split over two runs and still gives one. clNone is written as the automatic colour and reads
// back as clBlack. An empty TRichText writes a document that reads back with no runs.
TEST(RtfWriter, LineBreaksAndAutomaticColour) {
  TCharFormat f;
  f.Name = "A";
  f.Color = clNone;  // the window's text colour
  TRichText text{{{"a\r", f}, {"\nb\nc\r", f}}, {}};
  const std::string rtf = WriteRtf(text);
  EXPECT_NE(rtf.find(" a\\par\r\nb\\par\r\nc\\par\r\n}"), std::string::npos) << rtf;
  const TRichText back = Read(rtf);
  EXPECT_EQ(WholeText(back), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(back.Runs.at(0).Format.Color, clBlack);
  EXPECT_TRUE(Read(WriteRtf(TRichText{})).Runs.empty());
}

}  // namespace
}  // namespace zuv
