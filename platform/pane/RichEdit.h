// The rich-edit pane over QTextEdit. Offsets are those of the rich-edit control: every line
// break counts as CR LF (two characters), so a block's first offset is its Qt position plus
// its block number. Every hard line is one block: a line separator typed or pasted inside a
// block becomes a real line break.
//
// For speed the pane keeps its own edits in one edit block of the document (a relayout per
// edit would cost the whole rest of the text) and shows its selection in the widget only
// later; FlushEdits closes the block and shows the selection. It happens on its own when
// control returns to the event loop, before any user input reaches the pane, and in
// TRichEdit::FlushAll (the Escape poll). The pane's own events (OnChange, OnSelectionChange)
// come at once, as the control sends them.
//
// As in the control, moving the selection does not scroll the text; ScrollCaret does.
#pragma once

#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EditorPane.h"
#include "platform/pane/LayoutLimit.h"
#include "platform/pane/RichText.h"
#include "platform/pane/ShownFonts.h"

class QTextBlock;
class QTextDocument;
class QTextCharFormat;

namespace zuv {

class TSteadyCaret;
class TTallTextLayout;

class TRichEdit : public QTextEdit, public TEditorPane {
  Q_OBJECT

 public:
  explicit TRichEdit(QWidget* parent = nullptr);
  ~TRichEdit() override;

  // The editor pane.
  int LineCount() const override;
  std::string Line(int i) const override;
  int LineIndex(int i) const override;  // i = -1: the caret's line, as EM_LINEINDEX
  int LineFromChar(int offset) const override;
  int SelStart() const override;
  void SetSelStart(int offset) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  std::string SelText() const override;
  void SetSelText(std::string_view text) override;
  TColor SelColor() const override { return SelFormat().Color; }
  TCharFormat SelFormat() const override;
  void SetSelFormat(const TCharFormat& format, unsigned mask) override;
  TCharFormat CharFormatAt(int offset) const override;
  std::string Text() const override;
  int TextLength() const override;
  // Line breaks may be CR LF, LF or CR, as a text file has them. SetText and SetRichText
  // throw std::bad_alloc, the pane keeping its text, when memory is too short for the new one.
  void SetText(std::string_view text) override;
  void ScrollCaret() override;
  // As ScrollCaret, for a text just opened: while Qt lays it out in the background, the
  // scroll to a caret deep in it waits until the caret's line is laid out, and the first
  // screen shows the top of the text at once instead of waiting for Qt to lay out everything
  // before the caret. A key brings the scroll at once; the user's own scrolling drops it, and
  // a click drops it with the caret.
  void ScrollCaretWhenLaidOut();
  void FlushEdits() override;
  // A run of the program's own edits that nobody watches (a pass with fast scrolling). Once
  // the grouped edits have changed lines of many characters (Qt would lay every changed line
  // out again as they close), the pane stops laying the text out and keeps its picture as it
  // is until EndBulkEdits; Qt then lays the whole text out again in the background, the
  // visible part first, and the caret shows once its line is laid out. ScrollCaret ends the
  // run early: the user is to see the text.
  void BeginBulkEdits();
  void EndBulkEdits();
  // Flushes every pane that holds edits or a selection not yet shown.
  static void FlushAll();
  // Seconds the flushes since the last call spent starting a relayout of a whole text: a cost
  // once, which the Escape poll does not take for the cost of every flush to come.
  static double TakeRelayoutSeconds();

  // Formatted text, for the RTF reader and writer.
  TRichText RichText() const;
  void SetRichText(const TRichText& text);

  // Plain-text mode: files are read and written as plain text (the windows decide it by the
  // flag); in RTF mode through the RTF reader and writer.
  bool PlainText() const { return plainText_; }
  void SetPlainText(bool plain) { plainText_ = plain; }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
  bool WordWrap() const;
  void SetWordWrap(bool wrap);
  // The pane's font; it is also the format of text set by SetText (colour kept).
  void SetFont(const QFont& font);
  const TCharFormat& DefaultFormat() const { return defaultFormat_; }
  void SetDefaultFormat(const TCharFormat& format);
  // Most characters the user may type or paste; 0 = no limit. Edits by the program ignore it.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  // Qt never finishes laying out a text taller than kTallestLayout (platform/pane/LayoutLimit.h):
  // the pane takes no text it would lay out taller. The callers that replace the whole text or
  // the font ask first; an insertion that would pass it, the user's or the program's, is
  // refused with a message. Word wrap gives way to lines broken only when very long while
  // the wrapped lines might pass it (a huge text in a narrow window).
  //
  // The room for a text as SetText / SetRichText would put it in, at its fonts; for the
  // pane's text in another font.
  TLineRoom RoomFor(std::string_view text) const;
  TLineRoom RoomFor(const TRichText& text) const;
  TLineRoom RoomIn(const QFont& font) const;
  // How many fonts have been laid out to measure them: each once in the program's life.
  static int64_t FontLayouts();

