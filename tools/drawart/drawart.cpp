// Draws Ombrelix's four pictures (window backdrop, splash, help and card pictures) as JPEG into a folder.
// Build: g++ -std=c++17 -fPIC tools/drawart/drawart.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawart
// Run:   /tmp/drawart Resources      (then run tst_artwork: the backdrop must keep its labels legible)

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Own generator rather than <random> distributions, whose output differs between
// standard libraries: the pictures must come out the same everywhere.
struct Lcg
{
    std::uint32_t state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
};

struct Rgb
{
    double r, g, b;
};

Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

Rgb scaled(const Rgb& c, double k)
{
    return { c.r * k, c.g * k, c.b * k };
}

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double sq(double v)
{
    return v * v;
}

QRgb toQRgb(const Rgb& c)
{
    auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

// --- Shapes shared by all pictures -------------------------------------------------------

struct FishLook
{
    QColor back, belly, fins, eye;
    bool stripes = false;
};

// A fish one unit long centred on the origin, nose towards +x.
void drawFish(QPainter& p, QPointF centre, double length, bool facingRight, double tiltDegrees, const FishLook& look)
{
    p.save();
    p.translate(centre);
    p.rotate(tiltDegrees);
    p.scale(facingRight ? length : -length, length);
    p.setPen(Qt::NoPen);

    QPainterPath fins;
    fins.moveTo(-0.26, 0.0); // tail
    fins.lineTo(-0.52, -0.21);
    fins.quadTo(-0.44, 0.0, -0.52, 0.21);
    fins.closeSubpath();
    fins.moveTo(0.12, -0.19); // dorsal
    fins.quadTo(-0.02, -0.40, -0.22, -0.33);
    fins.quadTo(-0.13, -0.20, -0.19, -0.09);
    fins.closeSubpath();
    fins.moveTo(-0.02, 0.17); // anal
    fins.quadTo(-0.12, 0.31, -0.23, 0.26);
    fins.lineTo(-0.18, 0.07);
    fins.closeSubpath();
    p.setBrush(look.fins);
    p.drawPath(fins);

    QPainterPath body;
    body.moveTo(0.50, 0.01);
    body.cubicTo(0.46, -0.16, 0.12, -0.27, -0.30, -0.05);
    body.lineTo(-0.30, 0.05);
    body.cubicTo(0.12, 0.25, 0.46, 0.17, 0.50, 0.01);
    QLinearGradient shade(0.0, -0.24, 0.0, 0.22);
    shade.setColorAt(0.0, look.back);
    shade.setColorAt(1.0, look.belly);
    p.setBrush(shade);
    p.drawPath(body);

    if (look.stripes) {
        p.save();
        p.setClipPath(body);
        QColor band = look.fins;
        band.setAlpha(std::min(255, band.alpha()) * 2 / 3);
        p.setBrush(band);
        p.drawEllipse(QRectF(0.18, -0.4, 0.07, 0.8));
        p.drawEllipse(QRectF(-0.06, -0.4, 0.07, 0.8));
        p.restore();
    }

    QPainterPath pectoral;
    pectoral.moveTo(0.20, 0.05);
    pectoral.quadTo(0.10, 0.10, 0.05, 0.16);
    pectoral.quadTo(0.14, 0.12, 0.22, 0.08);
    pectoral.closeSubpath();
    p.setBrush(look.fins);
    p.drawPath(pectoral);

    p.setBrush(look.eye);
    p.drawEllipse(QPointF(0.34, -0.04), 0.032, 0.032);
    p.restore();
}

void drawBubble(QPainter& p, QPointF centre, double radius)
{
    p.save();
    p.setPen(QPen(QColor(225, 248, 255, 150), std::max(0.7, radius * 0.18)));
    p.setBrush(QColor(215, 242, 250, 30));
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.25, radius * 0.25);
    p.restore();
}

// Bubbles rising from a source, spreading and growing a little on the way up.
void drawBubbleColumn(QPainter& p, Lcg& rng, QPointF source, double topY, double baseRadius, double spacing)
{
    double y = source.y();
    int i = 0;
    while (y > topY) {
        const double rise = source.y() - y;
        const double x = source.x() + 6.0 * std::sin(rise / 37.0 + i * 0.4) + rng.between(-2.0, 2.0);
        const double radius = baseRadius * (0.7 + rng.between(0.0, 0.6)) * (1.0 + rise / 900.0);
        drawBubble(p, QPointF(x, y), radius);
        y -= spacing * rng.between(0.7, 1.5) * (1.0 + rise / 500.0);
        ++i;
    }
}

