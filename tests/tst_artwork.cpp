// The main window draws its labels straight onto fond1.jpg, with no background of their
// own, so the picture itself has to keep every label readable.

#include "editor/Window1Controls.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtTest>

#include <cmath>

#ifndef OMBRELIX_SOURCE_RESOURCES
#error "OMBRELIX_SOURCE_RESOURCES must name the source tree's Resources folder"
#endif

namespace {

// WCAG 2 requires at least this much for large or bold text; the labels are small, so
// the pictures aim higher, but JPEG shifts colours and this is the floor.
constexpr double kMinimumContrast = 3.0;

QString resource(const char* name)
{
    return QStringLiteral(OMBRELIX_SOURCE_RESOURCES "/") + QString::fromLatin1(name);
}

// sRGB channel (0..255, fractional for means) to linear light.
double linearised(double channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(double red, double green, double blue)
{
    return 0.2126 * linearised(red) + 0.7152 * linearised(green) + 0.0722 * linearised(blue);
}

double relativeLuminance(QRgb c)
{
    return relativeLuminance(qRed(c), qGreen(c), qBlue(c));
}

double contrastRatio(double luminanceA, double luminanceB)
{
    const double lighter = std::max(luminanceA, luminanceB);
    const double darker = std::min(luminanceA, luminanceB);
    return (lighter + 0.05) / (darker + 0.05);
}

// Luminance of the mean colour over the box: the label's text is thin, so what matters is
// the shade the eye sees around it, not the brightest or darkest pixel.
double meanLuminance(const QImage& image, const QRect& box)
{
    double red = 0, green = 0, blue = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            red += qRed(line[x]);
            green += qGreen(line[x]);
            blue += qBlue(line[x]);
        }
    }
    const double pixels = double(box.width()) * box.height();
    return relativeLuminance(red / pixels, green / pixels, blue / pixels);
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void contrastMeasure_data();
    void contrastMeasure();

    void pictures_data();
    void pictures();

    void labelsReadable_data();
    void labelsReadable();

private:
    QImage m_backdrop;
};

void TestArtwork::initTestCase()
{
    QImageReader reader(resource("fond1.jpg"));
    m_backdrop = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!m_backdrop.isNull(), qPrintable(reader.fileName() + QLatin1String(": ") + reader.errorString()));
}

// Known answers, so a slip in the measure cannot make every label pass.
void TestArtwork::contrastMeasure_data()
{
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("ratio");

    QTest::newRow("white on black") << QRgb(0xFFFFFF) << QRgb(0x000000) << 21.0;
    QTest::newRow("black on white") << QRgb(0x000000) << QRgb(0xFFFFFF) << 21.0;
    QTest::newRow("same colour") << QRgb(0x2218D9) << QRgb(0x2218D9) << 1.0;
    // The lightest grey that reaches 4.5:1 on white, and the next one that does not.
    QTest::newRow("767676 on white") << QRgb(0x767676) << QRgb(0xFFFFFF) << 4.54;
    QTest::newRow("777777 on white") << QRgb(0x777777) << QRgb(0xFFFFFF) << 4.48;
    // Green weighs most, blue least.
    QTest::newRow("pure green on black") << QRgb(0x00FF00) << QRgb(0x000000) << 15.30;
    QTest::newRow("pure blue on black") << QRgb(0x0000FF) << QRgb(0x000000) << 2.44;
}

void TestArtwork::contrastMeasure()
{
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrastRatio(relativeLuminance(a), relativeLuminance(b)) - ratio) < 0.005,
        qPrintable(QString::number(contrastRatio(relativeLuminance(a), relativeLuminance(b)), 'f', 4)));
}

void TestArtwork::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");

    QTest::newRow("backdrop") << resource("fond1.jpg") << QSize(877, 626);
    QTest::newRow("splash") << resource("vrx-inv.jpg") << QSize(200, 200);
    QTest::newRow("help") << resource("help.jpg") << QSize(136, 81);
    QTest::newRow("card") << resource("zol2.jpg") << QSize(114, 126);
}

void TestArtwork::pictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);

    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QImageReader reader(file);
    // The name says JPEG; a PNG saved under it would still load here but not everywhere.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestArtwork::labelsReadable_data()
{
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<QRect>("box");

    // The labels as the main window really lays them out over its backdrop.
    std::vector<ControlRow> rows = Window1Controls0();
    const std::vector<ControlRow> more = Window1Controls1();
    rows.insert(rows.end(), more.begin(), more.end());
    bool any = false;
    for (const ControlRow& row : rows) {
        if (row.kind != ControlRow::Kind::StaticText)
            continue;
        QVERIFY(row.textColor.has_value());
        QTest::newRow(qPrintable(row.name)) << row.textColor->rgb() << row.rect;
        any = true;
    }
    QVERIFY(any);
}

void TestArtwork::labelsReadable()
{
    QFETCH(QRgb, text);
    QFETCH(QRect, box);

    QVERIFY2(m_backdrop.rect().contains(box), "the label's box runs off the picture");
    const double background = meanLuminance(m_backdrop, box);
    const double ratio = contrastRatio(relativeLuminance(text), background);
    QVERIFY2(ratio >= kMinimumContrast,
        qPrintable(QStringLiteral("contrast %1:1 over a background of luminance %2")
                       .arg(ratio, 0, 'f', 2)
                       .arg(background, 0, 'f', 3)));
}

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