  // Forward search from startPos over length characters; the match's offset or -1.
  int FindText(std::string_view text, int startPos, int length, bool wholeWord,
               bool matchCase) const;
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void SelectAll();

  // Events, as the control's: any change of text or format, any move of the selection, and a
  // typed character (printable, Backspace, Enter, Tab) before it reaches the text;
  // setting the character to 0 swallows it.
  std::function<void()> OnChange;
  std::function<void()> OnSelectionChange;
  std::function<void(char& key)> OnKeyPress;

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int BlockOfOffset(int offset) const;  // offset clipped to the text
  int OffsetOfBlock(int block) const;
  int ToQt(int offset) const;  // clips; an offset on a break's LF goes to its CR
  int FromQt(int position) const;
  // The format of the character at a Qt position (the break: the next line's), as the
  // program sees it, with a waiting format change; StoredFormatAt: as the document holds it.
  std::optional<QTextCharFormat> QtFormatAt(int position) const;
  std::optional<QTextCharFormat> StoredFormatAt(int position) const;
  void ApplyPendingFormat();
  QTextCharFormat InsertionFormat() const;
  TCharFormat ToCharFormat(const QTextCharFormat& f) const;
  // A Qt format of the mask's fields, in the fonts the text is shown in.
  QTextCharFormat QtFormatOf(const TCharFormat& format, unsigned mask = fmAll) const;

  // Bookkeeping of the pane's own edits and selection moves.
  QTextCursor& EditCursor();
  // What an edit of the program changed: which caches still hold.
  enum class TChange { Lines, Text, Format };
  void Edited(TChange change = TChange::Lines);
  // Held over a change of the program's selection: the selection is to be shown, and
  // OnSelectionChange comes when the change is done and start or length differ from before.
  class TSelectionMove {
   public:
    explicit TSelectionMove(TRichEdit& pane);
    ~TSelectionMove();
    TSelectionMove(const TSelectionMove&) = delete;
    TSelectionMove& operator=(const TSelectionMove&) = delete;

