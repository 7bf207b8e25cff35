#pragma once

#include "platform/ControlRow.h"

#include <vector>

// The main window's control table, a row per control in creation order: controls 1 to 50,
// then 51 to 62.
std::vector<ControlRow> Window1Controls0();
std::vector<ControlRow> Window1Controls1();
