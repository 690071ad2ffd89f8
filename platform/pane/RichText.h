// A formatted text independent of any widget: what the RTF reader produces, the RTF writer
// consumes, and the rich-edit pane loads and saves. Texts are Windows-1251; a line break
// inside a run is "\r\n".
#pragma once

#include <string>
#include <vector>

#include "core/EditorPane.h"

namespace zuv {

struct TTextRun {
  std::string Text;
  TCharFormat Format;
};

enum class TAlign : unsigned char { Left, Center, Right, Justify };

// How a paragraph is laid out; lengths in twips (1/1440 inch), as word processors give them.
struct TParaFormat {
  TAlign Align = TAlign::Left;
  int LeftIndent = 0;
  int RightIndent = 0;
  int FirstIndent = 0;  // of the first line, from the left indent; a hanging one is negative
  int SpaceBefore = 0;
  int SpaceAfter = 0;
  // 0: single; else at least so much, exactly -LineSpacing when negative, or, with
  // LineMultiple, LineSpacing / 240 times single spacing.
  int LineSpacing = 0;
  bool LineMultiple = false;

  bool operator==(const TParaFormat&) const = default;
};

// The format of one line (paragraph); line 0 is the first.
struct TParagraph {
  size_t Line = 0;
  TParaFormat Format;

  bool operator==(const TParagraph&) const = default;
};

struct TRichText {
  std::vector<TTextRun> Runs;
  // The lines whose format is not the default one, in order; the rest have the default.
  std::vector<TParagraph> Paragraphs;
};

// The text with its characters [from, to) replaced by those of inserted. As in the pane, the
// lines the inserted text makes take the format of the line it goes into.
TRichText Spliced(const TRichText& text, size_t from, size_t to, const TRichText& inserted);

}  // namespace zuv
