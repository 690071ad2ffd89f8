#include "common/TextCommands.h"

#include <cerrno>
#include <new>
#include <utility>
#include <vector>

#include "core/FileMessages.h"
#include "core/Letters.h"
#include "core/Utf8Text.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

bool AskYesNo(const std::string& text) {
  return MessageBox(text, "Внимание", TMsgIcon::Warning, TMsgButtons::YesNo, mrNo) == mrYes;
}

bool CheckUnsavedEdits(bool confirm, bool modified) {
  return confirm && modified &&
         !AskYesNo("Результаты редактирования будут потеряны. Продолжить операцию?");
}

namespace {

// What the pane cannot keep of an RTF document, named once as it opens, so that a save
// never drops it unnoticed.
std::string UnkeptRtfMessage(const std::string& name, unsigned unkept) {
  static constexpr std::pair<unsigned, const char*> kParts[] = {
      {rtfPictures, "рисунки"}, {rtfObjects, "объекты"},     {rtfTables, "таблицы"},
      {rtfFootnotes, "сноски"}, {rtfHeaders, "колонтитулы"}, {rtfComments, "примечания"}};
  std::vector<const char*> parts;
  for (const auto& [part, noun] : kParts)
    if (unkept & part) parts.push_back(noun);
  std::string list;
  for (size_t i = 0; i < parts.size(); ++i)
    list += (i == 0 ? "" : i + 1 == parts.size() ? " и " : ", ") + std::string(parts[i]);
  std::string text = "В файле \"" + name + "\" есть " + list +
                     ": редактор их не показывает, и при сохранении текста они пропадут.";
  if (unkept & rtfTables) text += " От таблиц останется только текст их ячеек.";
  return text;
}

}  // namespace

bool ReadFileToEditor(TRichEdit& editor, const std::string& name, bool rtf, std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(name, bytes, &error)) return false;
  // Memory short after the read: reported as the read reports it; the pane keeps its text.
  try {
    // A file named as RTF whose content is not RTF is read as plain text.
    unsigned unkept = 0;
    std::optional<TRichText> rich = rtf ? ReadRtf(bytes, &unkept) : std::nullopt;
    const TLineRoom room = rich ? editor.RoomFor(*rich) : editor.RoomFor(bytes);
    if (!room.Fits()) {
      error = CannotShowFileMessage(name, room);
      return false;
    }
    if (rich) {
      editor.SetRichText(*rich);
      if (unkept) ShowWarning(UnkeptRtfMessage(name, unkept));
    } else {
      // The text still opens as it is: the user decides whether to convert the file.
      if (IsNonAsciiUtf8(bytes)) ShowWarning(Utf8FileMessage(name, TFileKind::Text));
      editor.SetText(bytes);  // the pane reads CR LF, LF and CR breaks alike: no copy
    }
  } catch (const std::bad_alloc&) {
    error = CannotReadMessage(name, ENOMEM);
    return false;
  }
  return true;
}

bool SaveEditorToFile(const TRichEdit& editor, const std::string& name, std::string& error) {
  return editor.PlainText() ? WriteTextFile(name, editor.Text(), &error)
                            : WriteFileAtomically(name, WriteRtf(editor.RichText()), &error);
}

bool HasExtension(const std::string& name, const std::string& upperExtension) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  return UpperCaseWord(name.substr(dot, 4)) == upperExtension;
}

void SetEditorWordWrap(TRichEdit& editor, bool wrap) {
  // The pane lays its lines out again by itself when the wrap changes.
  if (editor.WordWrap() != wrap) editor.SetWordWrap(wrap);
}

void SelectAllText(TRichEdit& editor) {
  ShowEditorBusy(editor);
  editor.SelectAll();
  HideEditorBusy(editor);
}

bool ChooseEditorFont(TRichEdit& editor, bool effects) {
  const TColor color = editor.DefaultFormat().Color;
  const std::optional<TFontChoice> chosen = Dialogs().ChooseFont({editor.font(), color}, effects);
  if (!chosen) return false;
  const TLineRoom room = editor.RoomIn(chosen->Font);
  if (!room.Fits()) {
    ShowError(CannotChangeFontMessage(room));
    return false;
  }
  const int caret = editor.SelStart();
  editor.SetFont(chosen->Font);
  unsigned mask = fmSize | fmName | fmStyle;
  if (chosen->Color != color) {
    TCharFormat format = editor.DefaultFormat();
    format.Color = chosen->Color;
    editor.SetDefaultFormat(format);
    mask |= fmColor;
  }
  editor.SelectAll();
  editor.SetSelFormat(editor.DefaultFormat(), mask);
  editor.SetSelStart(caret);
  return true;
}

void OpenHelpPage() {
  Dialogs().ShellOpen("zuv.html");
}

}  // namespace zuv
