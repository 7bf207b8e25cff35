// Showing a card page in the viewer (read, repaired, laid out), against a bare QTextBrowser
// of the same size, scroll bars and wrap, in the same run, reading a file that holds the same
// page already repaired and laying it out: the same reading, the same document laid out,
// without the repair. Each page must stay below 1.5 times it.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_viewer
#include "BenchSupport.h"
#include "cardfiles/CardPage.h"
#include "platform/FolderItem.h"
#include "platform/HTMLViewer.h"
#include "platform/RepairedHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Runs = 5;

FishCard card(int repeat)
{
    FishCard c = BenchSupport::typicalCard();
    c.fields[15] = c.fields[15].repeated(repeat);
    return c;
}

// A description of one run without a space, which word wrap would lay out in square time.
FishCard runCard(int length)
{
    FishCard c = BenchSupport::typicalCard();
    c.fields[15] = QString(length, QLatin1Char('x'));
    return c;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Lays the whole document out, as showing it does.
void layOut(QTextBrowser& view)
{
    view.document()->documentLayout()->documentSize();
}

// Shown, so both lay the page out at the view's width, as the user sees it.
void show(QTextBrowser& view)
{
    view.resize(825, 620);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("view not shown");
}

bool measure(const char* what, const FishCard& c, const QString& folder)
{
    const QByteArray bytes = CardPage::Bytes(c);
    const QString path = folder + QStringLiteral("/page.html");
    const QString repairedPath = folder + QStringLiteral("/repaired.html");
    writeFile(path, bytes);
    writeFile(repairedPath, RepairedHtml::FromPage(bytes).toUtf8());

    HTMLViewer view(nullptr);
    show(view);
    const FolderItem page(path);
    const double loadMs = BenchSupport::bestOf(Runs, [&] {
        view.LoadPage(page);
        layOut(view);
    });

    QTextBrowser bare;
    bare.setVerticalScrollBarPolicy(view.verticalScrollBarPolicy());
    bare.setWordWrapMode(view.wordWrapMode());
    show(bare);
    const double floorMs = BenchSupport::bestOf(Runs, [&] {
        QFile file(repairedPath);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(repairedPath));
        bare.setHtml(QString::fromUtf8(file.readAll()));
        layOut(bare);
    });
    if (bare.document()->characterCount() != view.document()->characterCount())
        qFatal("the bare view holds another document");

    const QByteArray label = QByteArray(what) + " (" + QByteArray::number(bytes.size()) + " bytes):";
    return BenchSupport::report(label.constData(), loadMs, "bare view", floorMs, 1.5);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    bool ok = true;
    ok = measure("typical card page", card(1), dir.path()) && ok;
    ok = measure("page with a long description", card(20000), dir.path()) && ok;
    ok = measure("page with a longer description", card(40000), dir.path()) && ok;
    ok = measure("page with a run of 100 000 characters", runCard(100000), dir.path()) && ok;
    ok = measure("page with a run of 1 000 000 characters", runCard(1000000), dir.path()) && ok;
    return ok ? 0 : 1;
}
