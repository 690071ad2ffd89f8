#include "platform/pane/RichEdit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>

#include "core/LineBreaks.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/MemoryUse.h"
#include "platform/pane/QtFormat.h"
#include "platform/pane/SteadyCaret.h"
#include "platform/pane/TallTextLayout.h"
#include "platform/window/Keys.h"

// The editor-pane interface: offsets, lines, formats, selection and whole text. The grouping
// of the pane's own edits is in RichEditDeferred.cpp, the user's input in RichEditInput.cpp.

namespace zuv {

TRichEdit::TRichEdit(QWidget* parent)
    : QTextEdit(parent),
      steadyCaret_(new TSteadyCaret(*this)),
      qtDocument_(new QTextDocument(this)) {
  // The pane owns its documents (see UseOwnLayout).
  qtDocument_->setDefaultFont(document()->defaultFont());
  SetUpDocument(qtDocument_);
  setDocument(qtDocument_);
  setAcceptRichText(true);
  // The width at which a long line breaks without word wrap (see SetLineMode).
  setLineWrapColumnOrWidth(kWidestLine);
  // The control has no pop-up menu of its own.
  setContextMenuPolicy(Qt::NoContextMenu);
  SetFont(font());
  sel_ = QTextCursor(document());
  flushTimer_.setSingleShot(true);
  moveBackTimer_.setSingleShot(true);
  connect(&moveBackTimer_, &QTimer::timeout, this, [this] { MoveBackWhenIdle(); });
  connect(&flushTimer_, &QTimer::timeout, this, [this] {
    FlushEdits();
    ReplayHeldKeys();
  });
  for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
    connect(bar, &QScrollBar::actionTriggered, this, [this] { DropScrollWhenLaidOut(false); });
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { OnUserSelectionChange(); });
  connect(this, &QTextEdit::selectionChanged, this, [this] { OnUserSelectionChange(); });
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { FitWidthToLines(); });
}

// --- offsets --------------------------------------------------------------------------------

const TRichEdit::TBlockSpan& TRichEdit::BlockAt(const QTextBlock& block) const {
  block_ = {block.blockNumber(), block.position(), block.length()};
  return block_;
}

int TRichEdit::OffsetOfBlock(int block) const {
  if (block_.Number == block) return block_.Position + block;
  return BlockAt(document()->findBlockByNumber(block)).Position + block;
}

int TRichEdit::BlockOfOffset(int offset) const {
  const int count = document()->blockCount();
  // Passes go forward line by line: try the last answer and the next block first.
  for (int b : {hintBlock_, hintBlock_ + 1}) {
    if (b < count && OffsetOfBlock(b) <= offset &&
        (b + 1 == count || OffsetOfBlock(b + 1) > offset))
      return hintBlock_ = b;
  }
  int lo = 0;
  int hi = count - 1;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (OffsetOfBlock(mid) <= offset) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return hintBlock_ = lo;
}

int TRichEdit::TextLength() const {
  return document()->characterCount() - 1 + document()->blockCount() - 1;
}

int TRichEdit::ToQt(int offset) const {
  const int o = std::clamp(offset, 0, TextLength());
  // The block's offsets run from its first character to the LF of its CR LF.
  const int start = block_.Position + block_.Number;
  const TBlockSpan& b = block_.Number >= 0 && o >= start && o <= start + block_.Length
                            ? block_
                            : BlockAt(document()->findBlockByNumber(BlockOfOffset(o)));
  return b.Position + std::min(o - b.Position - b.Number, b.Length - 1);
}

int TRichEdit::FromQt(int position) const {
  if (block_.Number < 0 || position < block_.Position ||
      position >= block_.Position + block_.Length) {
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid()) return position - 1;
    BlockAt(block);
  }
  return position + block_.Number;
}

// --- lines ----------------------------------------------------------------------------------

int TRichEdit::LineCount() const {
  const int count = document()->blockCount();
  return document()->lastBlock().length() <= 1 ? count - 1 : count;
}

