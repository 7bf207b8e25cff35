// File references and text streams: what a handler may rely on, and how each fails.
#include "infowindows/ProjectPictures.h"
#include "platform/FileType.h"
#include "platform/FolderItem.h"
#include "platform/Folders.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "support/TestSupport.h"

#include <QDir>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class FilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programFolderLookup_data();
    void programFolderLookup();
    void childAndParent();
    void writeThenReadLines();
    void readLines_data();
    void readLines();
    void readAllKeepsEveryByte();
    void bytesNotInUtf8();
    void readErrorIsRecorded();
    void replaceLeavesOldFileWholeUntilClosed();
    void replaceInFolderRefusingNewFiles_data();
    void replaceInFolderRefusingNewFiles();
    void failuresAreEmptyResults();
    void fileTypeRegistration();
    void pictureIsCachedOnceReadAndRetriedWhileMissing();

private:
    // Owns the temporary tree. Destroying it deletes the folder and all that the test wrote, so
    // m_program must not be used after cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
};

// Creates the program folder "bin" but merely names the Resources folder. The picture test depends
// on that folder being absent at first.
void FilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_program = m_dir->path() + QStringLiteral("/bin");
    QDir().mkpath(m_program);
    Folders::setProgramFolder(m_program);
    Folders::setResourcesFolder(m_dir->path() + QStringLiteral("/Resources"));
}

void FilesTest::cleanup()
{
    // Folders keeps these paths beyond a single test, so they are emptied before the directory
    // they point into goes away.
    Folders::setProgramFolder(QString());
    Folders::setResourcesFolder(QString());
    m_dir.reset();
}

// A valid item is a statement about the name, not about the disk. Separators, control characters
// and the exact names "." and ".." are refused, while "..html" passes because it merely begins
// with dots.
void FilesTest::programFolderLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("program folder") << "" << true;
    QTest::newRow("bare name") << "Néon.html" << true;
    QTest::newRow("blank in name") << "poisson rouge.html" << true;
    QTest::newRow("two dots then html") << "..html" << true;
    QTest::newRow("separator") << "a/b.html" << false;
    QTest::newRow("climbing") << "../evil.html" << false;
    QTest::newRow("absolute") << "/tmp/evil.html" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("line break") << "Tetra neon\n.html" << false;
    QTest::newRow("tab") << "Tetra\tneon.html" << false;
    // Built from pieces because a plain char literal handed to QString would end at the NUL, and
    // the row would then test the harmless name "Tetra".
    QTest::newRow("NUL") << QStringLiteral("Tetra") + QChar(0) + QStringLiteral(".html") << false;
    QTest::newRow("DEL") << "Tetra\x7f.html" << false;
    QTest::newRow("byte-order mark") << QStringLiteral("\uFEFFcarte.sav") << true;
}

void FilesTest::programFolderLookup()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    const FolderItem item = GetFolderItem(name, 0);
    QCOMPARE(item.IsValid(), valid);
    // An invalid item has been checked in full at this point; the path checks below apply to
    // accepted names.
    if (!valid)
        return;
    if (name.isEmpty()) {
        // Paths are compared as text, so the expected side is brought to cleaned form first.
        QCOMPARE(item.Path(), QDir::cleanPath(m_program));
        QVERIFY(item.IsFolder());
    } else {
        QCOMPARE(item.Parent().Path(), QDir::cleanPath(m_program));
        QCOMPARE(item.Name(), name);
        // Looking a name up must not create the file.
        QVERIFY(!item.Exists());
    }
}

// The empty name means different things in two places: GetFolderItem turns it into the program
// folder itself, whereas Child refuses it. Child on an invalid item gives another invalid item, so
// a chain of calls can be checked once at its end.
void FilesTest::childAndParent()
{
    const FolderItem folder = GetFolderItem(QString());
    const FolderItem child = folder.Child(QStringLiteral("carte.sav"));
    QCOMPARE(child.Parent(), folder);
    QCOMPARE(child.Name(), QStringLiteral("carte.sav"));
    QVERIFY(!folder.Child(QStringLiteral("..")).IsValid());
    QVERIFY(!folder.Child(QString()).IsValid());
    QVERIFY(!FolderItem().Child(QStringLiteral("x")).IsValid());
}

