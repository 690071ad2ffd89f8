#include "platform/RichEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <set>

#include "platform/Cp1251.h"
#include "platform/QtFormat.h"
#include "platform/UserInput.h"

namespace zuv {

namespace {

// During bulk edits, the layout stops before an edit block closes whose changed lines hold
// more characters than this: Qt would lay them out again for some 15 ms or more.
constexpr int kBulkLayoutChars = 100000;
// How often a caret waiting for the background layout looks whether its line is laid out.
constexpr int kCatchUpInterval = 50;

// Panes that hold an open edit block or a selection not yet shown.
std::set<TRichEdit*>& PendingPanes() {
  static std::set<TRichEdit*> panes;
  return panes;
}

// Windows-1251 text with CR LF, CR or LF breaks -> Qt text whose breaks make blocks.
// One pass, in place: a whole text file goes through here when it is opened.
QString ToQtText(std::string_view text) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* d = out.data();
  qsizetype n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == '\r' || b == '\n') {
      if (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      d[n++] = QChar::ParagraphSeparator;
    } else {
      d[n++] = QChar(Cp1251ToUnicode(b));
    }
  }
  out.truncate(n);
  return out;
}

// Text of a block to Windows-1251; a line separator inside it (from pasted or foreign text)
// becomes a line break.
std::string FromQtLine(QStringView text) {
  std::string out(static_cast<size_t>(text.size()), '\0');
  size_t n = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    // Latin and Russian letters first: a pass converts every line of the text.
    if (u < 0x80) {
      out[n++] = static_cast<char>(u);
    } else if (u >= 0x0410 && u <= 0x044F) {
      out[n++] = static_cast<char>(0xC0 + (u - 0x0410));
    } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
      out.resize(out.size() + 1);
      out[n++] = '\r';
      out[n++] = '\n';
    } else {
      out[n++] = UnicodeToCp1251(u);
    }
  }
  return out;
}

// Input that works on the caret or the selection: the caret must be where the program put it,
// even if Qt has to lay the text out up to it at once. Moving the mouse or the wheel waits.
bool ActsAtTheCaret(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// A character of a key press that reaches OnKeyPress: printable, Backspace, Enter, Tab, Escape.
bool IsTypedCharacter(const QString& text) {
  if (text.size() != 1) return false;
  const char16_t c = text[0].unicode();
  return c >= 0x20 || c == '\b' || c == '\r' || c == '\t' || c == 0x1B;
}

// Runs of a document; the break at the end of a block carries the character format of the
// block after it.
TRichText RichTextOf(const QTextDocument& document, TColor defaultColor) {
  TRichText out;
  auto add = [&](std::string text, const QTextCharFormat& qtFormat) {
    const TCharFormat format = FromQtFormat(qtFormat, document.defaultFont(), defaultColor);
    if (!out.Runs.empty() && out.Runs.back().Format == format) {
      out.Runs.back().Text += text;
    } else {
      out.Runs.push_back({std::move(text), format});
    }
  };
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b != document.begin()) add("\r\n", b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it)
      add(FromQtLine(it.fragment().text()), it.fragment().charFormat());
  }
  return out;
}

}  // namespace

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent) {
  document()->setUndoRedoEnabled(false);
  // Left to right, as the control: Qt then needs no scan of a line to find its direction.
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(option);
  setAcceptRichText(true);
  SetFont(font());
  sel_ = QTextCursor(document());
  flushTimer_.setSingleShot(true);
  connect(&flushTimer_, &QTimer::timeout, this, [this] { FlushEdits(); });
  connect(document(), &QTextDocument::contentsChanged, this, [this] { OnUserContentsChange(); });
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { OnUserSelectionChange(); });
  connect(this, &QTextEdit::selectionChanged, this, [this] { OnUserSelectionChange(); });
}

