// How long building and showing the main window takes, beside a bare window holding 62
// plain Qt widgets of the same kinds, measured in the same run: what our layer and its
// control table add to what Qt itself needs for the same window.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_window1
#include "editor/Window1.h"
#include "editor/Window1Controls.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int Rounds = 40;
bool g_paint = true;

// The floor: plain Qt doing the same visible work by hand: a window of the same size with
// the same two menus, the same backdrop, and 62 widgets of the same kinds showing the same
// texts, with no table, no layer and no lookups.
void bareWindow()
{
    static const QPixmap backdrop(QStringLiteral(OMBRELIX_BENCH_RESOURCES "/fond1.jpg"));
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("Quit"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const char* item : { "&Undo", "-", "Cu&t", "&Copy", "&Paste", "Clear", "-", "Select &All" }) {
        if (item[0] == '-')
            edit->addSeparator();
        else
            edit->addAction(QString::fromUtf8(item));
    }
    auto* content = new QLabel;
    content->setPixmap(backdrop);
    content->setFixedSize(877, 626);
    window.setCentralWidget(content);
    std::vector<ControlRow> rows = Window1Controls0();
    const std::vector<ControlRow> more = Window1Controls1();
    rows.insert(rows.end(), more.begin(), more.end());
    for (const ControlRow& row : rows) {
        QWidget* w = nullptr;
        switch (row.kind) {
        case ControlRow::Kind::EditField:
            if (row.multiline)
                w = new QPlainTextEdit(row.text, content);
            else
                w = new QLineEdit(row.text, content);
            break;
        case ControlRow::Kind::StaticText:
            w = new QLabel(row.text, content);
            break;
        case ControlRow::Kind::BevelButton:
            w = new QPushButton(row.text, content);
            break;
        case ControlRow::Kind::RadioButton:
            w = new QRadioButton(row.text, content);
            break;
        default:
            w = new QWidget(content);
            break;
        }
        w->setGeometry(row.rect);
    }
    window.show();
    if (g_paint)
        QCoreApplication::processEvents();
}

void mainWindow()
{
    Window1* w = Accessor::Window1();
    if (g_paint)
        QCoreApplication::processEvents();
    Window::DestroyAll();
    Q_UNUSED(w);
}

double msPerRound(void (*build)())
{
    build(); // warm caches (fonts, styles, the backdrop picture)
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Rounds; ++i)
        build();
    return double(clock.nsecsElapsed()) / 1e6 / Rounds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Folders::setResourcesFolder(QStringLiteral(OMBRELIX_BENCH_RESOURCES));
    ModalScript::start();

    g_paint = false;
    const double bareBuild = msPerRound(bareWindow);
    const double mainBuild = msPerRound(mainWindow);
    std::printf("built only: bare %.3f ms, Window1 %.3f ms, ratio %.2f\n", bareBuild, mainBuild, mainBuild / bareBuild);
    g_paint = true;
    const double bare = msPerRound(bareWindow);
    const double main = msPerRound(mainWindow);
    std::printf("bare window, 62 plain widgets: %8.3f ms\n", bare);
    std::printf("Window1, built from its table: %8.3f ms\n", main);
    std::printf("ratio: %.2f (must stay below 2)\n", main / bare);
    return main / bare < 2.0 ? 0 : 1;
}
