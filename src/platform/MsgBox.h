#pragma once

#include <QString>

// A modal box with the text and an OK button; returns when it is dismissed.
void MsgBox(const QString& text);

// A file's name or path as a message names it: between « », with its middle left out when
// it is long, so a box never lays out a line of megabytes. Only the display is shortened.
QString NamedInMessage(const QString& name);