TRichEdit::~TRichEdit() {
  FlushEdits();
  PendingPanes().erase(this);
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
  return f ? *f : ToQtFormat(defaultFormat_);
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
  const QTextCharFormat change = ToQtFormat(format, mask);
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

void TRichEdit::ApplyPendingFormat() {
  if (!pendingFormat_) return;
  QTextCursor& c = EditCursor();
  NoteEditedLine(pendingFormat_->From);
  c.setPosition(pendingFormat_->From);
  c.setPosition(pendingFormat_->To, QTextCursor::KeepAnchor);
  c.mergeCharFormat(pendingFormat_->Change);
  pendingFormat_.reset();
}

void TRichEdit::SetDefaultFormat(const TCharFormat& format) {
  defaultFormat_ = format;
  QFont font = document()->defaultFont();
  font.setFamilies(QStringList{ToQString(format.Name)});
  if (format.Size > 0) font.setPointSize(format.Size);
  document()->setDefaultFont(font);
}

void TRichEdit::SetFont(const QFont& font) {
  // Without text shaping, as the control draws (no kerning, no ligatures); Cyrillic needs
  // none, scripts that do are still shaped. Laying out a changed line costs about half.
  QFont f = font;
  f.setStyleStrategy(QFont::PreferNoShaping);
  setFont(f);
  document()->setDefaultFont(f);
  defaultFormat_ = WithFont(defaultFormat_, f);
}

bool TRichEdit::WordWrap() const {
  return lineWrapMode() != QTextEdit::NoWrap;
}

void TRichEdit::SetWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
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
  const int oldStart = SelStart();
  const int oldLength = SelLength();
  sel_.setPosition(ToQt(offset));
  caretFormat_.reset();
  SelectionMoved(oldStart, oldLength);
}

void TRichEdit::SetSelLength(int length) {
  const int oldStart = SelStart();
  const int oldLength = SelLength();
  const int64_t end = static_cast<int64_t>(oldStart) + length;
  const int to = ToQt(static_cast<int>(std::clamp<int64_t>(end, 0, TextLength())));
  // A negative length selects backwards from the selection start, as the control normalizes.
  sel_.setPosition(sel_.selectionStart());
  sel_.setPosition(to, QTextCursor::KeepAnchor);
  caretFormat_.reset();
  SelectionMoved(oldStart, oldLength);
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
  const int oldStart = SelStart();
  const int oldLength = SelLength();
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
  c.insertText(ToQtText(text), format);
  sel_.setPosition(c.position());
  caretFormat_.reset();
  Edited(linesKept ? TChange::Text : TChange::Lines);
  SelectionMoved(oldStart, oldLength);
}

void TRichEdit::SelectAll() {
  SetSelStart(0);
  SetSelLength(TextLength());
}

// The scroll happens when the edits are flushed: first to the caret of the next to last call,
// then to the last, so that a question's word shows with the lines below it.
void TRichEdit::ScrollCaret() {
  bulk_ = false;
  if (layoutStopped_) ResumeLayout();
  if (scrollTargets_.size() == 2) scrollTargets_.erase(scrollTargets_.begin());
  scrollTargets_.push_back(sel_.position());
  MarkPending();
}

// --- whole text -----------------------------------------------------------------------------

// Without a copy of the text into runs: a text file may be large.
void TRichEdit::SetText(std::string_view text) {
  ReplaceDocument(defaultFormat_,
                  [&] { EditCursor().insertText(ToQtText(text), ToQtFormat(defaultFormat_)); });
}

void TRichEdit::SetRichText(const TRichText& text) {
  ReplaceDocument(text.Runs.empty() ? defaultFormat_ : text.Runs[0].Format,
                  [&] { InsertRuns(text, std::nullopt); });
}

void TRichEdit::ReplaceDocument(const TCharFormat& firstFormat,
                                const std::function<void()>& insert) {
  const int oldStart = SelStart();
  const int oldLength = SelLength();
  // A new text gets a new buffer: removed text would keep its characters in the document
  // until the buffer fills up, a second big file taking the memory of two.
  pendingFormat_.reset();
  if (blockOpen_) CloseEditBlock();
  flushing_ = true;  // the program's own change, reported below
  document()->clear();
  flushing_ = false;
  QTextCursor& c = EditCursor();
  c.setBlockCharFormat(ToQtFormat(firstFormat));
  insert();
  sel_.setPosition(0);
  caretFormat_.reset();
  Edited();
  SelectionMoved(oldStart, oldLength);
}

// Inserts runs at the edit cursor, each in its format, or all in one format when given.
void TRichEdit::InsertRuns(const TRichText& text, const std::optional<QTextCharFormat>& format) {
  QTextCursor& c = EditCursor();
  for (const TTextRun& run : text.Runs)
    c.insertText(ToQtText(run.Text), format ? *format : ToQtFormat(run.Format));
}

