#pragma once

#include <QTextBrowser>

class FolderItem;

// Shows an HTML page from a file, read-only. Relative links and pictures in the page are
// found beside the page's own file.
class HTMLViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HTMLViewer(QWidget* parent);

    // A missing or unreadable file shows an empty view.
    void LoadPage(const FolderItem& file);
};