void FilesTest::writeThenReadLines()
{
    const FolderItem file = GetFolderItem(QStringLiteral("lines.txt"));
    {
        // The inner blocks destroy the first writer before the file is opened again for appending.
        auto out = file.CreateTextFile();
        QVERIFY(out);
        out->WriteLine(QStringLiteral("un"));
        out->WriteLine(QString());
        QVERIFY(out->Close());
    }
    {
        auto out = file.AppendToTextFile();
        QVERIFY(out);
        out->WriteLine(QStringLiteral("Größe é"));
        QVERIFY(out->Close());
    }
    // Fixes the format on disk: UTF-8 without a byte-order mark, one LF after each line, and the
    // appended line after the old ones. The literal is split because the "e" after \x9f is itself
    // a hex digit and would be taken into the escape.
    QCOMPARE(readBytes(file.Path()),
        QByteArray("un\n\nGr\xc3\xb6\xc3\x9f"
                   "e \xc3\xa9\n"));

    auto in = file.OpenAsTextFile();
    QVERIFY(in);
    QCOMPARE(in->ReadLine(), QStringLiteral("un"));
    // An empty line reads the same as the end of the file, so a caller cannot tell the two apart
    // by the returned text.
    QCOMPARE(in->ReadLine(), QString());
    QCOMPARE(in->ReadLine(), QStringLiteral("Größe é"));
    // A second reader starts at the beginning, whatever position the first has reached.
    auto all = file.OpenAsTextFile();
    QCOMPARE(all->ReadAll(), QStringLiteral("un\n\nGröße é\n"));
}

void FilesTest::readLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QByteArray bom = "\xEF\xBB\xBF";
    const QString feff = QStringLiteral("\uFEFF");
    QTest::newRow("LF") << QByteArray("un\n\ntrois\n") << QStringList { "un", "", "trois" };
    QTest::newRow("CR LF") << QByteArray("un\r\n\r\ntrois\r\n") << QStringList { "un", "", "trois" };
    QTest::newRow("CR LF, last line without end") << QByteArray("un\r\ndeux") << QStringList { "un", "deux" };
    // A field's own line break before the LF, on a line of a file that is not all CR LF.
    QTest::newRow("CR LF on some lines only") << QByteArray("un\r\ndeux\n") << QStringList { "un\r", "deux" };
    QTest::newRow("lone CR stays") << QByteArray("a\rb\nc\r") << QStringList { "a\rb", "c\r" };
    QTest::newRow("only the CR before LF goes") << QByteArray("a\r\r\n\r") << QStringList { "a\r", "\r" };
    QTest::newRow("last line without end") << QByteArray("a\nlast") << QStringList { "a", "last" };
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("BOM on line 1") << bom + "Paracheirodon\nx\n" << QStringList { feff + "Paracheirodon", "x" };
    QTest::newRow("BOM on a later line") << "x\r\n" + bom + "y\r\n" << QStringList { "x", feff + "y" };
    QTest::newRow("two BOMs") << bom + bom + "z" << QStringList { feff + feff + "z" };
    // Lines that end on, just before and just after a read's edge, a CR on one side and
    // its LF on the other among them.
    QByteArray edges;
    QStringList edgeLines;
    for (qsizetype length : { TextInputStream::ChunkSize - 2, qsizetype(0), qsizetype(1), qsizetype(2),
             TextInputStream::ChunkSize, 3 * TextInputStream::ChunkSize + 1 }) {
        const QByteArray line(length, char('a' + edgeLines.size()));
        edges += line + "\r\n";
        edgeLines << QString::fromLatin1(line);
    }
    QTest::newRow("reads' edges") << edges << edgeLines;
    QTest::newRow("accents across an edge") << QByteArray(TextInputStream::ChunkSize - 1, 'x') + "\xc3\xa9\n"
                                            << QStringList { QString(TextInputStream::ChunkSize - 1, 'x') + "é" };
}