TRichText TRichEdit::RichText() const {
  // The document as it will be once a waiting format is in; nothing the caller can see
  // changes.
  const_cast<TRichEdit*>(this)->ApplyPendingFormat();
  return RichTextOf(*document(), defaultFormat_.Color);
}

// --- find and clipboard ---------------------------------------------------------------------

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

void TRichEdit::CopyToClipboard() {
  FlushEdits();
  copy();
}

void TRichEdit::CutToClipboard() {
  FlushEdits();
  cut();
}

void TRichEdit::PasteFromClipboard() {
  FlushEdits();
  paste();
}

bool TRichEdit::MayUserInsert(int length) const {
  if (isReadOnly()) return false;
  return maxLength_ <= 0 || static_cast<int64_t>(TextLength()) - SelLength() + length <= maxLength_;
}

// Pasted and dropped text enters as our own runs: the document keeps only formatted text in
// blocks, a line separator becomes a line break, and the length limit holds.
void TRichEdit::insertFromMimeData(const QMimeData* source) {
  FlushEdits();
  TRichText text;
  bool rich = false;
  if (source->hasHtml() && acceptRichText()) {
    QTextDocument pasted;
    pasted.setDefaultFont(document()->defaultFont());
    pasted.setHtml(source->html());
    text = RichTextOf(pasted, defaultFormat_.Color);
    rich = true;
  } else if (source->hasText()) {
    text.Runs.push_back({FromQtLine(source->text()), defaultFormat_});
  }
  int length = 0;
  for (const TTextRun& run : text.Runs)
    length += static_cast<int>(run.Text.size());
  if (text.Runs.empty() || !MayUserInsert(length)) return;
  const QTextCharFormat format =
      sel_.hasSelection() ? *QtFormatAt(sel_.selectionStart()) : InsertionFormat();
  const int oldStart = SelStart();
  const int oldLength = SelLength();
  QTextCursor& c = EditCursor();
  c.setPosition(sel_.selectionStart());
  c.setPosition(sel_.selectionEnd(), QTextCursor::KeepAnchor);
  c.removeSelectedText();
  InsertRuns(text, rich ? std::nullopt : std::optional<QTextCharFormat>(format));
  sel_.setPosition(c.position());
  caretFormat_.reset();
  modified_ = true;
  Edited();
  SelectionMoved(oldStart, oldLength);
  FlushEdits();
}

// --- events ---------------------------------------------------------------------------------

bool TRichEdit::event(QEvent* e) {
  if (IsUserInput(e->type())) Flush(ActsAtTheCaret(e->type()));
  return QTextEdit::event(e);
}

bool TRichEdit::viewportEvent(QEvent* e) {
  // Nothing is painted from the layout of a document with an open edit block.
  if (IsUserInput(e->type())) {
    Flush(ActsAtTheCaret(e->type()));
  } else if (e->type() == QEvent::Paint) {
    FlushEdits();
  }
  return QTextEdit::viewportEvent(e);
}

void TRichEdit::keyPressEvent(QKeyEvent* e) {
  if (IsTypedCharacter(e->text())) {
    if (OnKeyPress) {
      char key = UnicodeToCp1251(e->text()[0].unicode());
      OnKeyPress(key);
      if (key == 0) {
        e->accept();
        return;
      }
    }
    const QChar c = e->text()[0];
    if ((c >= QChar(0x20) || c == QLatin1Char('\t')) && !isReadOnly() && !MayUserInsert(1)) {
      e->accept();
      return;
    }
  }
  // Shift+Enter would put a line separator inside the block: make it a real line break.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      (e->modifiers() & Qt::ShiftModifier)) {
    QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                    e->isAutoRepeat(), e->count());
    QTextEdit::keyPressEvent(&plain);
    e->setAccepted(plain.isAccepted());
    return;
  }
  QTextEdit::keyPressEvent(e);
}

void TRichEdit::OnUserContentsChange() {
  DropCaches();
  if (flushing_) return;  // the pane's own edits, already reported
  modified_ = true;
  if (OnChange) OnChange();
}

void TRichEdit::OnUserSelectionChange() {
  if (flushing_ || selectionPending_) return;
  const QTextCursor now = textCursor();
  if (now.anchor() == sel_.anchor() && now.position() == sel_.position()) return;
  sel_ = now;
  caretFormat_.reset();
  if (OnSelectionChange) OnSelectionChange();
}

