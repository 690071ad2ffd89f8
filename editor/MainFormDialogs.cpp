// The main window's commands that open its small windows: About, statistics, number input.
#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/Settings.h"
#include "editor/AboutForm.h"
#include "editor/InputForm.h"
#include "editor/MainForm.h"
#include "editor/StatForm.h"

namespace zuv {

// The About box gets the file names and counts of both dictionaries as they are loaded now, plus
// zuv.dat's path in the program directory, and is then shown centred over the main window.
void TMainForm::About1Click() {
  TAboutDictionaries dics;
  dics.DictionaryFile = DictionaryFile;
  dics.WordForms = Dic.WordFormCount();
  dics.Rules = Dic.RuleCount();
  dics.CombiDictionaryFile = CombiDictionaryFile;
  dics.Combinations = CombiDic.Count();
  Windows.AboutForm->Fill(dics, ProgramDir + "/zuv.dat");
  Windows.AboutForm->ShowCentredOver(*this);
}

void TMainForm::Stat1Click() {
  Windows.StatForm->exec();
}

void TMainForm::LinesBelow1Click() {
  // The number of lines to scroll is entered between 0 and 20, and the context width below between
  // 20 and 60.
  Windows.InputForm->InputNumber(LinesBelow, 0, 20);
}

void TMainForm::ContextAddLetters1Click() {
  Windows.InputForm->InputNumber(ContextAddLetters, 20, 60);
}

}  // namespace zuv