// The lines, then the empty text past the end, as often as asked; CR LF ends a line only
// where it ends every line that has an end.
void FilesTest::readLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = m_program + QStringLiteral("/lines.txt");
    writeBytes(path, bytes);
    auto in = FolderItem(path).OpenAsTextFile();
    QVERIFY(in);
    QCOMPARE(in->ReadLines(int(lines.size()) + 3), lines + QStringList(3, QString()));
    QCOMPARE(in->ReadLines(2), QStringList(2, QString()));
    QCOMPARE(in->ErrorString(), QString());
}

// ReadAll changes no line end and keeps a leading byte-order mark; after a line, which keeps
// its CR, it gives exactly the rest.
void FilesTest::readAllKeepsEveryByte()
{
    const QString path = m_program + QStringLiteral("/all.txt");
    writeBytes(path, "\xEF\xBB\xBFun\r\ndeux\rtrois\n");
    QCOMPARE(FolderItem(path).OpenAsTextFile()->ReadAll(), QStringLiteral("\uFEFFun\r\ndeux\rtrois\n"));
    auto in = FolderItem(path).OpenAsTextFile();
    QCOMPARE(in->ReadLine(), QStringLiteral("\uFEFFun\r"));
    QCOMPARE(in->ReadAll(), QStringLiteral("deux\rtrois\n"));
    QCOMPARE(in->ReadAll(), QString());
}

// UTF-8 with a bad byte in it keeps U+FFFD for that byte; a text with no valid UTF-8 sequence
// is Windows-1252: each line alone, the rest of the file as a whole.
void FilesTest::bytesNotInUtf8()
{
    const QString path = m_program + QStringLiteral("/bad.txt");
    writeBytes(path, "ok\xff\xfe N\xc3\xa9on\nN\xe9on \x80\n\xc3");
    auto in = FolderItem(path).OpenAsTextFile();
    QVERIFY(in);
    QCOMPARE(in->ReadLines(3), (QStringList { QStringLiteral("ok\uFFFD\uFFFD Néon"), "Néon €", "Ã" }));
    QCOMPARE(
        FolderItem(path).OpenAsTextFile()->ReadAll(), QStringLiteral("ok\uFFFD\uFFFD Néon\nN\uFFFDon \uFFFD\n\uFFFD"));
}

// A regular file whose first page cannot be read (the unmapped page 0 of the process's own
// memory): it opens, and the failed read is recorded rather than taken for the end.
void FilesTest::readErrorIsRecorded()
{
    const QString link = m_program + QStringLiteral("/x.sav");
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), link));
    const QString eio = QStringLiteral("erreur d'entrée-sortie");
    auto lines = FolderItem(link).OpenAsTextFile();
    QVERIFY(lines);
    QCOMPARE(lines->ReadLines(2), QStringList(2, QString()));
    QCOMPARE(lines->ErrorString(), eio);
    auto all = FolderItem(link).OpenAsTextFile();
    QVERIFY(all);
    QCOMPARE(all->ReadAll(), QString());
    QCOMPARE(all->ErrorString(), eio);
}