std::string TRichEdit::Line(int i) const {
  if (i < 0 || i >= document()->blockCount()) return {};
  if (i != cachedLine_) {
    cachedText_ = FromQtLine(document()->findBlockByNumber(i).text());
    cachedLine_ = i;
  }
  return cachedText_;
}

int TRichEdit::LineIndex(int i) const {
  if (i == -1) return OffsetOfBlock(BlockOfOffset(SelStart()));
  if (i < 0 || i >= document()->blockCount()) return -1;
  return OffsetOfBlock(i);
}

int TRichEdit::LineFromChar(int offset) const {
  return BlockOfOffset(std::clamp(offset, 0, TextLength()));
}

std::string TRichEdit::Text() const {
  std::string out;
  out.reserve(static_cast<size_t>(TextLength()));
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) out += "\r\n";
    out += FromQtLine(b.text());
  }
  return out;
}

// --- formats --------------------------------------------------------------------------------

TCharFormat TRichEdit::ToCharFormat(const QTextCharFormat& f) const {
  return FromQtFormat(f, document()->defaultFont(), defaultFormat_.Color);
}

QTextCharFormat TRichEdit::QtFormatOf(const TCharFormat& format, unsigned mask) const {
  return ToQtFormat(format, mask, shownFonts_);
}

std::optional<QTextCharFormat> TRichEdit::QtFormatAt(int position) const {
  std::optional<QTextCharFormat> f = StoredFormatAt(position);
  if (f && pendingFormat_ && position >= pendingFormat_->From && position < pendingFormat_->To)
    f->merge(pendingFormat_->Change);
  return f;
}

std::optional<QTextCharFormat> TRichEdit::StoredFormatAt(int position) const {
  const QTextBlock block = document()->findBlock(position);
  if (position < block.position() + block.length() - 1) {
    // A cursor after the character reports its format from a search of the document's
    // fragments; walking the block would cost a long line's every coloured letter.
    QTextCursor after(document());
    after.setPosition(position + 1);
    return after.charFormat();
  }
  // The break at the end of a block carries the character format of the block after it.
  const QTextBlock next = block.next();
  if (next.isValid()) return next.charFormat();
  return std::nullopt;
}

// The insertion point takes the format of the character before it; at the start of a line
// that has text, that of the line's first character.
QTextCharFormat TRichEdit::InsertionFormat() const {
  if (caretFormat_) return *caretFormat_;
  const int p = sel_.position();
  const QTextBlock block = sel_.block();
  std::optional<QTextCharFormat> f;
  if (p == block.position() && block.length() > 1) {
    f = QtFormatAt(p);
  } else if (p > 0) {
    f = QtFormatAt(p - 1);
  } else {
    f = QtFormatAt(0);
  }
  return f ? *f : QtFormatOf(defaultFormat_);
}

TCharFormat TRichEdit::CharFormatAt(int offset) const {
  const int p = ToQt(offset);
  if (auto f = QtFormatAt(p)) return ToCharFormat(*f);
  if (p > 0) return ToCharFormat(*QtFormatAt(p - 1));
  return defaultFormat_;
}

TCharFormat TRichEdit::SelFormat() const {
  if (sel_.hasSelection()) return ToCharFormat(*QtFormatAt(sel_.selectionStart()));
  return ToCharFormat(InsertionFormat());
}

// A pass colours a letter and then writes it: the colour waits, and goes in with the letter
// as one edit of the document, or into the document before anything else touches it.
void TRichEdit::SetSelFormat(const TCharFormat& format, unsigned mask) {
  const QTextCharFormat change = QtFormatOf(format, mask);
  if (mask & (fmSize | fmName | fmBold | fmItalic)) Widen(ExtentOf(change));
  if (!sel_.hasSelection()) {
    QTextCharFormat f = InsertionFormat();
    f.merge(change);
    caretFormat_ = f;
    return;
  }
  const int from = sel_.selectionStart();
  const int to = sel_.selectionEnd();
  if (pendingFormat_ && (pendingFormat_->From != from || pendingFormat_->To != to))
    ApplyPendingFormat();
  if (pendingFormat_) {
    pendingFormat_->Change.merge(change);
  } else {
    pendingFormat_ = TPendingFormat{from, to, change};
  }
  EditCursor();
  Edited(TChange::Format);
}