// --- grouping of the pane's own edits -------------------------------------------------------

QTextCursor& TRichEdit::EditCursor() {
  if (!blockOpen_) {
    editBlock_ = QTextCursor(document());
    editBlock_.beginEditBlock();
    blockOpen_ = true;
    MarkPending();
  }
  return editBlock_;
}

void TRichEdit::Edited(TChange change) {
  if (change == TChange::Lines) DropCaches();
  if (change == TChange::Text) cachedLine_ = -1;
  modified_ = true;
  if (OnChange) OnChange();
}

void TRichEdit::DropCaches() {
  cachedLine_ = -1;
  block_.Number = -1;
}

void TRichEdit::SelectionMoved(int oldStart, int oldLength) {
  MarkPending();
  if ((SelStart() != oldStart || SelLength() != oldLength) && OnSelectionChange)
    OnSelectionChange();
}

void TRichEdit::MarkPending() {
  selectionPending_ = true;
  PendingPanes().insert(this);
  if (!flushTimer_.isActive()) flushTimer_.start(0);
}

void TRichEdit::FlushEdits() {
  Flush(false);
}

void TRichEdit::Flush(bool force) {
  if (!blockOpen_ && !selectionPending_) return;
  flushing_ = true;
  ApplyPendingFormat();
  if (blockOpen_) CloseEditBlock();
  if (selectionPending_ && (force || !scrollTargets_.empty() || SelectionLaidOut())) {
    if (layoutStopped_) ResumeLayout();
    ShowSelection();
    selectionPending_ = false;
    catchingUp_ = false;
  }
  flushing_ = false;
  if (!selectionPending_) {
    PendingPanes().erase(this);
    flushTimer_.stop();
  } else if (!layoutStopped_) {
    flushTimer_.start(kCatchUpInterval);  // until Qt's layout reaches the caret
  }
}

void TRichEdit::CloseEditBlock() {
  blockOpen_ = false;
  if (bulk_ && !layoutStopped_ && editedChars_ > kBulkLayoutChars) StopLayout();
  editedChars_ = 0;
  lastEditedBlock_ = -1;
  editBlock_.endEditBlock();
  editBlock_ = QTextCursor();
}

// Counts the characters of the lines the open edit block has changed: what Qt will lay out
// again when it closes. A pass goes forward, so a line once left is not counted twice.
void TRichEdit::NoteEditedLine(int position) {
  FromQt(position);
  if (block_.Number == lastEditedBlock_) return;
  lastEditedBlock_ = block_.Number;
  editedChars_ += block_.Length;
}

// A line waiting for Qt's layout in the background: showing the caret there would lay out
// everything before it at once.
bool TRichEdit::SelectionLaidOut() const {
  if (layoutStopped_) return false;
  if (!catchingUp_ || !isVisible()) return true;
  const QTextLayout* layout = sel_.block().layout();
  return layout && layout->lineCount() > 0;
}

void TRichEdit::ShowSelection() {
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const int x = h->value();
  const int y = v->value();
  const int last = document()->characterCount() - 1;
  for (int target : scrollTargets_) {
    QTextCursor c(document());
    c.setPosition(std::clamp(target, 0, last));
    setTextCursor(c);
  }
  setTextCursor(sel_);
  if (scrollTargets_.empty()) {
    h->setValue(x);
    v->setValue(y);
  }
  scrollTargets_.clear();
}

void TRichEdit::BeginBulkEdits() {
  bulk_ = true;
}

void TRichEdit::EndBulkEdits() {
  bulk_ = false;
  if (layoutStopped_) {
    Flush(false);
    ResumeLayout();
  }
  FlushEdits();
}

void TRichEdit::StopLayout() {
  layoutStopped_ = true;
  viewport()->setUpdatesEnabled(false);  // the picture stays as it was
  document()->setLayoutEnabled(false);
}

void TRichEdit::ResumeLayout() {
  layoutStopped_ = false;
  catchingUp_ = true;
  document()->setLayoutEnabled(true);  // lays the whole text out again, lazily
  viewport()->setUpdatesEnabled(true);
}

void TRichEdit::FlushAll() {
  const std::set<TRichEdit*> panes = PendingPanes();
  for (TRichEdit* pane : panes)
    pane->FlushEdits();
}

}  // namespace zuv
