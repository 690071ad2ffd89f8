/*
 * Turns a failure code into a short Russian reason and wraps it into the program's messages. Those
 * messages say that a file cannot be read or written, or that it is UTF-8 while the program
 * expects Windows-1251. The failure code is either an errno value or one of the program's own
 * codes from WholeFile.h. Each caller passes only the file name and the code, so every reader and
 * writer shows the same wording.
 */
#include "core/FileMessages.h"

#include <cerrno>

#include "core/WholeFile.h"

namespace zuv {

// Related errno values share one text. Any code not listed falls to the default, so a code n gives
// "ошибка n".
std::string FileProblemText(int problem) {
  switch (problem) {
    case EACCES:
    case EPERM:
      return "нет доступа";
    case ENOENT:
    case ENOTDIR:
      return "нет такой папки или файла";
    case EROFS:
      return "диск только для чтения";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EISDIR:
      return "это папка";
    case ENAMETOOLONG:
      return "слишком длинное имя";
    case EIO:
      return "ошибка ввода-вывода";
    case ENOMEM:
      return "не хватает памяти";
    // The program's own codes sit in the same switch as errno values, so each must differ from
    // every errno listed here, or the duplicate case labels fail to compile.
    case kNotRegularFile:
      return "это не обычный файл, а устройство или канал";
    case kSocketFile:
      return "это не обычный файл, а сокет";
    case ELOOP:
      return "символьные ссылки ведут по кругу";
    case kFileTooLarge:
      return "файл слишком велик: программа открывает файлы до 1 ГБ";
    case kReadOnlyFile:
      return "файл защищён от записи";
    default:
      return "ошибка " + std::to_string(problem);
  }
}

// The name is quoted as given, and the reason follows a colon.
std::string CannotReadMessage(const std::string& name, int problem) {
  return "Не удаётся прочитать файл \"" + name + "\": " + FileProblemText(problem);
}

std::string CannotWriteMessage(const std::string& name, int problem) {
  return "Не удаётся записать файл \"" + name + "\": " + FileProblemText(problem);
}

// The defaults describe a text file. Dictionaries and word-form rules swap the wording and the
// extension used in the suggested iconv command: "txt" for texts, "dat" for the other two kinds.
std::string Utf8FileMessage(const std::string& name, TFileKind kind) {
  const char* works = "с текстами";
  const char* meaning =
      "русские буквы этого текста будут показаны неверно, и буква ё в нём не "
      "восстановится";
  const char* extension = "txt";
  if (kind == TFileKind::Dictionary) {
    works = "со словарями";
    meaning =
        "русские буквы этого словаря будут прочитаны неверно, и ни одно его слово не "
        "найдётся в тексте";
    extension = "dat";
  } else if (kind == TFileKind::WordFormRules) {
    works = "с правилами словоформ";
    meaning =
        "русские буквы этих правил будут прочитаны неверно, и словоформы по ним не "
        "построятся";
    extension = "dat";
  }
  // A blank line separates the explanation from the command, which stands on a line of its own.
  return "Файл \"" + name + "\" записан в кодировке UTF-8, а программа работает " + works +
         " в кодировке Windows-1251: " + meaning +
         ".\n\nПеревести файл в Windows-1251 можно командой\niconv -f UTF-8 -t WINDOWS-1251 "
         "старый." +
         extension + " > новый." + extension;
}

}  // namespace zuv
