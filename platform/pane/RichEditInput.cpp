// The user's input into the pane: typing, paste, drops and the clipboard, and the changes
// the user makes, which the pane reports as the control does.
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>
#include <cerrno>
#include <new>

#include "core/FileMessages.h"
#include "core/LineBreaks.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/MemoryUse.h"
#include "platform/pane/PaneMimeData.h"
#include "platform/pane/QtFormat.h"
#include "platform/pane/RichEdit.h"
#include "platform/rtf/RtfReader.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

// Qt's parse of the HTML it writes took some 20 bytes a character of it on Qt 6.4 (its
// document, its parser's nodes and their styles: 356 MB for 100,000 lines); twice that, for
// a margin.
constexpr int kHtmlParseBytesPerChar = 40;

// A character of a key press that reaches OnKeyPress: printable, Backspace, Enter, Tab. Escape
// types nothing: it is no edit of the text.
bool IsTypedCharacter(const QString& text) {
  if (text.size() != 1) return false;
  const char16_t c = text[0].unicode();
  return c >= 0x20 || c == '\b' || c == '\r' || c == '\t';
}

// Typed text as a paste puts it in: a character the code page lacks becomes "?", so that what
// the pane shows is what a save writes.
QString InCodePage(const QString& text) {
  return ToQString(FromQString(text));
}

}  // namespace

void TRichEdit::CopyToClipboard() {
  FlushEdits();
  copy();
}

void TRichEdit::CutToClipboard() {
  FlushEdits();
  if (!isReadOnly()) PrepareLineMode(sel_.selectionStart(), sel_.selectionEnd(), 0);
  cut();
}

void TRichEdit::PasteFromClipboard() {
  FlushEdits();
  paste();
}

bool TRichEdit::MayUserInsert(const TTextShape& inserted) {
  if (isReadOnly()) return false;
  if (maxLength_ > 0 && TextLength() - SelLength() + inserted.Chars > maxLength_) return false;
  const QTextCursor c = textCursor();
  return (inserted.Lines == 1 && inserted.Chars <= kLongLine) ||
         RoomForInsert(c.selectionStart(), c.selectionEnd(), inserted);
}

// Qt puts its caret where the text is dropped, and then has it inserted; the program's
// selection stays where it was.
void TRichEdit::dropEvent(QDropEvent* e) {
  FlushEdits();
  dropping_ = true;
  QTextEdit::dropEvent(e);
  dropping_ = false;
}

// The copy keeps each letter's own font, where the text is shown in others too.
QMimeData* TRichEdit::createMimeDataFromSelection() const {
  const_cast<TRichEdit*>(this)->ApplyPendingFormat();
  const QTextCursor c = textCursor();
  try {
    return new TPaneMimeData(
        RichTextOf(*document(), c.selectionStart(), c.selectionEnd(), defaultFormat_.Color),
        document()->defaultFont());
  } catch (const std::bad_alloc&) {
    ShowError("Текст не скопирован: " + FileProblemText(ENOMEM));
    return new QMimeData;
  }
}

// Pasted and dropped text enters as our own runs: the document keeps only formatted text in
// blocks, a line separator becomes a line break, and the length limit holds. Memory short
// for it leaves the text as it was, as for a text opened.
void TRichEdit::insertFromMimeData(const QMimeData* source) {
  FlushEdits();
  if (dropping_) {
    const TSelectionMove move(*this);
    sel_ = textCursor();
    sel_.clearSelection();
  }
  try {
    TRichText text;
    const TRichText* pasted = &text;
    const bool rich = TakePasted(*source, text, pasted);
    if (!pasted->Runs.empty()) InsertPasted(*pasted, rich);
  } catch (const std::bad_alloc&) {
    ShowError("Текст не вставлен: " + FileProblemText(ENOMEM));
  }
}

// In plain-text mode the characters alone; in RTF mode the formats of the program's own copy,
// or of what else the clipboard holds. The program's own copy is taken as it is, with no
// conversion at all.
bool TRichEdit::TakePasted(const QMimeData& source, TRichText& text,
                           const TRichText*& pasted) const {
  const auto* own = dynamic_cast<const TPaneMimeData*>(&source);
  if (own && !plainText_) {
    pasted = &own->Text();
    return true;
  }
  if (own) {
    text.Runs.push_back({own->PlainText(), defaultFormat_});
    return false;
  }
  if (!plainText_ && source.hasFormat(TPaneMimeData::RtfFormat())) {
    const QByteArray rtf = source.data(TPaneMimeData::RtfFormat());
    std::optional<TRichText> read =
        ReadRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size())));
    if (read && !read->Runs.empty()) {
      text = std::move(*read);
      return true;
    }
  }
  if (!plainText_ && source.hasHtml()) {
    const QString html = source.html();
    // Qt's parse of HTML has no guard of its own.
    EnsureMemoryFor(int64_t{kHtmlParseBytesPerChar} * html.size());
    QTextDocument document;
    document.setDefaultFont(this->document()->defaultFont());
    document.setHtml(html);
    text = RichTextOf(document, defaultFormat_.Color);
    return true;
  }
  if (source.hasText()) text.Runs.push_back({FromQtLine(source.text()), defaultFormat_});
  return false;
}