// A ribbon-like blade of grass rooted at base; sway moves its tip sideways.
void drawBlade(
    QPainter& p, QPointF base, double height, double sway, double width, const QColor& root, const QColor& tip)
{
    const QPointF top = base + QPointF(sway, -height);
    const QPointF c1 = base + QPointF(sway * 0.05, -height * 0.45);
    const QPointF c2 = base + QPointF(sway * 0.75, -height * 0.80);
    const QPointF half(width / 2.0, 0.0);
    QPainterPath blade;
    blade.moveTo(base - half);
    blade.cubicTo(c1 - half, c2 - half * 0.4, top);
    blade.cubicTo(c2 + half * 0.4, c1 + half, base + half);
    blade.closeSubpath();
    QLinearGradient g(base, top);
    g.setColorAt(0.0, root);
    g.setColorAt(1.0, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(blade);
}

// A blade of random height, sway and width. The draws are sequenced here: the order in
// which function arguments are evaluated varies between compilers, and so would the picture.
void drawRandomBlade(QPainter& p, Lcg& rng, QPointF base, double minHeight, double maxHeight, double maxSway,
    double minWidth, double maxWidth, const QColor& root, const QColor& tip)
{
    const double height = rng.between(minHeight, maxHeight);
    const double sway = rng.between(-maxSway, maxSway);
    const double width = rng.between(minWidth, maxWidth);
    drawBlade(p, base, height, sway, width, root, tip);
}

// A stem with alternate oval leaves, the kind that grows towards the light.
void drawStemPlant(
    QPainter& p, QPointF base, double height, double sway, double leafLength, const QColor& stem, const QColor& leaf)
{
    const QPointF top = base + QPointF(sway, -height);
    const QPointF ctrl = base + QPointF(-sway * 0.4, -height * 0.5);
    auto at = [&](double t) { return base * sq(1 - t) + ctrl * (2 * t * (1 - t)) + top * sq(t); };
    auto tangent = [&](double t) { return (ctrl - base) * (2 * (1 - t)) + (top - ctrl) * (2 * t); };

    QPainterPath stalk;
    stalk.moveTo(base);
    stalk.quadTo(ctrl, top);
    p.setPen(QPen(stem, std::max(1.0, leafLength * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stalk);

    p.setPen(Qt::NoPen);
    const int leaves = std::max(4, int(height / (leafLength * 0.45)));
    for (int i = 1; i <= leaves; ++i) {
        const double t = double(i) / (leaves + 0.5);
        const QPointF d = tangent(t);
        const double angle = std::atan2(d.y(), d.x()) * 180.0 / M_PI;
        const double side = (i % 2) ? 1.0 : -1.0;
        const double len = leafLength * (1.0 - 0.45 * t);
        p.save();
        p.translate(at(t));
        p.rotate(angle + side * 55.0);
        QColor c = leaf;
        c.setRgb(std::min(255, int(c.red() + 14 * t)), std::min(255, int(c.green() + 22 * t)),
            std::min(255, int(c.blue() + 10 * t)), c.alpha());
        p.setBrush(c);
        p.drawEllipse(QRectF(0.0, -len * 0.17, len, len * 0.34));
        p.restore();
    }
}

// A soft slanting streak of sunlight falling from the surface.
void drawRay(QPainter& p, double topX, double width, double length, double slant, int alpha)
{
    QPainterPath ray;
    ray.moveTo(topX, 0);
    ray.lineTo(topX + width, 0);
    ray.lineTo(topX + width * 1.6 + slant * length, length);
    ray.lineTo(topX + slant * length, length);
    ray.closeSubpath();
    QLinearGradient g(0, 0, 0, length);
    g.setColorAt(0.0, QColor(255, 255, 240, alpha));
    g.setColorAt(1.0, QColor(255, 255, 240, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ray);
}

void drawSandStrip(QPainter& p, int width, int height, double top, const QColor& light, const QColor& dark)
{
    QPainterPath sand;
    sand.moveTo(0, height);
    sand.lineTo(0, top);
    for (int x = 0; x <= width; x += 4)
        sand.lineTo(x, top + 3.0 * std::sin(x / 23.0) + 2.0 * std::sin(x / 9.0 + 1.0));
    sand.lineTo(width, height);
    sand.closeSubpath();
    QLinearGradient g(0, top - 4, 0, height);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(sand);
}

const FishLook kGolden { QColor(222, 150, 64), QColor(246, 210, 150), QColor(196, 108, 48, 210), QColor(30, 30, 40),
    true };
const FishLook kSilver { QColor(96, 150, 170), QColor(180, 214, 220), QColor(80, 130, 150, 190), QColor(20, 40, 50) };
const FishLook kDusk { QColor(52, 98, 114), QColor(84, 132, 144), QColor(44, 84, 100, 200), QColor(14, 30, 38) };
const FishLook kBacklit { QColor(22, 66, 82, 235), QColor(30, 80, 96, 235), QColor(20, 60, 76, 200),
    QColor(120, 170, 180) };

// --- The main window's backdrop ------------------------------------------------------------
//
// The window draws its labels straight on this picture, so the light is placed for them:
// white labels live in the shaded water on the left and in the middle band, black labels
// in the sunlit patch right of centre, the blue title in the bright surface band, and the
// bottom stays dark for the yellow caption over the black button. tst_artwork measures it.

QImage drawBackdrop()
{
    const int width = 877, height = 626;
    QImage img(width, height, QImage::Format_RGB32);

    const Rgb upperWater { 28, 92, 116 }, deepWater { 5, 24, 34 };
    const Rgb openWater { 52, 128, 150 };
    const Rgb shaftTop { 198, 235, 238 }, shaftLow { 136, 198, 208 };
    const Rgb surfaceTop { 222, 244, 246 }, surfaceLow { 158, 214, 224 };

    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            Rgb c = mix(upperWater, deepWater, std::pow(smoothstep(70, height, y), 0.8));

            // Plants crowd the light out on the left.
            c = scaled(c, 0.55 + 0.45 * smoothstep(230, 560, x));

            // Open water on the right catches some light.
            const double glow = std::exp(-(sq(x - 800.0) / (2 * sq(140.0)) + sq(y - 260.0) / (2 * sq(170.0))));
            c = mix(c, openWater, 0.45 * glow);

            // Sunlight slants in from the upper left. Its left edge passes right of the label
            // under the title and stays clear of the middle band of white labels below.
            const double along = x - 0.28 * y;
            const double spread = 0.2 * std::max(0.0, y - 60.0);
            const double across
                = smoothstep(420, 466, along) * (1.0 - smoothstep(640 + spread - 60, 640 + spread + 60, along));
            const double fade = std::exp(-sq(std::max(0.0, y - 90.0) / 340.0)) * (1.0 - smoothstep(380, 520, y));
            const double streaks = 0.82 + 0.1 * std::sin(along / 9.0) + 0.08 * std::sin(along / 23.0 + 1.3);
            // Scattered light widens the shaft where the black labels begin.
            const double haze = 0.75 * std::exp(-(sq(along - 436.0) / (2 * sq(24.0)) + sq(y - 142.0) / (2 * sq(40.0))));
            const double lit = std::max(across * fade * streaks, haze);
            c = mix(c, mix(shaftTop, shaftLow, smoothstep(70, 320, y)), lit);

            // The underside of the surface. The title's second line ends just above the label
            // "Fichier image", so there the band holds on under the title's letters and then
            // ends quickly; elsewhere it reaches lower and fades slowly.
            const double dip = smoothstep(60, 150, std::abs(x - 400.0));
            const double ripple = 3.0 * std::sin(x / 23.0) + 2.0 * std::sin(x / 9.7 + 1.0) + 1.5 * std::sin(x / 61.0);
            const double edge = 61.0 + 13.0 * dip + ripple * (0.15 + 0.85 * dip);
            const double surface = 1.0 - smoothstep(edge, edge + 11.0 + 11.0 * dip, y);
            Rgb sky = mix(surfaceTop, surfaceLow, smoothstep(0, 66, y));
            sky = scaled(sky, 1.0 - 0.04 * (1.0 + std::sin(x / 31.0 + y / 5.0) * std::sin(x / 13.0 - y / 9.0)));
            c = mix(c, sky, surface);

            line[x] = toQRgb(c);
        }
    }

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg rng { 20240611u };

    // Light streaks, all starting right of the middle labels and slanting away from them.
    for (double x = 478; x < 860; x += rng.between(34, 60)) {
        const double w = rng.between(8, 20), len = rng.between(240, 420), alpha = rng.between(18, 38);
        drawRay(p, x, w, len, 0.28, int(alpha));
    }

    // Short glints where the surface ripples catch the sun.
    for (int k = 0; k < 70; ++k) {
        const double x0 = rng.between(-40, width), y0 = rng.between(6, 50), len = rng.between(24, 90);
        const double phase = rng.between(0, 6.3), alpha = rng.between(40, 100), pen = rng.between(0.8, 1.8);
        QPainterPath glint;
        glint.moveTo(x0, y0);
        for (double t = 4; t <= len; t += 4)
            glint.lineTo(x0 + t, y0 + 2.0 * std::sin(t / 11.0 + phase));
        p.setPen(QPen(QColor(255, 255, 255, int(alpha)), pen, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glint);
    }

    // Far-off weed in the shade on the left, darker than the water so the labels there keep
    // their dark ground.
    for (double x = -10; x < 430; x += rng.between(16, 34)) {
        const double h = rng.between(260, 470) * (x < 200 ? 1.0 : 0.75);
        const double sway = rng.between(-40, 40), w = rng.between(9, 16);
        drawBlade(p, QPointF(x, height + 4), h, sway, w, QColor(4, 20, 26, 200), QColor(8, 34, 42, 120));
    }

    // Distant rocks on the floor.
    p.setPen(Qt::NoPen);
    QPainterPath rocks;
    rocks.moveTo(318, height);
    rocks.cubicTo(330, 540, 400, 505, 452, 510);
    rocks.cubicTo(512, 516, 540, 560, 556, height);
    rocks.closeSubpath();
    rocks.moveTo(640, height);
    rocks.cubicTo(650, 575, 700, 548, 744, 552);
    rocks.cubicTo(790, 556, 808, 590, 818, height);
    rocks.closeSubpath();
    QLinearGradient rockShade(0, 505, 0, height);
    rockShade.setColorAt(0.0, QColor(20, 48, 56));
    rockShade.setColorAt(1.0, QColor(8, 22, 28));
    p.setBrush(rockShade);
    p.drawPath(rocks);

    drawSandStrip(p, width, height, 604, QColor(50, 50, 40), QColor(24, 24, 20));

    // Back row of grass.
    for (double x = 4; x < width; x += rng.between(9, 22)) {
        const bool left = x < 200;
        const double h = left ? rng.between(170, 300) : (x < 700 ? rng.between(40, 95) : rng.between(120, 240));
        const double sway = rng.between(-30, 30), w = rng.between(5, 9);
        drawBlade(p, QPointF(x, height + 4), h, sway, w, QColor(8, 36, 26), QColor(20, 70, 44));
    }

    drawStemPlant(p, QPointF(250, height), 190, 18, 26, QColor(16, 54, 34), QColor(20, 74, 44));
    drawStemPlant(p, QPointF(760, height), 300, -26, 34, QColor(18, 60, 38), QColor(26, 92, 54));
    drawStemPlant(p, QPointF(838, height), 250, 14, 30, QColor(18, 60, 38), QColor(24, 86, 50));

    // Backlit fish in the sunlit patch, kept between the black labels.
    drawFish(p, QPointF(642, 118), 40, false, 4, kBacklit);
    drawFish(p, QPointF(672, 150), 32, false, -3, kBacklit);
    drawFish(p, QPointF(628, 208), 36, false, 6, kBacklit);
    drawFish(p, QPointF(502, 226), 32, true, -5, kBacklit);

    drawFish(p, QPointF(792, 244), 112, false, -4, kGolden);
    drawFish(p, QPointF(700, 452), 82, true, 3, kSilver);
    drawFish(p, QPointF(470, 400), 48, false, -6, kSilver);
    drawFish(p, QPointF(232, 198), 70, true, 2, kDusk);
    drawFish(p, QPointF(244, 432), 56, false, -4, kDusk);

    // Front grass, a few blades only so the floor keeps its depth.
    for (double x = 12; x < width; x += rng.between(40, 90))
        drawRandomBlade(p, rng, QPointF(x, height + 6), 50, 110, 20, 7, 11, QColor(6, 28, 20), QColor(16, 60, 36));

    drawBubbleColumn(p, rng, QPointF(286, 600), 100, 3.2, 26);
    drawBubbleColumn(p, rng, QPointF(806, 606), 92, 3.6, 24);
    drawBubble(p, QPointF(744, 228), 3.0); // from the golden fish
    drawBubble(p, QPointF(738, 212), 2.2);
    return img;
}

// --- The small pictures ------------------------------------------------------------------

void fillWater(QImage& img, QPointF light, double reach)
{
    QPainter p(&img);
    QRadialGradient water(light, reach);
    water.setColorAt(0.0, QColor(196, 234, 238));
    water.setColorAt(0.45, QColor(44, 120, 144));
    water.setColorAt(1.0, QColor(8, 40, 56));
    p.fillRect(img.rect(), water);
}

QImage drawSplash()
{
    QImage img(200, 200, QImage::Format_RGB32);
    fillWater(img, QPointF(110, -10), 230);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg rng { 7u };
    for (double x = 30; x < 200; x += rng.between(24, 40)) {
        const double w = rng.between(5, 10), len = rng.between(100, 170), alpha = rng.between(24, 44);
        drawRay(p, x, w, len, 0.25, int(alpha));
    }
    drawSandStrip(p, 200, 200, 182, QColor(120, 110, 84), QColor(62, 56, 42));
    for (double x = 2; x < 200; x += rng.between(6, 12)) {
        if (x > 50 && x < 150)
            continue;
        drawRandomBlade(p, rng, QPointF(x, 204), 40, 110, 14, 3, 6, QColor(10, 48, 30), QColor(40, 120, 64));
    }
    drawFish(p, QPointF(40, 52), 26, true, 4, kBacklit);
    drawFish(p, QPointF(64, 38), 20, true, -2, kBacklit);
    drawFish(p, QPointF(98, 108), 118, true, -6, kGolden);
    drawBubble(p, QPointF(160, 88), 3.0);
    drawBubble(p, QPointF(166, 70), 4.0);
    drawBubble(p, QPointF(161, 50), 5.0);
    drawBubble(p, QPointF(169, 28), 3.5);
    return img;
}

QImage drawHelp()
{
    QImage img(136, 81, QImage::Format_RGB32);
    fillWater(img, QPointF(90, -20), 150);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg rng { 11u };
    drawRay(p, 70, 8, 70, 0.2, 36);
    drawRay(p, 100, 6, 60, 0.2, 30);
    drawSandStrip(p, 136, 81, 72, QColor(120, 110, 84), QColor(62, 56, 42));
    for (double x = 100; x < 136; x += rng.between(5, 9))
        drawRandomBlade(p, rng, QPointF(x, 84), 30, 60, 10, 3, 5, QColor(10, 48, 30), QColor(40, 120, 64));
    drawFish(p, QPointF(48, 46), 54, true, -4, kSilver);
    drawBubble(p, QPointF(82, 36), 2.5);
    drawBubble(p, QPointF(88, 24), 3.5);
    drawBubble(p, QPointF(84, 10), 4.5);
    return img;
}

QImage drawCard()
{
    QImage img(114, 126, QImage::Format_RGB32);
    fillWater(img, QPointF(70, -10), 160);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Lcg rng { 5u };
    drawRay(p, 50, 7, 100, 0.2, 34);
    drawRay(p, 82, 5, 90, 0.2, 28);
    drawSandStrip(p, 114, 126, 114, QColor(120, 110, 84), QColor(62, 56, 42));
    drawStemPlant(p, QPointF(20, 126), 104, 8, 18, QColor(16, 60, 36), QColor(36, 112, 60));
    for (double x = 84; x < 114; x += rng.between(5, 8))
        drawRandomBlade(p, rng, QPointF(x, 130), 30, 62, 8, 3, 5, QColor(10, 48, 30), QColor(40, 120, 64));
    drawFish(p, QPointF(66, 66), 60, false, 5, kGolden);
    drawBubble(p, QPointF(36, 50), 2.5);
    drawBubble(p, QPointF(32, 36), 3.2);
    drawBubble(p, QPointF(37, 20), 4.0);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // The JPEG writer is a plugin, and plugins are looked up through the application object.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawart OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "drawart: cannot create %s\n", argv[1]);
        return 1;
    }

    const struct
    {
        const char* name;
        QImage (*draw)();
    } pictures[] = {
        { "fond1.jpg", drawBackdrop },
        { "vrx-inv.jpg", drawSplash },
        { "help.jpg", drawHelp },
        { "zol2.jpg", drawCard },
    };
    for (const auto& picture : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(picture.draw())) {
            std::fprintf(stderr, "drawart: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
