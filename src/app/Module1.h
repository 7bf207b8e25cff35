#pragma once

#include <QString>

// The values the card-page handlers share for the whole run.
namespace Module1 {

// File name, without folder, of the card page in the program's folder.
extern QString thename;
// Whether a card page was written since the main window opened or the card was cleared.
extern bool iscreated;

} // namespace Module1