// Qt merges a format into every piece of the text it covers, about a microsecond a line: a
// font given to millions of lines held the window for seconds. A long stretch goes in a part
// at a time, each closed (Qt's layout lays the text out again in the background, the pane's
// own only the lines shown) and the windows repainted in between, every user input dropped.
void TRichEdit::ApplyPendingFormat() {
  constexpr int kFormatStepChars = 400000;
  if (!pendingFormat_) return;
  const TPendingFormat pending = *pendingFormat_;
  pendingFormat_.reset();
  NoteEditedLine(pending.From);
  for (int at = pending.From;;) {
    const int to = pending.To - at > kFormatStepChars ? at + kFormatStepChars : pending.To;
    QTextCursor& c = EditCursor();
    c.setPosition(at);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.mergeCharFormat(pending.Change);
    if (to == pending.To) break;
    relayoutAll_ = true;
    const bool flushing = flushing_;
    flushing_ = true;  // the program's own edit, reported when it was asked for
    CloseEditBlock();
    applyingFormat_ = true;  // the pictures show the stretches so far; nothing else is flushed
    PaintWindowsNow();
    applyingFormat_ = false;
    flushing_ = flushing;
    at = to;
  }
}

void TRichEdit::SetDefaultFormat(const TCharFormat& format) {
  defaultFormat_ = format;
  QFont font = document()->defaultFont();
  font.setFamilies(QStringList{ToQString(format.Name)});
  if (format.Size > 0) font.setPointSize(format.Size);
  Widen(ExtentOf(font));
  if (wordWrap_) SetLineMode(true);
  document()->setDefaultFont(font);
  // Text typed into an empty pane takes the format of its one block, as after SetText.
  if (document()->isEmpty()) {
    const QTextCharFormat empty = QtFormatOf(defaultFormat_);
    flushing_ = true;  // no change of the text
    QTextCursor(document()).setBlockCharFormat(empty);
    flushing_ = false;
    setCurrentCharFormat(empty);
  }
}

void TRichEdit::SetFont(const QFont& font) {
  // Without text shaping, as the control draws (no kerning, no ligatures); Cyrillic needs
  // none, scripts that do are still shaped. Laying out a changed line costs about half.
  QFont f = font;
  f.setStyleStrategy(QFont::PreferNoShaping);
  const TShownView view = ShownView();
  const TFontExtent extent = ExtentOf(f);
  TTextShape shape = ShapeOfDocument();
  shape.LongLines = false;
  if (!tall_ && NeedsOwnLayout(shape, extent) && !HasLongLineInDocument()) MoveToLayout(true);
  // The whole text takes the font (or is given it at once, by the font command).
  extent_ = extent;
  if (tall_) tallLayout_->SetLineHeight(extent_.LineHeight());
  if (wordWrap_) SetLineMode(true);
  setFont(f);
  document()->setDefaultFont(f);
  defaultFormat_ = WithFont(defaultFormat_, f);
  shownFonts_ = TShownFonts();  // a text of one font
  KeepView(view);
}

// --- lines --------------------------------------------------------------------------------

bool TRichEdit::WordWrap() const {
  return wordWrap_;
}

// A long line is laid out in pieces Qt can handle in either mode, so Qt's own relayout of a
// mode change takes no longer than the layout of a text just opened.
void TRichEdit::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  if (wrap && tall_ && WrapFits(ShapeOfDocument())) MoveToLayout(false);
  bool longLines = false;
  for (QTextBlock b = document()->begin(); b.isValid() && !longLines; b = b.next())
    longLines = b.length() > kLongLine;
  SetLineMode(longLines);
}

