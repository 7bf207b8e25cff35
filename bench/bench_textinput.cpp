// Reading a text file of 100 MB through TextInputStream, line by line and whole, against
// plain Qt doing the same reads in the same run: for the lines, the file read unbuffered in
// chunks of the stream's size (a line longer than one takes the rest of the file in one read,
// as in the stream), each line cut at its LF and decoded from UTF-8; for the whole, QFile's
// readAll decoded from UTF-8. The stream also tells UTF-8 from an 8-bit text in each text it
// gives. It must stay below 2 times the floor line by line and 1.3 times it whole.
// Run: build/bench/bench_textinput
#include "BenchSupport.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

constexpr int Runs = 5;
constexpr qsizetype Size = 100 * 1000 * 1000;

struct Shape
{
    const char* name;
    qsizetype lineLength; // without its line end
    const char* lineEnd;
};

// Mostly ASCII with an accent now and then, as a card's text is.
QByteArray fileOf(const Shape& shape, qsizetype& lines)
{
    const QByteArray words = "Poisson de fond aimant la v\xc3\xa9g\xc3\xa9tation, un peu timide. ";
    // The sample is 55 bytes, so 80 takes 80 / 55 + 1 = 2 copies, 110 bytes cut back to 80. The +
    // 1 makes up for what the division drops.
    QByteArray line = words.repeated(shape.lineLength / words.size() + 1).left(shape.lineLength);
    line += shape.lineEnd;
    // Whole lines only: at 81 bytes a line, LF included, that makes 1,234,567 lines and 99,999,927
    // bytes.
    lines = Size / line.size();
    return line.repeated(lines);
}

QFile* opened(QFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        qFatal("cannot open the test file");
    return &file;
}

// The floor line by line: how many characters the file's first lines hold, without their LF.
qsizetype qtLines(const QString& path, qsizetype lines)
{
    QFile file(path);
    opened(file, QIODevice::ReadOnly | QIODevice::Unbuffered);
    qsizetype chars = 0;
    QByteArray buffer;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < lines; ++i) {
        for (;;) {
            const char* data = buffer.constData();
            if (const void* lf = std::memchr(data + pos, '\n', size_t(buffer.size() - pos))) {
                const qsizetype end = static_cast<const char*>(lf) - data;
                chars += QString::fromUtf8(data + pos, end - pos).size();
                pos = end + 1;
                break;
            }
            buffer.remove(0, pos);
            pos = 0;
            const qsizetype unread = buffer.size();
            const qint64 want
                = unread < TextInputStream::ChunkSize ? TextInputStream::ChunkSize : file.size() - file.pos();
            buffer.resize(unread + want);
            const qint64 got = file.read(buffer.data() + unread, want);
            if (got <= 0)
                qFatal("the test file ended early");
            buffer.resize(unread + got);
        }
    }
    return chars;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir dir;
    const Shape shapes[] = {
        { "lines of 80 characters, LF", 80, "\n" },
        { "lines of 80 characters, CR LF", 80, "\r\n" },
        { "a card file of 20 lines of 5 MB", 5 * 1000 * 1000 - 1, "\n" },
        { "one line of 100 MB", Size - 1, "\n" },
    };
    bool ok = true;
    for (const Shape& shape : shapes) {
        qsizetype lines = 0;
        const FolderItem item(dir.path() + QStringLiteral("/text.txt"));
        {
            QFile out(item.Path());
            if (opened(out, QIODevice::WriteOnly)->write(fileOf(shape, lines)) < 0)
                qFatal("cannot write the test file");
        }

        // The characters each way gives, which must agree.
        qsizetype chars[4] = {};
        const double linesMs = BenchSupport::bestOf(Runs, [&] {
            const auto in = item.OpenAsTextFile();
            chars[0] = 0;
            for (qsizetype i = 0; i < lines; ++i)
                chars[0] += in->ReadLine().size();
        });
        const double qtLinesMs = BenchSupport::bestOf(Runs, [&] { chars[1] = qtLines(item.Path(), lines); });
        const double allMs = BenchSupport::bestOf(Runs, [&] { chars[2] = item.OpenAsTextFile()->ReadAll().size(); });
        const double qtAllMs = BenchSupport::bestOf(Runs, [&] {
            QFile file(item.Path());
            chars[3] = QString::fromUtf8(opened(file, QIODevice::ReadOnly | QIODevice::Unbuffered)->readAll()).size();
        });
        if (chars[0] == 0 || chars[0] != chars[1] || chars[2] != chars[3] || chars[0] + lines != chars[2])
            qFatal("the readings do not agree");

        const QByteArray name = QByteArray(shape.name);
        ok = BenchSupport::report((name + ", ReadLine:").constData(), linesMs, "Qt by chunks", qtLinesMs, 2.0) && ok;
        ok = BenchSupport::report((name + ", ReadAll:").constData(), allMs, "QFile::readAll", qtAllMs, 1.3) && ok;
    }
    return ok ? 0 : 1;
}
