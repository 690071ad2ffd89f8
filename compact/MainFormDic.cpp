// The dictionary at the first showing: loaded once, its findings reported in error boxes
// and its size put into the status line.
#include "compact/MainForm.h"
#include "core/DicFile.h"
#include "core/Utf8Text.h"
#include "platform/window/StatusLine.h"
#include "platform/window/WindowRoutines.h"

namespace zuvmini {

// A file that exists but cannot be read ends the program as a missing one does: the run
// commands must never work on a dictionary that is not there.
bool TMainForm::LoadWordLists() {
  std::string bytes;
  if (!zuv::DicFileExists(DictionaryFile)) {
    zuv::ShowError(MissingDictionaryMessage(DictionaryFile));
    return false;
  }
  int problem = 0;
  if (!zuv::ReadDicFileBytes(DictionaryFile, bytes, &problem)) {
    zuv::ShowError(zuv::CannotReadMessage(DictionaryFile, problem));
    return false;
  }
  // Loaded as it is, like any dictionary with faults; its findings follow.
  if (zuv::IsNonAsciiUtf8(bytes))
    zuv::ShowError(zuv::Utf8FileMessage(DictionaryFile, zuv::TFileKind::Dictionary));
  Findings = AddWordLists(Dic, bytes);
  DicLoaded = true;
  return true;
}

void TMainForm::ReportWordLists() {
  for (const std::string& message : FindingMessages(Findings))
    zuv::ShowError(message);
  StatusBar1->SetSimpleText(DictionarySizeText(static_cast<int>(Dic.YeWords.size()),
                                               static_cast<int>(Dic.RuleBodies.size())));
}

}  // namespace zuvmini