   private:
    TRichEdit& pane_;
    const int oldStart_;
    const int oldLength_;
  };
  void MarkPending();
  // Closes the edit block; shows the selection when its line is laid out, or at once when
  // forced (user input) or asked to scroll.
  void Flush(bool force);
  void CloseEditBlock();
  // Qt would place many more lines after the open block's change, as it closes, than it lays
  // out down to the caret to be shown after a relayout (see CloseEditBlock).
  bool PlacingAfterCostsMore() const;
  // Counts characters and line breaks the open edit block inserts.
  void NoteInserted(const QString& text);
  void NoteEditedLine(int position);
  bool SelectionLaidOut() const;
  void ShowSelection();
  // A font lays every line out at another height, and the same scroll offset would show
  // other lines: the caret's line stays in view if it was, else the line at the top stays
  // there, once the text is laid out again.
  struct TShownView {
    bool CaretShown = false;
    int TopLine = -1;
  };
  TShownView ShownView();
  void KeepView(const TShownView& view);
  void PutTopLineBack();
  int keptTopLine_ = -1;
  void StopLayout();
  void ResumeLayout();
  void InsertRuns(const TRichText& text, const std::optional<QTextCharFormat>& format);
  // The text of a paste, in `text` or, for the program's own copy, in its data (`pasted`);
  // whether it brings its own formats.
  bool TakePasted(const QMimeData& source, TRichText& text, const TRichText*& pasted) const;
  void InsertPasted(const TRichText& text, bool rich);
  void PutWithPaste(const TRichText& pasted);
  bool dropping_ = false;  // Qt's caret is where the text goes
  // Empties the document, gives its first block the format and lets insert fill it.
  // A new text in runs, in the pane's own layout, Qt's, or the one its height needs.
  void PutRichText(const TRichText& text, std::optional<bool> ownLayout);
  void ReplaceDocument(const TCharFormat& firstFormat, const TTextShape& shape, bool ownLayout,
                       const std::function<void()>& insert);
  // The document of Qt's layout, or of the pane's own; the other is emptied.
  void UseOwnLayout(bool own);
  void SetUpDocument(QTextDocument* doc);
  // Word wrap, or none; without it a text with long lines breaks them at a width Qt can
  // still lay out, and so does a text of that shape whose wrapped lines might pass Qt's
  // height.
  void SetLineMode(const TTextShape& shape);
  void SetLineMode(bool longLines);  // for the text the pane holds
  // Qt scrolls lines broken at a fixed width as far as that width, however far short of it
  // they end: once it has laid out every line, the scroll range ends at the widest.
  void FitWidthToLines();
  int qtMost_ = 0;  // the range's end as Qt set it last
  int fittedMost_ = -1;
  // Word wrap of a text of that shape stays below Qt's height, and has no word too long for
  // it.
  bool WrapFits(const TTextShape& shape) const;
  // The rows the document's lines wrap into at that width, at most, counted character by
  // character: kept for the width and the fonts, every edit since adding to them as many rows
  // as it may make, and counted again only when those might not fit.
  int64_t WrappedRowsOfDocument(int width, int64_t most) const;
  struct TWrapCount {
    int Width = -1;
    std::array<int, 256> Widths{};
    int64_t Rows = 0;
    int64_t Slack = 0;  // rows the edits since may have added
  };
  mutable TWrapCount wrapCount_;
  // A new text is going in: the document does not hold it yet.
  bool replacing_ = false;
  // How tall a line of the fonts the text may hold is laid out, and their widest character
  // and tab. Qt lays a line out as tall as the highest ascent, the deepest descent and the
  // biggest leading of its fonts together (a negative leading counts none): with fonts mixed
  // in a line, or a letter a font lacks drawn in another, more than the font's line spacing.
  struct TFontExtent {
    double Ascent = 0;
    double Descent = 0;
    double Leading = 0;
    int CharWidth = 0;
    int TabWidth = 0;
    // Of each character, by its Windows-1251 byte (one not measured: CharWidth).
    std::array<int, 256> Widths{};
    int LineHeight() const;
    void Widen(const TFontExtent& other);
  };
  static TFontExtent ExtentOf(const QFont& font);
  // A text of more fonts than this is measured by the extent no font reaches at its largest
  // size.
  static constexpr size_t kMostFontsMeasured = 256;
  static TFontExtent ExtentOfAnyFont(int points);
  static TLineRoom RoomOf(const TTextShape& shape, const TFontExtent& extent);
  // A text Qt's layout cannot hold.
  static bool NeedsOwnLayout(const TTextShape& shape, const TFontExtent& extent);
  TTextShape ShapeOfDocument() const;
  // Tabs put into the text since it was replaced whole: at least those it holds.
  int64_t tabs_ = 0;
  // The longest word put into the text since it was replaced whole, with the letters it
  // joined: at least its longest but for words joined by typing or deleting.
  int64_t longestWord_ = 0;
  // The word an insertion of that shape at Qt positions [from, to) makes with the letters
  // either side: a paste at the end of a word adds to it. Counted up to where word wrap is
  // refused.
  int64_t JoinedWord(int from, int to, const TTextShape& inserted) const;
  TFontExtent ExtentOf(const QTextCharFormat& format) const;
  // In the fonts it is shown in.
  TFontExtent ExtentOf(const TRichText& text, const TShownFonts& shown) const;
  void Widen(const TFontExtent& extent);
  // Whether an edit replacing Qt positions [from, to) by a text of that shape leaves a text
  // the pane can show; if not, says so. An edit that takes the text past
  // Qt's layout moves it to the pane's own first; a long line inserted into the pane's own
  // moves it back to Qt's. The characters term only counts for lines long enough to break.
  bool RoomForInsert(int from, int to, const TTextShape& inserted);
  // The text, its formats, the selection and the scroll go over to the pane's own layout, or
  // back to Qt's.
  void MoveToLayout(bool own);
  // A text in the pane's own layout that Qt's can hold again goes back to it, where word wrap
  // works: when word wrap is asked for and the wrapped lines fit, and at the next idle moment
  // after the user's edit once it is well below Qt's height and quick to move.
  void MoveBackWhenIdle();
  QTimer moveBackTimer_;
  bool HasLongLineInDocument() const;
  // The layouts of long lines are kept between pictures.
  void KeepLongLineLayouts();
  // A long line is drawn whole for each picture of the caret: while one is in view the caret
  // does not blink.
  // So is a line of thousands of runs, as an RTF text of thousands of sizes has: 4,000 runs
  // in 1,000 sizes took 12 ms to draw for each picture of the caret.
  bool SlowLineInView() const;
  static constexpr int kRunsOfSlowLine = 1000;
  bool longLineSeen_ = false;  // since the text was replaced whole
  bool manyRunsSeen_ = false;  // a text of more runs than a slow line's put in since
  TSteadyCaret* steadyCaret_;
  // Before an edit replacing Qt positions [from, to) by inserted characters.
  void PrepareLineMode(int from, int to, int inserted);
  void OnLinesChanged(int from, int added);
  void OnUserContentsChange();
  void OnUserSelectionChange();
  bool MayUserInsert(const TTextShape& inserted);

