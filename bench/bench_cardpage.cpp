// "Créer la fiche html" from the main window's fields to the page on disk, for a typical
// card and for one of 10 MB, against a copy of the page's bytes that also syncs to disk: the
// page replaces the old one by a synced write and a rename, and so does the copy. The
// handler must stay within 5 times the copy.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_cardpage
#include "BenchSupport.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 5;

// Mostly ASCII with an accent and a line break now and then, as typed text is.
std::array<QString, FishCard::FieldCount> bigCard()
{
    const QString chunk = QStringLiteral("Poisson de fond aimant la végétation, un peu timide.\n");
    const qsizetype perField = 10'000'000 / FishCard::FieldCount / chunk.toUtf8().size();
    std::array<QString, FishCard::FieldCount> card = BenchSupport::typicalFields();
    for (int i = 1; i < FishCard::FieldCount; ++i) // the fish name stays a file name
        card[size_t(i)] = chunk.repeated(perField);
    return card;
}

// The floor: the same bytes read from one file and written over another, synced and renamed.
void syncedCopy(const QString& from, const QString& to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        qFatal("copy not opened");
    target.write(source.readAll());
    if (!target.commit())
        qFatal("copy not written");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Folders::setProgramFolder(dir.path());
    ModalScript::start();
    Window1* window = Accessor::Window1();

    bool ok = true;
    for (const bool big : { false, true }) {
        window->SetCardFields(big ? bigCard() : BenchSupport::typicalFields());
        const QString page = dir.path() + QStringLiteral("/Scalaire.html");
        const double pageMs = BenchSupport::bestOf(Runs, [&] {
            window->BevelButton3_Action();
            if (!ModalScript::messages().value(0).startsWith(QStringLiteral("Votre nouvelle fiche")))
                qFatal("page not written: %s", qPrintable(ModalScript::messages().value(0)));
            ModalScript::clearRecords();
        });
        const QString copy = dir.path() + QStringLiteral("/copie.html");
        const double copyMs = BenchSupport::bestOf(Runs, [&] { syncedCopy(page, copy); });
        const QByteArray what = QStringLiteral("%1 card page (%2 bytes):")
                                    .arg(QLatin1String(big ? "10 MB" : "typical"))
                                    .arg(QFile(page).size())
                                    .toUtf8();
        ok = BenchSupport::report(what.constData(), pageMs, "synced copy", copyMs, 5.0) && ok;
    }
    return ok ? 0 : 1;
}
