// An editor pane held in memory, for tests, benchmarks and tools. It behaves as the rich-edit
// control does: offsets count every line break as CR LF (two characters), the control's last
// line may be empty (then Lines.Count leaves it out), and each character carries a format.
//
// Lines are kept as separate strings with one format id per character and a Fenwick tree of
// line lengths, so that a line's start, the line of an offset and a replacement inside a line
// cost a logarithm of the line count or the length of one line, never the size of the text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EditorPane.h"

namespace zuv {

class TMemoryPane : public TEditorPane {
 public:
  explicit TMemoryPane(std::string_view text = {}, const TCharFormat& defaultFormat = {});

  int LineCount() const override;
  std::string Line(int i) const override;
  // i = -1 is the caret's line, as with EM_LINEINDEX.
  int LineIndex(int i) const override;
  int LineFromChar(int offset) const override;

  int SelStart() const override { return selStart_; }
  void SetSelStart(int offset) override;
  int SelLength() const override { return selLength_; }
  void SetSelLength(int length) override;
  std::string SelText() const override;
  void SetSelText(std::string_view text) override;

  TColor SelColor() const override { return SelFormat().Color; }
  TCharFormat SelFormat() const override;
  void SetSelFormat(const TCharFormat& format, unsigned mask) override;
  TCharFormat CharFormatAt(int offset) const override;

  std::string Text() const override;
  int TextLength() const override;
  void SetText(std::string_view text) override;

  void ScrollCaret() override {}

  // Format of new text in SetText.
  const TCharFormat& DefaultFormat() const { return defaultFormat_; }
  void SetDefaultFormat(const TCharFormat& format) { defaultFormat_ = format; }

 private:
  using FormatId = uint32_t;
  struct TPaneLine {
    std::string text;
    std::vector<FormatId> formats;  // one per character of text
    FormatId breakFormat = 0;       // of the CR LF that ends the line (none on the last)
  };
  struct TPlace {
    int line;
    int col;  // 0..length of the line; the line break follows at col = length
  };

  FormatId Intern(const TCharFormat& format) const;
  // An offset clipped to the text; one on the LF of a line break moves onto its CR.
  int Clip(int offset) const;
  TPlace PlaceOf(int offset) const;  // offset already clipped
  // Format of the character at a clipped offset; none at the end of the text.
  std::optional<FormatId> FormatIdAt(int offset) const;
  FormatId InsertionFormat() const;
  // Replaces [from, to) by the text in one format; gives the offset after the new text.
  int Replace(int from, int to, std::string_view text, FormatId format);
  void ApplyFormat(int from, int to, const TCharFormat& format, unsigned mask);

  // The pane always has a line, if empty, and each line's formats are as long as its text;
  // every offset conversion and format lookup relies on it. Checks lines [from, to).
  bool LinesHold(int from, int to) const;

  void RebuildLengths();
  void AddLength(int line, int delta);
  int StartOf(int line) const;          // sum of (length + 2) of the lines before
  int LineAtOffset(int offset) const;   // last line whose start is <= offset
  int LineByDescent(int offset) const;  // the same, without the hint

  std::vector<TPaneLine> lines_;
  std::vector<int> tree_;  // Fenwick tree over length + 2 of each line
  // The line last found and its start: a pass asks about one line many times in a row.
  // Dropped whenever a line's length changes.
  mutable int hintLine_ = -1;
  mutable int hintStart_ = 0;
  // Every format in use, by id; interning is no change of the pane's contents.
  mutable std::vector<TCharFormat> formats_;
  struct TFormatLess {
    bool operator()(const TCharFormat& a, const TCharFormat& b) const;
  };
  mutable std::map<TCharFormat, FormatId, TFormatLess> formatIds_;
  TCharFormat defaultFormat_;
  int selStart_ = 0;
  int selLength_ = 0;
  // Format set at an empty selection: used by the next insertion there, as the control does.
  std::optional<FormatId> caretFormat_;
};

}  // namespace zuv
