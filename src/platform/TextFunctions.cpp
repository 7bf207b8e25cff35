/*
 * Counts, cuts and searches text by UTF-8 bytes or by code points, over QString's UTF-16 units.
 * The byte functions work on a UTF-8 copy, and LeftB decodes its result with TextFromUtf8. Left
 * and Right find their cut with CharsForward, which steps over a surrogate pair as one.
 */
#include "platform/TextFunctions.h"

#include <QByteArray>
#include <QStringDecoder>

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
