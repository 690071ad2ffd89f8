// File names. The system's texts are Windows-1251, but a name on Linux is the file system's
// bytes, UTF-8 by custom, and may hold any character (or bytes that are no UTF-8 at all).
// A name is carried in the program's byte strings, from where it enters to where a file is
// opened, in this form:
// - a character of Windows-1251 is its Windows-1251 byte, as in every other text;
// - every other byte of the system's name (the UTF-8 of a character the code page lacks, a
//   byte that is not UTF-8, or CR and LF, which no line of a settings file could hold) is
//   the byte $98, which the code page leaves unused, and the byte's value in two capital
//   hex digits: "Café" is "Caf\x98C3\x98A9".
// So a name inside Windows-1251 is byte for byte what it always was (in zuv.ini too), every
// name comes back whole, and a carried name is a Windows-1251 text like any other: it can be
// joined, cut at "/" and ".", stored in settings and put into messages as it stands.
// Names enter and leave only through the functions below; the message boxes, captions,
// status line and menus show them with ToQStringWithNames.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>
#include <vector>

class QUrl;

namespace zuv {

// The file system's bytes of a carried name, and the carried name of such bytes.
std::string OsFileName(std::string_view name);
std::string FileNameFromOs(std::string_view bytes);

// A name from Qt (a file dialog's choice, a folder Qt names). Qt turns bytes that are not
// UTF-8 into U+FFFD, so names that differ only there show alike: each part of the name that
// holds such a character is the one entry of its folder that Qt shows so, and a new name
// when none does. Where a name the caller gave Qt (a dialog's file or folder) shows as the
// name or its beginning, that name is meant. False when a part shows as several entries and
// no given name tells which: the part is then taken as it stands.
bool FileNameOnDisk(QStringView shown, const std::vector<std::string>& given, std::string& name);
// FileNameOnDisk with nothing given.
std::string FileNameFromQString(QStringView name);
// A dropped file's name, taken from the URL's own bytes.
std::string FileNameFromUrl(const QUrl& url);

// A text that may hold carried names, for the screen or for Qt: the Windows-1251 characters
// through the code page's table, each name whole. For a text without names this is
// ToQString.
QString ToQStringWithNames(std::string_view text);

// The program's parameters after its name, as the system gave them.
std::vector<std::string> CommandLineParams(int argc, const char* const* argv);
// The current directory, and the folder of the running program.
std::string CurrentFolder();
std::string ProgramFolder();
bool SetCurrentFolder(const std::string& folder);

}  // namespace zuv
