#pragma once

#include <QColor>
#include <QString>

// Design-time properties of a window, applied in one step by Window::SetProperties. Each starts
// at the value a new window has; a window's Layout sets only those it has otherwise.
struct WindowProperties
{
    enum class Placement { Default = 0, MainScreenCentred = 2 };
    enum class Frame { Document = 0, Floating = 3, GlobalFloating = 7 };

    Placement placement = Placement::Default;
    int width = 300; // content area, without the menu bar
    int height = 300;
    int minWidth = 64;
    int minHeight = 64;
    int maxWidth = 32000;
    int maxHeight = 32000;
    Frame frame = Frame::Document;
    bool composite = false;
    bool hasBackColor = false;
    QColor backColor = QColor(0xFF, 0xFF, 0xFF);
    QString title;
    bool visible = true;
    bool fullScreen = false;
    bool menuBarVisible = false;
    bool closeButton = true;
    bool resizeable = true;
    bool liveResize = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
    int macProcID = 0;
};