// Asked at every picture: a text that never had a long line is not looked at. The points are
// inside the lines' left end: Qt looks for a point left of every line through all of them.
bool TRichEdit::SlowLineInView() const {
  if (tall_ || !(longLineSeen_ || manyRunsSeen_)) return false;  // the pane's own layout has none
  const auto manyRuns = [](const QTextBlock& b) {
    int runs = 0;
    for (auto it = b.begin(); !it.atEnd() && runs <= kRunsOfSlowLine; ++it)
      ++runs;
    return runs > kRunsOfSlowLine;
  };
  const int x = static_cast<int>(document()->documentMargin()) + 1;
  const QTextBlock last = cursorForPosition(QPoint(x, viewport()->height() - 1)).block();
  for (QTextBlock b = cursorForPosition(QPoint(x, 1)).block(); b.isValid(); b = b.next()) {
    if (b.length() > kLongLine || (manyRunsSeen_ && manyRuns(b))) return true;
    if (b == last) break;
  }
  return false;
}

void TRichEdit::KeepLongLineLayouts() {
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
    if (b.length() > kLongLine) {
      b.layout()->setCacheEnabled(true);
      longLineSeen_ = true;
    }
}

// Qt lays a changed line out as the edit ends, and without word wrap a line too wide for it
// is never done: an edit that may make a long line (the replaced characters' lines, the
// neighbours a deleted break would join, and the inserted characters together) sets the line
// mode first. A few block look-ups: nothing for ordinary typing.
void TRichEdit::PrepareLineMode(int from, int to, int inserted) {
  if (wordWrap_) {
    // Every inserted character may be a line break, or a tab.
    TTextShape shape = ShapeOfDocument();
    shape.Lines += inserted;
    shape.Chars += inserted;
    shape.Tabs += inserted;
    shape.LongLines = true;
    if (lineWrapMode() == WidgetWidth && !WrapFits(shape)) SetLineMode(shape);
    return;
  }
  if (lineWrapMode() == FixedPixelWidth) return;
  const QTextBlock first = document()->findBlock(from);
  const QTextBlock last = document()->findBlock(to);
  int64_t chars = static_cast<int64_t>(inserted) + first.length();
  if (last != first) chars += last.length();
  if (from == to) chars += first.previous().length() + last.next().length();
  if (chars <= kLongLine) return;
  SetLineMode(true);
}

// Any edit, the user's or the program's, that makes a line long (a paste, a drop, lines
// joined) keeps its layout, as an opened text's. Only the changed characters' lines are
// looked at.
void TRichEdit::OnLinesChanged(int from, int added) {
  const QTextBlock last = document()->findBlock(from + added);
  for (QTextBlock b = document()->findBlock(from); b.isValid(); b = b.next()) {
    if (b.length() > kLongLine) {
      b.layout()->setCacheEnabled(true);
      longLineSeen_ = true;
    }
    if (b == last) break;
  }
}

// --- selection ------------------------------------------------------------------------------

int TRichEdit::SelStart() const {
  return FromQt(sel_.selectionStart());
}

int TRichEdit::SelLength() const {
  if (!sel_.hasSelection()) return 0;
  return FromQt(sel_.selectionEnd()) - FromQt(sel_.selectionStart());
}

void TRichEdit::SetSelStart(int offset) {
  const TSelectionMove move(*this);
  sel_.setPosition(ToQt(offset));
  caretFormat_.reset();
}

void TRichEdit::SetSelLength(int length) {
  const TSelectionMove move(*this);
  const int64_t end = static_cast<int64_t>(SelStart()) + length;
  const int to = ToQt(static_cast<int>(std::clamp<int64_t>(end, 0, TextLength())));
  // A negative length selects backwards from the selection start, as the control normalizes.
  sel_.setPosition(sel_.selectionStart());
  sel_.setPosition(to, QTextCursor::KeepAnchor);
  caretFormat_.reset();
}

