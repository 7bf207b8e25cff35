#include "platform/TextFunctions.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstring>

int InStrB(int start, const QString& text, const QString& find)
{
    const QByteArray hay = text.toUtf8();
    const QByteArray needle = find.toUtf8();
    const qsizetype from = start > 1 ? start - 1 : 0;
    if (from > hay.size())
        return 0;
    // The index is 0-based, the result 1-based: "a" in "éa" is at index 2, so 3 is returned.
    const qsizetype at = hay.indexOf(needle, from);
    return at < 0 ? 0 : int(at + 1);
}

QString LeftB(const QString& text, int n)
{
    if (n <= 0)
        return QString();
    // A cut inside a character leaves an incomplete sequence: one byte of "é" decodes to U+FFFD.
    return TextFromUtf8(text.toUtf8().left(n));
}

QString TextFromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

namespace {

// Whether a well-formed UTF-8 sequence of two to four bytes starts at p (Unicode's table 3-7:
// no overlong form, no surrogate, nothing past U+10FFFF).
bool multiByteSequenceAt(const uchar* p, const uchar* end)
{
    const uchar lead = *p;
    qsizetype length = 0;
    uchar low = 0x80; // the range of the second byte
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return false;
    }
    if (end - p < length || p[1] < low || p[1] > high)
        return false;
    for (qsizetype i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return false;
    return true;
}

// A byte of 0x80 or more, and no valid multi-byte UTF-8 sequence. One pass, ASCII eight bytes
// at a time; it stops at the first valid sequence, which most texts outside ASCII hold early.
bool isEightBitText(QByteArrayView bytes)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = p + bytes.size();
    bool high = false;
    while (p < end) {
        for (quint64 word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
        }
        if (p == end)
            break;
        if (*p >= 0x80) {
            if (multiByteSequenceAt(p, end))
                return false;
            high = true;
        }
        ++p;
    }
    return high;
}

} // namespace

QString TextFromFileBytes(QByteArrayView bytes)
{
    return isEightBitText(bytes) ? TextFromWindows1252(bytes) : TextFromUtf8(bytes);
}

QString TextFromWindows1252(QByteArrayView bytes)
{
    // 0x80 to 0x9F; every other byte is the code point of its number. A table rather than
    // QStringDecoder("windows-1252"), which Qt knows only when it is built with ICU.
    static constexpr char16_t From80[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
        0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const uchar b = uchar(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? From80[b - 0x80] : char16_t(b));
    }
    return text;
}

qsizetype CharsForward(QStringView text, qsizetype at, qsizetype chars)
{
    const qsizetype size = text.size();
    for (; chars > 0 && at < size; --chars)
        at += (text[at].isHighSurrogate() && at + 1 < size && text[at + 1].isLowSurrogate()) ? 2 : 1;
    return at;
}

int Len(const QString& text)
{
    // A surrogate pair counts once.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++n)
        i += (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
    return n;
}

QString Left(const QString& text, int n)
{
    if (n <= 0)
        return QString();
    return text.left(CharsForward(text, 0, n));
}

QString Right(const QString& text, int n)
{
    if (n <= 0)
        return QString();
    const int total = Len(text);
    if (n >= total)
        return text;
    // For 5 characters and n = 2, the cut lies after the first 3.
    return text.mid(CharsForward(text, 0, total - n));
}