// ReplaceTextFile must keep the new text apart from the target until Close succeeds. Destroying
// the writer earlier discards that text, which is how a handler can give up halfway without
// harming the page.
void FilesTest::replaceLeavesOldFileWholeUntilClosed()
{
    const FolderItem file = GetFolderItem(QStringLiteral("page.html"));
    writeBytes(file.Path(), "old page\n");
    {
        auto out = file.ReplaceTextFile();
        QVERIFY(out);
        out->WriteLine(QStringLiteral("half"));
        // Given up without Close: the old file stays.
    }
    QCOMPARE(readBytes(file.Path()), QByteArray("old page\n"));
    // The abandoned text may not remain as a second file beside the page.
    QCOMPARE(QDir(m_program).entryList(QDir::Files), QStringList { QStringLiteral("page.html") });

    auto out = file.ReplaceTextFile();
    out->WriteLine(QStringLiteral("new page"));
    // Checked between WriteLine and Close: the written line must not show in the target yet.
    QCOMPARE(readBytes(file.Path()), QByteArray("old page\n"));
    QVERIFY(out->Close());
    QCOMPARE(readBytes(file.Path()), QByteArray("new page\n"));
}

// An empty reason stands for success. The writable flag has no effect in the row without a file.
void FilesTest::replaceInFolderRefusingNewFiles_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("existing writable file: written in place") << true << true << QString();
    QTest::newRow("no file yet") << false << false << QStringLiteral("permission refusée");
    QTest::newRow("existing protected file")
        << true << false << QStringLiteral("le fichier existant est protégé en écriture");
}

// Where no file may be made beside the target, the new text goes into the existing file
// itself, and nowhere else; the reasons for refusing are French.
void FilesTest::replaceInFolderRefusingNewFiles()
{
    QFETCH(bool, exists);
    QFETCH(bool, writable);
    QFETCH(QString, reason);
    const QString shared = m_program + QStringLiteral("/partage");
    QVERIFY(QDir().mkpath(shared));
    const FolderItem file(shared + QStringLiteral("/carte.sav"));
    if (exists) {
        writeBytes(file.Path(), "ancienne carte\n");
        QVERIFY(QFile::setPermissions(file.Path(),
            writable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther
                     : QFile::ReadOwner | QFile::ReadOther));
    }

    bool written = false;
    QString error;
    {
        const FolderRefusingNewFiles refusing(shared);
        if (!refusing.failure().isEmpty())
            QSKIP(qPrintable(refusing.failure()));
        // Given up without Close, even a stream that writes in place leaves the file as it was.
        if (auto out = file.ReplaceTextFile())
            out->WriteLine(QStringLiteral("abandonnée"));
        QCOMPARE(readBytes(file.Path()), exists ? "ancienne carte\n" : QByteArray());
        if (auto out = file.ReplaceTextFile()) {
            out->WriteLine(QStringLiteral("nouvelle carte"));
            written = out->Close();
            error = out->ErrorString();
        } else {
            error = file.LastError();
        }
    }

    QCOMPARE(error, reason);
    QCOMPARE(written, reason.isEmpty());
    QCOMPARE(readBytes(file.Path()), !exists ? QByteArray() : writable ? "nouvelle carte\n" : "ancienne carte\n");
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        exists ? QStringList { QStringLiteral("carte.sav") } : QStringList());
}

