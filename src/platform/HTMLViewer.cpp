#include "platform/HTMLViewer.h"

#include "platform/FolderItem.h"
#include "platform/RepairedHtml.h"
#include "platform/TextWrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

HTMLViewer::HTMLViewer(QWidget* parent)
    : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
}

void HTMLViewer::LoadPage(const FolderItem& file)
{
    const QFileInfo info(file.Path());
    QFile page(info.absoluteFilePath());
    if (!file.IsValid() || !info.isFile() || !page.open(QIODevice::ReadOnly)) {
        m_base = QUrl();
        clear();
        return;
    }
    const QString html = RepairedHtml::FromPage(page.readAll());
    m_base = QUrl::fromLocalFile(info.absolutePath() + QLatin1Char('/'));
    document()->setBaseUrl(m_base);
    // A table is laid out whole as soon as it is set, so the page goes in wrapped anywhere,
    // which is linear whatever it holds, and goes back to word wrap unless it holds a long run.
    setWordWrapMode(TextWrap::ModeFor(true));
    setHtml(html);
    TextWrap::Fit(this);
}

QVariant HTMLViewer::loadResource(int type, const QUrl& name)
{
    const QUrl url = m_base.resolved(name);
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, url);
    QImage picture;
    if (url.isLocalFile())
        picture.load(url.toLocalFile());
    if (picture.isNull()) {
        // A browser leaves a missing picture's place blank; the view would draw an icon
        // there, stretched to the picture's size, for want of any picture at all.
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}