std::string TRichEdit::SelText() const {
  if (!sel_.hasSelection()) return {};
  const int from = sel_.selectionStart();
  const int to = sel_.selectionEnd();
  std::string out;
  for (QTextBlock b = document()->findBlock(from); b.isValid() && b.position() <= to;
       b = b.next()) {
    const int first = std::max(from - b.position(), 0);
    const int last = std::min(to - b.position(), b.length() - 1);
    out += FromQtLine(QStringView(b.text()).mid(first, last - first));
    if (to > b.position() + b.length() - 1) out += "\r\n";
  }
  return out;
}

void TRichEdit::SetSelText(std::string_view text) {
  // Letters put in by a pass: no new line, nothing to measure.
  if (text.size() > static_cast<size_t>(kLongLine) || CountLineBreaks(text) > 0) {
    const TTextShape inserted = ShapeOf(text);
    if (!RoomForInsert(sel_.selectionStart(), sel_.selectionEnd(), inserted)) return;
    longestWord_ =
        std::max(longestWord_, JoinedWord(sel_.selectionStart(), sel_.selectionEnd(), inserted));
  }
  PrepareLineMode(sel_.selectionStart(), sel_.selectionEnd(), static_cast<int>(text.size()));
  tabs_ += std::count(text.begin(), text.end(), '\t');
  const TSelectionMove move(*this);
  // A format waiting for exactly these characters goes in with the new text.
  if (pendingFormat_ &&
      (pendingFormat_->From != sel_.selectionStart() || pendingFormat_->To != sel_.selectionEnd()))
    ApplyPendingFormat();
  const QTextCharFormat format =
      sel_.hasSelection() ? *QtFormatAt(sel_.selectionStart()) : InsertionFormat();
  pendingFormat_.reset();
  const int from = sel_.selectionStart();
  const int to = sel_.selectionEnd();
  // Letters replaced one for one inside a line leave every line where it was.
  NoteEditedLine(from);
  const bool linesKept = text.size() == static_cast<size_t>(to - from) &&
                         text.find_first_of("\r\n") == std::string_view::npos &&
                         to < block_.Position + block_.Length;
  QTextCursor& c = EditCursor();
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  const QString inserted = ToQtText(text);
  NoteInserted(inserted);
  c.insertText(inserted, format);
  sel_.setPosition(c.position());
  caretFormat_.reset();
  Edited(linesKept ? TChange::Text : TChange::Lines);
}

void TRichEdit::SelectAll() {
  SetSelStart(0);
  SetSelLength(TextLength());
}

// --- whole text -----------------------------------------------------------------------------

// Without a copy of the text into runs: a text file may be large. The text in the pane goes
// only once the memory for the new one is there: Qt cannot be stopped half-way through
// putting a text in, and a failure in its layout later would end the program.
void TRichEdit::SetText(std::string_view text) {
  const QString qtText = ToQtText(text);
  const TFontExtent extent = ExtentOf(ToQtFormat(defaultFormat_));
  const TTextShape shape = ShapeOf(text);
  const bool ownLayout = NeedsOwnLayout(shape, extent);
  EnsureMemoryFor(PaneMemoryBound(shape, ownLayout));
  extent_ = extent;
  shownFonts_ = TShownFonts();
  ReplaceDocument(defaultFormat_, shape, ownLayout,
                  [&] { EditCursor().insertText(qtText, QtFormatOf(defaultFormat_)); });
}

void TRichEdit::SetRichText(const TRichText& text) {
  PutRichText(text, std::nullopt);
}

void TRichEdit::PutRichText(const TRichText& text, std::optional<bool> ownLayout) {
  TShownFonts shown = TShownFonts::For(text);
  const TFontExtent extent = ExtentOf(text, shown);
  const TTextShape shape = ShapeOf(text);
  const bool own = ownLayout.value_or(NeedsOwnLayout(shape, extent));
  // As SetText; a move between layouts keeps the text it has.
  if (!ownLayout) EnsureMemoryFor(PaneMemoryBound(shape, own));
  extent_ = extent;
  shownFonts_ = std::move(shown);
  ReplaceDocument(text.Runs.empty() ? defaultFormat_ : text.Runs[0].Format, shape, own,
                  [&] { InsertRuns(text, std::nullopt); });
  QTextCursor& c = EditCursor();
  for (const TParagraph& p : text.Paragraphs) {
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(p.Line));
    if (!block.isValid()) break;
    c.setPosition(block.position());
    c.setBlockFormat(ToQtBlockFormat(p.Format));
  }
}

