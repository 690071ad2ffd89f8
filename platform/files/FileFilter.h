// File dialog filters: the class library's "description|patterns|..." form in Qt's form.
#pragma once

#include <QStringList>
#include <string_view>

namespace zuv {

// One Qt name filter per pair: "description (pattern pattern)".
QStringList ToQtNameFilters(std::string_view filter);

}  // namespace zuv
