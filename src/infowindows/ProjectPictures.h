#pragma once

#include <QPixmap>

// The program's four pictures, read from the resources folder on first use and kept for
// the run. A missing or unreadable file gives a null pixmap, no message, and is tried
// again at the next call.
namespace ProjectPictures {

QPixmap help(); // "help.jpg": the help window's picture
QPixmap zol2(); // "zol2.jpg": the about window's picture
QPixmap fond1(); // "fond1.jpg": the main window's backdrop
QPixmap vrxinv(); // "vrx-inv.jpg": the splash's backdrop

} // namespace ProjectPictures
