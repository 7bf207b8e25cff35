// Showing a card page in the viewer (read, repaired, laid out), against the text view laying
// out the same repaired document it is handed: the floor is the view's own work.
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/bench_viewer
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

#include <cstdio>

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

// Lays the whole document out, as showing it does.
void layOut(HTMLViewer& view)
{
    view.document()->documentLayout()->documentSize();
}

void measure(const char* what, const FishCard& c, const QString& folder)
{
    const QString path = folder + QStringLiteral("/page.html");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(CardPage::Bytes(c)) < 0)
        qFatal("page not written");
    file.close();
    HTMLViewer view(nullptr);
    view.resize(825, 620);
    // Shown, so both lay the page out at the view's width, as the user sees it.
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("view not shown");
    const FolderItem page(path);
    const double loadMs = BenchSupport::bestOf(Runs, [&] {
        view.LoadPage(page);
        layOut(view);
    });
    const QString repaired = RepairedHtml::FromPage(CardPage::Bytes(c));
    const double floorMs = BenchSupport::bestOf(Runs, [&] {
        view.setHtml(repaired);
        layOut(view);
    });
    std::printf("%s (%lld bytes): viewer %.3f ms, view alone %.3f ms, ratio %.2f\n", what,
        static_cast<long long>(QFile(path).size()), loadMs, floorMs, loadMs / floorMs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    measure("typical card page", card(1), dir.path());
    measure("page with a long description", card(20000), dir.path());
    measure("page with a longer description", card(40000), dir.path());
    measure("page with a run of 100 000 characters", runCard(100000), dir.path());
    measure("page with a run of 1 000 000 characters", runCard(1000000), dir.path());
    return 0;
}
