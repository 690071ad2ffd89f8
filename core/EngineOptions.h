// The engine's options: the check marks of the main window's menu, kept here so that the
// core reads them without knowing the window. The main window writes them whenever a check
// mark changes; tests and tools set them directly. Defaults are the menu's design checks.
#pragma once

namespace zuv {

struct TEngineOptions {
  bool CollectMode = false;  // a collecting pass looks only at words written with ё
  bool AlwaysAsk1 = false;   // "Всегда подтверждать замену"
  bool Mark1 = true;         // "Помечать исправленное"
  bool FastScroll1 = false;  // "Быстрая промотка"
  bool CheckZuv1 = false;    // "Проверять расстановку "ё""
  bool NoVarOnly1 = false;   // "Только бесспорные замены"
  bool VarOnly1 = false;     // "Только обязательные замены"
  bool ProposeLast1 = true;  // "Предлагать последний вариант"
  bool FBFormat1 = false;    // "Формат "FictionBook""
  bool CombiWords1 = false;  // "Анализ словосочетаний"
};

extern TEngineOptions EngineOptions;

}  // namespace zuv