  // The pane is among the pending panes while either holds; CheckPending says so.
  void CheckPending() const;

  QTextCursor sel_;        // the selection as the program sees it
  QTextCursor editBlock_;  // holds the open edit block
  // The program's edits since the last flush are grouped in editBlock_: Qt has not laid
  // them out, so nothing may read the layout or paint before the block closes.
  bool blockOpen_ = false;
  // sel_ has moved (or a scroll was asked for) and the widget's cursor does not show it yet.
  bool selectionPending_ = false;
  // The pane itself is changing the document or the widget's cursor: the signals this
  // raises are no edits and no selection moves of the user.
  bool flushing_ = false;
  bool applyingFormat_ = false;  // a long format change goes in, the windows repainted between
  QTimer flushTimer_;
  // A run of edits nobody watches (a fast-scroll pass): closing a big block may stop the
  // layout instead of laying the changed lines out.
  bool bulk_ = false;
  // Qt's layout is off and the picture frozen: no caret can be shown until it resumes.
  bool layoutStopped_ = false;
  bool catchingUp_ = false;  // laid out again in the background after a stop
  int editedChars_ = 0;      // of the lines changed in the open edit block
  // The open edit block inserts so much (a new text, a big paste, many lines) that Qt is to
  // lay the whole text out again, lazily, as a text just opened, rather than the change at once.
  bool relayoutAll_ = false;
  int64_t insertedChars_ = 0;
  int64_t insertedBreaks_ = 0;
  int firstEditedBlock_ = -1;
  int lastEditedBlock_ = -1;
  std::vector<int> scrollTargets_;  // Qt positions ScrollCaret asked for, at most the last two
  bool scrollWhenLaidOut_ = false;  // the scroll waits for the background layout
  void DropScrollWhenLaidOut(bool takeShownCaret);
  // A key while the caret waits for Qt's layout waits with it, and the pane lays the text out
  // towards the caret in short steps; the keys go in, in their order, once it is shown.
  // Laying the text out down to the caret at once would hold the window for seconds.
  bool CaretAwaitsLayout() const;
  bool HoldKey(QEvent* e);
  void LayOutTowardsSelection();
  int FirstLineNotLaidOut(int upTo) const;
  void ReplayHeldKeys();
  std::vector<std::unique_ptr<QEvent>> heldKeys_;
  bool keysWaitForLayout_ = false;  // set with a scroll that waits, until the caret shows
  std::optional<QTextCharFormat> caretFormat_;  // format set at an empty selection
  // A format change of the selection not yet in the document, for Qt positions [From, To).
  struct TPendingFormat {
    int From;
    int To;
    QTextCharFormat Change;
  };
  std::optional<TPendingFormat> pendingFormat_;
  TCharFormat defaultFormat_;
  // Chosen for each text put in whole, and for a paste of more fonts than it allows.
  TShownFonts shownFonts_;
  QTextDocument* qtDocument_;  // laid out by Qt
  QTextDocument* tallDocument_ = nullptr;
  TTallTextLayout* tallLayout_ = nullptr;
  bool tall_ = false;  // the pane shows tallDocument_
  // Of the fonts the text has been given since it was last replaced whole.
  TFontExtent extent_;
  bool plainText_ = true;
  bool wordWrap_ = true;  // as QTextEdit starts
  bool modified_ = false;
  int maxLength_ = 0;
  mutable int hintBlock_ = 0;
  mutable int cachedLine_ = -1;  // one converted line, dropped on any change
  mutable std::string cachedText_;
  // The block last looked up: a pass converts offsets around one word many times over.
  // Dropped on any change.
  struct TBlockSpan {
    int Number = -1;  // -1: none
    int Position = 0;
    int Length = 0;  // with its break
  };
  mutable TBlockSpan block_;
  const TBlockSpan& BlockAt(const QTextBlock& block) const;
  void DropCaches();
};

}  // namespace zuv
