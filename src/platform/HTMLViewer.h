#pragma once

#include <QTextBrowser>
#include <QUrl>

class FolderItem;

// Shows an HTML page from a file, read-only, laid out from the tree a browser builds of it
// (see RepairedHtml). Relative links and pictures in the page are found beside the page's
// own file; a picture that cannot be had leaves its place empty.
class HTMLViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HTMLViewer(QWidget* parent);

    // A missing or unreadable file shows an empty view.
    void LoadPage(const FolderItem& file);

    // name: already resolved against the page's folder.
    QVariant loadResource(int type, const QUrl& name) override;
};