void TRichEdit::ReplaceDocument(const TCharFormat& firstFormat, const TTextShape& shape,
                                bool ownLayout, const std::function<void()>& insert) {
  const TSelectionMove move(*this);
  // A new text gets a new buffer: removed text would keep its characters in the document
  // until the buffer fills up, a second big file taking the memory of two.
  pendingFormat_.reset();
  // A scroll asked for in the old text has nothing to do with the new one.
  scrollTargets_.clear();
  scrollWhenLaidOut_ = false;
  keysWaitForLayout_ = false;
  keptTopLine_ = -1;
  if (blockOpen_) CloseEditBlock();
  UseOwnLayout(ownLayout);
  flushing_ = true;  // the program's own change, reported below
  document()->clear();
  // The widget's caret stays at the start, before a line break that goes again once the text
  // is in: text put in at the caret would move it to the end, and showing the selection
  // then would lay out the whole text to measure the way back.
  QTextCursor(document()).insertBlock();
  setTextCursor(QTextCursor(document()));
  flushing_ = false;
  // The line mode is set on the empty document, before the text is laid out.
  tabs_ = shape.Tabs;
  longLineSeen_ = false;  // until the text put in shows one
  manyRunsSeen_ = false;
  longestWord_ = shape.LongestWord;
  replacing_ = true;  // measured by the text once it is in
  SetLineMode(shape);
  QTextCursor& c = EditCursor();
  c.setPosition(0);
  c.setBlockCharFormat(QtFormatOf(firstFormat));
  c.setPosition(1);
  c.setBlockCharFormat(QtFormatOf(firstFormat));
  relayoutAll_ = true;
  replacing_ = false;
  insert();
  c.setPosition(0);
  c.deleteChar();
  // Laid out when the edits are flushed, and kept.
  if (shape.LongLines) KeepLongLineLayouts();
  sel_.setPosition(0);
  caretFormat_.reset();
  Edited();
  if (wordWrap_ && lineWrapMode() != WidgetWidth) SetLineMode(shape);
}

// Inserts runs at the edit cursor, each in its format, or all in one format when given.
void TRichEdit::InsertRuns(const TRichText& text, const std::optional<QTextCharFormat>& format) {
  if (!format && text.Runs.size() > kRunsOfSlowLine) manyRunsSeen_ = true;
  QTextCursor& c = EditCursor();
  for (const TTextRun& run : text.Runs) {
    const QString inserted = ToQtText(run.Text);
    NoteInserted(inserted);
    c.insertText(inserted, format ? *format : QtFormatOf(run.Format));
  }
}

TRichText TRichEdit::RichText() const {
  // The document as it will be once a waiting format is in; nothing the caller can see
  // changes.
  const_cast<TRichEdit*>(this)->ApplyPendingFormat();
  return RichTextOf(*document(), defaultFormat_.Color);
}

// --- find -----------------------------------------------------------------------------------

int TRichEdit::FindText(std::string_view text, int startPos, int length, bool wholeWord,
                        bool matchCase) const {
  if (text.empty()) return -1;
  QTextDocument::FindFlags flags;
  if (wholeWord) flags |= QTextDocument::FindWholeWords;
  if (matchCase) flags |= QTextDocument::FindCaseSensitively;
  const int start = std::clamp(startPos, 0, TextLength());
  const int64_t end =
      std::min<int64_t>(static_cast<int64_t>(start) + std::max(length, 0), TextLength());
  QTextCursor from(document());
  from.setPosition(ToQt(start));
  const QTextCursor found = document()->find(ToQString(text), from, flags);
  if (found.isNull()) return -1;
  const int offset = FromQt(found.selectionStart());
  if (offset + static_cast<int64_t>(text.size()) > end) return -1;
  return offset;
}

}  // namespace zuv
