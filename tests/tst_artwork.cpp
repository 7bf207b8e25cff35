// The main window draws its labels straight onto fond1.jpg, with no background of their
// own, so the picture itself has to keep every label readable.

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

struct Label
{
    const char* name;
    QRgb text;
    QRect box; // in fond1.jpg's pixels
};

// Where the main window puts its labels over the backdrop, and their text colours.
const Label kLabels[] = {
    { "StaticText1", 0xEEF208, QRect(566, 569, 55, 16) },
    { "StaticText2", 0xF0ECEC, QRect(13, 105, 114, 20) },
    { "StaticText3", 0x000000, QRect(452, 105, 114, 20) },
    { "StaticText4", 0xFFFFFF, QRect(13, 137, 145, 20) },
    { "StaticText5", 0x000000, QRect(438, 139, 159, 20) },
    { "StaticText6", 0xF8F8F8, QRect(13, 171, 80, 19) },
    { "StaticText7", 0x000000, QRect(536, 171, 51, 19) },
    { "StaticText8", 0xF3F1F1, QRect(13, 206, 89, 19) },
    { "StaticText9", 0xFFFFFF, QRect(33, 233, 60, 19) },
    { "StaticText10", 0xFFFFFF, QRect(373, 238, 49, 19) },
    { "StaticText11", 0xFFFFFF, QRect(33, 265, 73, 19) },
    { "StaticText12", 0xFFFFFF, QRect(396, 265, 31, 19) },
    { "StaticText13", 0x000000, QRect(590, 265, 42, 19) },
    { "StaticText14", 0xFFFFFF, QRect(19, 361, 83, 19) },
    { "StaticText15", 0xFFFFFF, QRect(19, 415, 83, 19) },
    { "StaticText16", 0xFFFFFF, QRect(5, 472, 97, 19) },
    { "StaticText17", 0xFFFFFF, QRect(9, 526, 93, 31) },
    { "StaticText18", 0xFFFFFF, QRect(5, 329, 113, 19) },
    { "StaticText19", 0xFFFFFF, QRect(329, 329, 97, 19) },
    { "StaticText20", 0xFFFFFF, QRect(19, 587, 73, 19) },
    { "StaticText21", 0x2218D9, QRect(108, 14, 632, 62) },
    { "StaticText22", 0xF0ECEC, QRect(349, 69, 101, 20) },
    { "StaticText23", 0xFFFFFF, QRect(6, 297, 164, 19) },
    { "StaticText24", 0xFFFFFF, QRect(349, 297, 98, 19) },
};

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

    for (const Label& label : kLabels)
        QTest::newRow(label.name) << label.text << label.box;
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
