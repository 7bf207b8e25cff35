// Reading a text file line by line, against reading the same file whole, in the same run.
// Run by hand: build/bench/bench_textinput
#include "BenchSupport.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const Shape shapes[] = {
        { "lines of 80 characters, LF", 80, "\n" },
        { "lines of 80 characters, CR LF", 80, "\r\n" },
        { "a card file of 20 lines of 5 MB", 5 * 1000 * 1000 - 1, "\n" },
        { "one line of 100 MB", Size - 1, "\n" },
    };
    std::printf("%-34s %12s %12s %8s\n", "100 MB file", "ReadAll ms", "ReadLine ms", "ratio");
    for (const Shape& shape : shapes) {
        // Set by fileOf while the file is written; the ReadLine loop below depends on it.
        qsizetype lines = 0;
        const FolderItem file(dir.path() + QStringLiteral("/text.txt"));
        {
            // The block closes the file, which flushes it, before any timed read. Each shape
            // overwrites the previous one's file.
            QFile out(file.Path());
            if (!out.open(QIODevice::WriteOnly) || out.write(fileOf(shape, lines)) < 0)
                qFatal("cannot write the test file");
        }
        qsizetype chars = 0;
        const double allMs = BenchSupport::bestOf(Runs, [&] {
            // Opening is inside the timed work on both sides, so it weighs on both figures.
            const auto in = file.OpenAsTextFile();
            chars = in->ReadAll().size();
        });
        qsizetype lineChars = 0;
        const double linesMs = BenchSupport::bestOf(Runs, [&] {
            const auto in = file.OpenAsTextFile();
            // Reset for each run, or five runs would add up and exceed chars.
            lineChars = 0;
            for (qsizetype i = 0; i < lines; ++i)
                lineChars += in->ReadLine().size();
        });
        // The lines may total less than the whole text, by their line ends, but not more.
        if (lineChars == 0 || lineChars > chars)
            qFatal("the lines do not add up");
        std::printf("%-34s %12.1f %12.1f %8.2f\n", shape.name, allMs, linesMs, linesMs / allMs);
    }
    // The ratios are printed without a limit, so they do not affect the exit status.
    return 0;
}
