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
    // A card page is always taller than the view. Were the scroll bar to come and go, the
    // narrower or wider view would lay a page of megabytes out again, twice and more.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void HTMLViewer::LoadPage(const FolderItem& file)
{
    const QFileInfo info(file.Path());
    QFile page(info.absoluteFilePath());
    if (!file.IsValid() || !info.isFile() || !page.open(QIODevice::ReadOnly)) {
        clear();
        return;
    }
    const QByteArray bytes = page.readAll();
    // Markup that would take the reading or the layout many seconds: its text alone.
    const QString html = RepairedHtml::FromPage(RepairedHtml::IsLight(bytes) ? bytes : RepairedHtml::FlatPage(bytes));
    // Every reference of the page reaches loadResource resolved against this.
    document()->setBaseUrl(QUrl::fromLocalFile(info.absolutePath() + QLatin1Char('/')));
    // A table is laid out whole as soon as it is set: the wrap is chosen from the page's text
    // before it goes in. A run that markup splits in two shows only in the laid-out text.
    setWordWrapMode(TextWrap::ModeFor(TextWrap::HasLongRunOutsideTags(html)));
    setHtml(html);
    TextWrap::Fit(this);
}

QVariant HTMLViewer::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource)
        return QTextBrowser::loadResource(type, name);
    QImage picture;
    if (name.isLocalFile())
        picture.load(name.toLocalFile());
    if (picture.isNull()) {
        // A browser leaves a missing picture's place blank; the view would draw an icon
        // there, stretched to the picture's size, for want of any picture at all.
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}