// Failures are reported through empty pointers, null pictures and LastError, with no exception for
// a handler to catch.
void FilesTest::failuresAreEmptyResults()
{
    // Root ignores permission bits: a parent that is a regular file stops everyone.
    const QString blocker = m_program + QStringLiteral("/plainfile");
    writeBytes(blocker, "x");
    const FolderItem inside(blocker + QStringLiteral("/child.txt"));
    QVERIFY(!inside.CreateTextFile());
    QVERIFY(!inside.ReplaceTextFile());
    QVERIFY(!inside.LastError().isEmpty());
    QVERIFY(!inside.OpenAsTextFile());

    // 305 characters exceed the 255-byte limit for a name on the usual Linux file systems. The
    // refusal may come at the open or at Close; either is accepted as long as no file appears.
    const FolderItem tooLong = GetFolderItem(QString(300, QLatin1Char('n')) + QStringLiteral(".html"));
    if (auto out = tooLong.ReplaceTextFile()) {
        out->WriteLine(QStringLiteral("x"));
        QVERIFY(!out->Close());
        QVERIFY(!out->ErrorString().isEmpty());
    }
    QVERIFY(!tooLong.Exists());

    QVERIFY(!GetFolderItem(QString()).OpenAsTextFile()); // a folder
    // A pipe would block the program at the open, a device never end: neither is read.
    const QString fifo = m_program + QStringLiteral("/pipe.sav");
    // The path goes through encodeName because mkfifo takes the file system's bytes, not a
    // QString. A return value of 0 proves the pipe exists, so the empty result below is not merely
    // that of a missing file.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!FolderItem(fifo).OpenAsTextFile());
    QVERIFY(!FolderItem(QStringLiteral("/dev/zero")).OpenAsTextFile());
    const FolderItem missing = GetFolderItem(QStringLiteral("missing.txt"));
    QVERIFY(!missing.OpenAsTextFile());
    QCOMPARE(missing.LastError(), QStringLiteral("fichier ou dossier introuvable")); // the reason in French
    QVERIFY(!FolderItem().CreateTextFile());
    QVERIFY(!FolderItem().OpenAsTextFile());
    QVERIFY(GetFolderItem(QStringLiteral("missing.jpg")).OpenAsPicture().isNull());
    // The extension promises a picture but the content does not decode, which must give the same
    // null result as a missing file.
    writeBytes(m_program + QStringLiteral("/not-a-picture.jpg"), "plain text");
    QVERIFY(GetFolderItem(QStringLiteral("not-a-picture.jpg")).OpenAsPicture().isNull());
}

// Operator_Convert does two things: it returns the name and enters the type in the shared
// registry. The counts of 1 hold only while no other type is registered, so a test that left one
// behind would upset them.
void FilesTest::fileTypeRegistration()
{
    auto type = std::make_unique<FileType>();
    type->SetName(QStringLiteral("oxType"));
    QVERIFY(!type->IsRegistered());
    QCOMPARE(type->Operator_Convert(), QStringLiteral("oxType"));
    QVERIFY(type->IsRegistered());
    QCOMPARE(FileType::Registered().size(), 1);
    type->SetExtensions(QStringLiteral(".sav")); // changing an attribute withdraws it
    QVERIFY(!type->IsRegistered());
    type->Operator_Convert();
    type->Operator_Convert(); // registering twice keeps one entry
    QCOMPARE(FileType::Registered().size(), 1);
    // Destruction must take the entry out, or the registry would go on listing a type that no
    // longer exists.
    type.reset();
    QVERIFY(FileType::Registered().isEmpty());
}

// Runs through the stages in a fixed order, since the first successful read ends the retrying. A
// null result is not remembered, so help() looks again each time until the file is there. The
// cache outlives this test: another one in this program that loaded the picture earlier would make
// the null checks fail.
void FilesTest::pictureIsCachedOnceReadAndRetriedWhileMissing()
{
    const QString resources = Folders::resourcesFolder();
    QVERIFY(ProjectPictures::help().isNull()); // no resources folder at all
    QDir().mkpath(resources);
    QVERIFY(ProjectPictures::help().isNull()); // folder, but no file
    QVERIFY(
        QFile::copy(QStringLiteral(OMBRELIX_SOURCE_RESOURCES "/help.jpg"), resources + QStringLiteral("/help.jpg")));
    const QPixmap first = ProjectPictures::help();
    QVERIFY(!first.isNull());
    QCOMPARE(first.size(), QSize(136, 81));
    QVERIFY(QFile::remove(resources + QStringLiteral("/help.jpg")));
    // Copies of one QPixmap share a cacheKey, whereas loading again would give a new one. With the
    // file removed, an equal key shows that the kept picture was returned.
    QCOMPARE(ProjectPictures::help().cacheKey(), first.cacheKey()); // kept for the run
}

// QPixmap needs a running GUI application, which this macro sets up before the slots run. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(FilesTest)
#include "tst_files.moc"
