#include "platform/HTMLViewer.h"

#include "platform/FolderItem.h"
#include "platform/TextWrap.h"

#include <QFileInfo>
#include <QUrl>

HTMLViewer::HTMLViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
}

void HTMLViewer::LoadPage(const FolderItem& file)
{
    const QFileInfo info(file.Path());
    if (!file.IsValid() || !info.isFile() || !info.isReadable()) {
        setSource(QUrl());
        clear();
        return;
    }
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    TextWrap::Fit(this);
}