void TRichEdit::InsertPasted(const TRichText& text, bool rich) {
  const TTextShape shape = ShapeOf(text);
  TShownFonts shown = shownFonts_;
  const bool shownAsBefore = !rich || shown.Take(text);
  // Pasted fonts count for how tall the text may be laid out.
  const TFontExtent extent = extent_;
  if (rich) Widen(ExtentOf(text, shown));
  if (!MayUserInsert(shape)) {
    extent_ = extent;
    return;
  }
  if (!shownAsBefore) {
    PutWithPaste(text);
    return;
  }
  // Qt cannot be stopped half-way through putting the text in.
  try {
    EnsureMemoryFor(PaneMemoryBound(shape, tall_));
  } catch (const std::bad_alloc&) {
    extent_ = extent;
    throw;
  }
  shownFonts_ = std::move(shown);
  longestWord_ =
      std::max(longestWord_, JoinedWord(sel_.selectionStart(), sel_.selectionEnd(), shape));
  PrepareLineMode(sel_.selectionStart(), sel_.selectionEnd(), static_cast<int>(shape.Chars));
  tabs_ += shape.Tabs;
  const QTextCharFormat format =
      sel_.hasSelection() ? *QtFormatAt(sel_.selectionStart()) : InsertionFormat();
  {
    const TSelectionMove move(*this);
    QTextCursor& c = EditCursor();
    c.setPosition(sel_.selectionStart());
    c.setPosition(sel_.selectionEnd(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    InsertRuns(text, rich ? std::nullopt : std::optional<QTextCharFormat>(format));
    sel_.setPosition(c.position());
    caretFormat_.reset();
    modified_ = true;
    Edited();
  }
  FlushEdits();
}

// A paste that takes the text past the fonts it may be shown in puts the whole text in again,
// shown in fewer: the pasted text goes in as part of it, and is never shown in all its own.
void TRichEdit::PutWithPaste(const TRichText& pasted) {
  const int from = FromQt(sel_.selectionStart());
  const int to = FromQt(sel_.selectionEnd());
  size_t length = 0;
  for (const TTextRun& run : pasted.Runs)
    length += run.Text.size();
  // Measured, laid out and made sure of memory for as a text opened.
  PutRichText(Spliced(RichText(), from, to, pasted), std::nullopt);
  SetSelStart(from + static_cast<int>(length));
  ScrollCaretWhenLaidOut();  // as a paste shows its end
  FlushEdits();
}

void TRichEdit::keyPressEvent(QKeyEvent* e) {
  if (const QString typed = InCodePage(e->text()); typed != e->text()) {
    QKeyEvent converted(e->type(), e->key(), e->modifiers(), typed, e->isAutoRepeat(), e->count());
    keyPressEvent(&converted);
    e->setAccepted(converted.isAccepted());
    return;
  }
  // Alt with a character is a menu key in the system's control, never typing; Ctrl+Alt is
  // AltGr on some keyboards and types.
  const Qt::KeyboardModifiers altOrCtrl = e->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
  if (altOrCtrl == Qt::AltModifier && IsTypedCharacter(e->text())) {
    e->ignore();
    return;
  }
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
    if ((c >= QChar(0x20) || c == QLatin1Char('\t')) && !isReadOnly() &&
        !MayUserInsert({1, 1, false})) {
      e->accept();
      return;
    }
    const QTextCursor at = textCursor();
    if (c == QLatin1Char('\r') && !isReadOnly() &&
        !RoomForInsert(at.selectionStart(), at.selectionEnd(), {2, 1, false})) {
      e->accept();
      return;
    }
  }
  if (!isReadOnly()) {
    const QTextCursor c = textCursor();
    PrepareLineMode(c.selectionStart(), c.selectionEnd(), static_cast<int>(e->text().size()));
    tabs_ += e->text().count(QLatin1Char('\t'));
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

void TRichEdit::inputMethodEvent(QInputMethodEvent* e) {
  const QString commit = InCodePage(e->commitString());
  if (commit == e->commitString()) {
    QTextEdit::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent converted(e->preeditString(), e->attributes());
  converted.setCommitString(commit, e->replacementStart(), e->replacementLength());
  QTextEdit::inputMethodEvent(&converted);
  e->setAccepted(converted.isAccepted());
}

void TRichEdit::OnUserContentsChange() {
  DropCaches();
  if (flushing_) return;  // the pane's own edits, already reported
  if (tall_) moveBackTimer_.start(0);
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

}  // namespace zuv
